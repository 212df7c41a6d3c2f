#pragma once
#include "battle/combat/effects/EffectScriptRef.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Component.h"

namespace KV {

// The mortar boom's script: the ground mark grows with the range, then the boom plays.
class FX_Mortar_Explosion : public engine::ComponentOf<FX_Mortar_Explosion> {
public:
    void Load(const nlohmann::json& p) override;
    void OnCloned(const engine::CloneMap& map) override;
    void Play(float range);

    EffectScriptRef<engine::ParticleSystem> rootParticle;
    EffectScriptRef<engine::ParticleSystem> markParticle;

protected:
    void Awake() override;
};

} // namespace KV
