#pragma once
#include <memory>
#include <string>

#include "engine/render/PostEffects.h"
#include "engine/resources/Material.h"
#include "engine/resources/Texture.h"

namespace KV {

// The main camera's screen warp: the image is drawn through a material made from the
// distortion shader with a scrolling noise texture. Without a noise texture or a
// shader there is no material: the effect switches itself off and images pass
// through unchanged.
class DistortPostEffect : public engine::ComponentOf<DistortPostEffect, engine::DistortEffect> {
public:
    DistortPostEffect() { DistortStrength = 0.01f; }
    DistortPostEffect(const DistortPostEffect& other);
    void Load(const nlohmann::json& properties) override;
    void OnRenderImage(engine::RenderImage& image) override;

    // The material, made on first need; null when none can be made.
    std::shared_ptr<engine::Material> Material();

    float DistortTimeFactor = 0.15f;
    float DistortFrequency = 1.f;
    std::shared_ptr<engine::Texture> NoiseTexture;
    // The distortion shader's name.
    std::string shader;

    // Whether the last image was drawn through the material (else passed through).
    bool lastImageDistorted() const { return lastDistorted_; }

private:
    std::shared_ptr<engine::Material> _material;
    bool lastDistorted_ = false;
};

} // namespace KV
