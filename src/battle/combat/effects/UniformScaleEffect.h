/*
 * Generates effect classes that differ only in name and scale factor. The list macro feeds each
 * pair to a class macro, and the resulting constructor hands the factor to the shared base, whose
 * SetRange multiplies it by the range.
 */
#pragma once
#include "battle/combat/effects/AEffect.h"

// Kinds sized by a uniform scale: (1, 1, 1) x factor x range.
class UniformScaleEffect : public KV::AEffect {
public:
    KV_FRAMEWORK_PARENT(UniformScaleEffect, KV::AEffect)
    void SetRange(float range) override;

protected:
    UniformScaleEffect(KV::EffectType type, const std::type_info& cls, float factor)
        : KV::AEffect(type, cls), factor_(factor) {}

private:
    // Scale per unit of range: 0.8 at range 5 gives 4 on every axis.
    float factor_;
};

#define BASTION_UNIFORM_SCALE_KINDS(X) \
    X(SwordHitMagicYellow, 1.f)        \
    X(GrenadeExplosionFire, 1.f)       \
    X(MagicSoftExplosionFire, 1.f)     \
    X(VortexPortalPurple, 1.f)         \
    X(VortexPortalRed, 1.f)            \
    X(SwordSlashThickYellow, 0.8f)     \
    X(SwordSlashThickBlue, 0.8f)       \
    X(SwordSlashThickRed, 0.8f)        \
    X(ShieldSoftYellow, 0.7f)

// The name must also be an enumerator of KV::EffectType, or the class does not compile.
#define BASTION_UNIFORM_SCALE_KIND(name, factor)                                          \
    class name : public UniformScaleEffect {                                              \
    public:                                                                               \
        KV_FRAMEWORK_PARENT(name, UniformScaleEffect)                                     \
        name() : UniformScaleEffect(KV::EffectType::name, typeid(name), factor) {}        \
    };
BASTION_UNIFORM_SCALE_KINDS(BASTION_UNIFORM_SCALE_KIND)
#undef BASTION_UNIFORM_SCALE_KIND
