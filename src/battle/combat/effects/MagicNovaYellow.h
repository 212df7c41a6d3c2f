#pragma once
#include "battle/combat/effects/AEffect.h"
#include "engine/render/ParticleSystem.h"

// A yellow nova: the root's system and those of children 0, 1 and 3; hidden until sized.
class MagicNovaYellow : public KV::AEffect {
public:
    KV_FRAMEWORK_PARENT(MagicNovaYellow, KV::AEffect)
    MagicNovaYellow() : KV::AEffect(KV::EffectType::MagicNovaYellow, typeid(MagicNovaYellow)) {}
    void OnAwake() override;
    void SetRange(float range) override;

    engine::ParticleSystem* ParticleSystem1 = nullptr;
    engine::ParticleSystem* ParticleSystem2 = nullptr;
    engine::ParticleSystem* ParticleSystem3 = nullptr;
    engine::ParticleSystem* ParticleSystem4 = nullptr;
};
