/*
 * Ties a particle flight to an effect's life: the constructor finds the effector component on the
 * object, OnAwake enables it and OnDormancy disables it.
 */
#pragma once
#include "battle/combat/effects/AEffect.h"
#include "battle/combat/effects/ParticleFlyEffector.h"

// Rewards flying from a source to a target; the two kinds differ only in their template.
class ParticleFlyEffect : public KV::AEffect {
public:
    KV_FRAMEWORK_PARENT(ParticleFlyEffect, KV::AEffect)
    void OnAwake() override;
    // Disables the effector before the base goes dormant, which ends the flight.
    void OnDormancy() override;

    KV::ParticleFlyEffector* Effector() const { return effector_; }
    void Effector(KV::ParticleFlyEffector* effector) { effector_ = effector; }

protected:
    ParticleFlyEffect(KV::EffectType type, const std::type_info& cls);

private:
    // Stays null when the object is missing or carries no effector, so users of Effector() must
    // check it.
    KV::ParticleFlyEffector* effector_ = nullptr;
};

class StarFlyEffect : public ParticleFlyEffect {
public:
    KV_FRAMEWORK_PARENT(StarFlyEffect, ParticleFlyEffect)
    StarFlyEffect() : ParticleFlyEffect(KV::EffectType::StarFlyEffect, typeid(StarFlyEffect)) {}
};

class ObjFlyEffect : public ParticleFlyEffect {
public:
    KV_FRAMEWORK_PARENT(ObjFlyEffect, ParticleFlyEffect)
    ObjFlyEffect() : ParticleFlyEffect(KV::EffectType::ObjFlyEffect, typeid(ObjFlyEffect)) {}
};
