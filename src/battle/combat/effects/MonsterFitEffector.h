#pragma once
#include "battle/combat/effects/EffectScriptRef.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Component.h"

namespace KV {

// A monster boom's script: the boom waits paused from its activation until it is
// sized, then the mark grows with the range and the boom plays from its start.
class MonsterFitEffector : public engine::Component {
public:
    void Load(const nlohmann::json& p) override;
    void OnCloned(const engine::CloneMap& map) override;
    void Play(float range);

    EffectScriptRef<engine::ParticleSystem> rootParticle;
    EffectScriptRef<engine::ParticleSystem> markParticle;

protected:
    MonsterFitEffector() = default;
    MonsterFitEffector(const MonsterFitEffector&) = default;
    void Awake() override;
    void OnEnable() override;
};

class Monster_8_FitEffector : public engine::ComponentOf<Monster_8_FitEffector, MonsterFitEffector> {
public:
    Monster_8_FitEffector() = default;
};

class Monster_10_FitEffector : public engine::ComponentOf<Monster_10_FitEffector, MonsterFitEffector> {
public:
    Monster_10_FitEffector() = default;
};

} // namespace KV
