/*
 * Connects the mortar explosion script to the effect interface: OnAwake finds the script, and
 * SetRange does the base sizing first and then plays the explosion at that range, or skips it when
 * there is no script.
 */
#pragma once
#include "battle/combat/effects/AEffect.h"
#include "battle/combat/effects/FX_Mortar_Explosion.h"

// The mortar boom, sized through its script.
class MortarBoomEffect : public KV::AEffect {
public:
    KV_FRAMEWORK_PARENT(MortarBoomEffect, KV::AEffect)
    MortarBoomEffect() : KV::AEffect(KV::EffectType::MortarBoomEffect, typeid(MortarBoomEffect)) {}
    void OnAwake() override {
        effector = GO() ? GO()->GetComponent<KV::FX_Mortar_Explosion>() : nullptr;
        KV::AEffect::OnAwake();
    }
    void SetRange(float range) override {
        KV::AEffect::SetRange(range);
        if (effector) effector->Play(range);
    }

    KV::FX_Mortar_Explosion* effector = nullptr;
};
