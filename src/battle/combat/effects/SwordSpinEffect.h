#pragma once
#include "battle/combat/effects/AEffect.h"
#include "engine/render/ParticleSystem.h"

// Sword spins: the root's system and those of the first children; hidden until sized.
class SwordSpinEffect : public KV::AEffect {
public:
    KV_FRAMEWORK_PARENT(SwordSpinEffect, KV::AEffect)
    void OnAwake() override;
    void SetRange(float range) override;

    engine::ParticleSystem* ParticleSystem1 = nullptr;
    engine::ParticleSystem* ParticleSystem2 = nullptr;
    engine::ParticleSystem* ParticleSystem3 = nullptr;
    engine::ParticleSystem* ParticleSystem4 = nullptr;

protected:
    // `sizeFactor` sizes the blades; `withRing` takes a fourth system (child 2) as the ring,
    // else the third system is the ring.
    SwordSpinEffect(KV::EffectType type, const std::type_info& cls, float sizeFactor, bool withRing)
        : KV::AEffect(type, cls), k_(sizeFactor), withRing_(withRing) {}

private:
    float k_;
    bool withRing_;
};

class SwordSpinRed : public SwordSpinEffect {
public:
    KV_FRAMEWORK_PARENT(SwordSpinRed, SwordSpinEffect)
    SwordSpinRed() : SwordSpinEffect(KV::EffectType::SwordSpinRed, typeid(SwordSpinRed), 2.f, true) {}
};

class SwordSpinYellow : public SwordSpinEffect {
public:
    KV_FRAMEWORK_PARENT(SwordSpinYellow, SwordSpinEffect)
    SwordSpinYellow() : SwordSpinEffect(KV::EffectType::SwordSpinYellow, typeid(SwordSpinYellow), 3.5f, false) {}
};
