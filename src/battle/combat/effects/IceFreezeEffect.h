#pragma once
#include "battle/combat/effects/AEffect.h"
#include "battle/combat/effects/FX_Freeze.h"

// An ice block over a frozen unit: holds 0.5 s, then shatters.
class IceFreezeEffect : public KV::AEffect {
public:
    KV_FRAMEWORK_PARENT(IceFreezeEffect, KV::AEffect)
    IceFreezeEffect() : KV::AEffect(KV::EffectType::IceFreezeEffect, typeid(IceFreezeEffect)) {}
    void OnAwake() override;

    KV::FX_Freeze* effector = nullptr;
};
