/*
 * Wraps the arc script of the effect's object so that callers can play it through the effect.
 * Without an object or script, Play does nothing.
 */
#pragma once
#include "battle/combat/effects/AEffect.h"
#include "battle/combat/effects/FX_Arc_Line_Effector.h"

// An electric arc towards a point.
class FX_Arc_Line : public KV::AEffect {
public:
    KV_FRAMEWORK_PARENT(FX_Arc_Line, KV::AEffect)
    FX_Arc_Line() : KV::AEffect(KV::EffectType::FX_Arc_Line, typeid(FX_Arc_Line)) {}
    void OnAwake() override {
        // Looked up again at each awake, before the base class's awake runs.
        effector = GO() ? GO()->GetComponent<KV::FX_Arc_Line_Effector>() : nullptr;
        KV::AEffect::OnAwake();
    }
    void Play(const glm::vec3& des_pos) {
        if (effector) effector->Play(des_pos);
    }

    KV::FX_Arc_Line_Effector* effector = nullptr;
};
