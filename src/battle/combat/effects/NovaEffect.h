#pragma once
#include "battle/combat/effects/AEffect.h"
#include "engine/render/ParticleSystem.h"

// Novas made of four particle systems (children 1, 3, 4 and 5 of the template),
// hidden from their awake until sized.
class NovaEffect : public KV::AEffect {
public:
    KV_FRAMEWORK_PARENT(NovaEffect, KV::AEffect)
    void OnAwake() override;
    void SetRange(float range) override;

    engine::ParticleSystem* ParticleSystem1 = nullptr;
    engine::ParticleSystem* ParticleSystem2 = nullptr;
    engine::ParticleSystem* ParticleSystem3 = nullptr;
    engine::ParticleSystem* ParticleSystem4 = nullptr;

protected:
    NovaEffect(KV::EffectType type, const std::type_info& cls, float ringFactor)
        : KV::AEffect(type, cls), ringFactor_(ringFactor) {}

private:
    // Shape radius of the third system per unit of range.
    float ringFactor_;
};

#define BASTION_NOVA_KINDS(X) \
    X(NovaFirePink, 1.f)      \
    X(NovaFireRed, 1.f)       \
    X(NovaFrost, 0.75f)

#define BASTION_NOVA_KIND(name, ring)                                             \
    class name : public NovaEffect {                                              \
    public:                                                                       \
        KV_FRAMEWORK_PARENT(name, NovaEffect)                                     \
        name() : NovaEffect(KV::EffectType::name, typeid(name), ring) {}          \
    };
BASTION_NOVA_KINDS(BASTION_NOVA_KIND)
#undef BASTION_NOVA_KIND
