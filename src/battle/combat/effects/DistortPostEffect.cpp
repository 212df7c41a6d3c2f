/*
 * Feeds the screen warp's material. Load reads the settings, Material() builds the material once
 * and keeps it, and OnRenderImage writes the current numbers into it for each image. The noise
 * texture and shader name are read only when the material is made, so they must be set before the
 * first image; a changed number takes effect with the next one.
 */
#include "battle/combat/effects/DistortPostEffect.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/resources/Resources.h"
#include "engine/scene/JsonValues.h"

namespace KV {

// The copy shares the noise texture but not the material, so it builds its own on first need and
// its numbers don't overwrite the source's.
DistortPostEffect::DistortPostEffect(const DistortPostEffect& other)
    : ComponentOf(other),
      DistortTimeFactor(other.DistortTimeFactor),
      DistortFrequency(other.DistortFrequency),
      NoiseTexture(other.NoiseTexture),
      shader(other.shader) {}

void DistortPostEffect::Load(const nlohmann::json& p) {
    DistortEffect::Load(p);
    // A key that is absent keeps the field's present value, so the defaults survive a partial
    // record.
    DistortTimeFactor = engine::json::Get(p, "DistortTimeFactor", DistortTimeFactor);
    DistortFrequency = engine::json::Get(p, "DistortFrequency", DistortFrequency);
    shader = engine::json::Get(p, "shader", shader);
    if (auto it = p.find("NoiseTexture"); it != p.end()) {
        const std::string name = it->get<std::string>();
        NoiseTexture = engine::Resources::Load<engine::Texture>(name);
        if (!NoiseTexture) engine::log::Warning("DistortPostEffect: no noise texture \"{}\"", name);
    }
}

std::shared_ptr<engine::Material> DistortPostEffect::Material() {
    if (_material) return _material;
    if (!NoiseTexture) {
        SetEnabled(false);
        return nullptr;
    }
    if (!shader.empty()) _material = std::make_shared<engine::Material>("DistortPostEffect", shader);
    if (!_material) {
        SetEnabled(false);
        return nullptr;
    }
    _material->SetTexture("_NoiseTex", NoiseTexture);
    return _material;
}

void DistortPostEffect::OnRenderImage(engine::RenderImage&) {
    std::shared_ptr<engine::Material> material = Material();
    lastDistorted_ = material != nullptr;
    if (!material) return;
    material->SetFloat("_DistortTimeFactor", DistortTimeFactor);
    material->SetFloat("_DistortStrength", DistortStrength);
    material->SetFloat("_DistortFrequency", DistortFrequency);
    material->SetFloat("_Angle", Angle);
}

} // namespace KV
