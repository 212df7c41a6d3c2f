#pragma once
#include <memory>
#include <string>

#include "engine/render/Camera.h"
#include "engine/resources/Texture.h"

namespace engine {

// An off-screen image a camera draws into: its size and layout, and the texture by
// which materials sample it. Backends without off-screen drawing keep the settings.
struct RenderTexture {
    std::shared_ptr<Texture> texture;
    int depthBits = 0;
    RenderTextureFormat format = RenderTextureFormat::Default;
    // Samples per pixel (1 = none).
    int antiAliasing = 1;

    static RenderTexture Make(std::string name, int width, int height, int depthBits, RenderTextureFormat format,
                              int antiAliasing = 1) {
        return RenderTexture{std::make_shared<Texture>(std::move(name), width, height), depthBits, format, antiAliasing};
    }
    int width() const { return texture ? texture->width() : 0; }
    int height() const { return texture ? texture->height() : 0; }
};

} // namespace engine
