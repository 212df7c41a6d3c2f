#pragma once
#include "engine/render/ImageEffect.h"

namespace KV {

// Records the pixel format its camera renders in, once per activation: after the
// first image it switches itself off. Nothing reads the recorded format.
class CameraFit : public engine::ComponentOf<CameraFit, engine::ImageEffect> {
public:
    static inline engine::RenderTextureFormat CurRenderTextureFormat = engine::RenderTextureFormat::Default;

    void OnRenderImage(engine::RenderImage& image) override;
};

} // namespace KV
