#include "engine/render/PostEffects.h"

#include <nlohmann/json.hpp>

#include "engine/scene/JsonValues.h"

namespace engine {

void DistortEffect::Load(const nlohmann::json& p) {
    DistortStrength = json::Get(p, "DistortStrength", DistortStrength);
    Angle = json::Get(p, "Angle", Angle);
}

} // namespace engine
