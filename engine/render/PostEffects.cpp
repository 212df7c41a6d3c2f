/*
 * Fills the screen effects' settings from JSON, handing json::Get each field's current value along
 * with its key.
 */
#include "engine/render/PostEffects.h"

#include <nlohmann/json.hpp>

#include "engine/scene/JsonValues.h"

namespace engine {

void BloomEffect::Load(const nlohmann::json& p) {
    threshold = json::Get(p, "threshold", threshold);
    intensity = json::Get(p, "intensity", intensity);
    blurSize = json::Get(p, "blurSize", blurSize);
}

// pulse is not read here, so loading leaves a passing darkening as it is.
void VignetteEffect::Load(const nlohmann::json& p) {
    intensity = json::Get(p, "intensity", intensity);
    blur = json::Get(p, "blur", blur);
}

void DistortEffect::Load(const nlohmann::json& p) {
    DistortStrength = json::Get(p, "DistortStrength", DistortStrength);
    Angle = json::Get(p, "Angle", Angle);
}

} // namespace engine
