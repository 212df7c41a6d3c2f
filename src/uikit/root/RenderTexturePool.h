#pragma once
#include <memory>

#include "engine/resources/Texture.h"

namespace engine {
enum class RenderTextureFormat;
}

namespace KV {

// Temporary render targets for UI images that show what a camera sees: a target of a
// size, depth buffer and pixel layout is reused once it was handed back. Each target
// is a texture named "RenderTexture/<n>", the name a backend draws it by.
class RenderTexturePool {
public:
    static std::shared_ptr<engine::Texture> GetTemporary(int width, int height, int depthBits,
                                                         engine::RenderTextureFormat format);
    // Null and targets the pool did not hand out are ignored.
    static void ReleaseTemporary(const std::shared_ptr<engine::Texture>& texture);
    static std::size_t InUseCount();
    static std::size_t FreeCount();
    static void Reset();
};

} // namespace KV
