#pragma once
#include <glm/vec3.hpp>

#include "battle/combat/effects/EffectScriptRef.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Component.h"

namespace KV {

// An electric arc stretched from its object towards a world point.
class FX_Arc_Line_Effector : public engine::ComponentOf<FX_Arc_Line_Effector> {
public:
    void Load(const nlohmann::json& p) override;
    void OnCloned(const engine::CloneMap& map) override;
    void Play(const glm::vec3& destination);
    void Stop();

    // Stretch of the line per world unit of distance.
    float distanceRatio = 1.f;
    EffectScriptRef<engine::ParticleSystem> rootParticle;

protected:
    void Awake() override { rootParticle.Resolve(transform()); }
};

} // namespace KV
