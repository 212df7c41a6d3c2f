/*
 * Wraps the wave script of the effect's object and passes it the mesh to cover. Play has an effect
 * only after OnAwake has found the script.
 */
#pragma once
#include "battle/combat/effects/AEffect.h"
#include "battle/combat/effects/FX_Arc_Wave_Effector.h"

// An electric wave over a unit.
class FX_Arc_Wave : public KV::AEffect {
public:
    KV_FRAMEWORK_PARENT(FX_Arc_Wave, KV::AEffect)
    FX_Arc_Wave() : KV::AEffect(KV::EffectType::FX_Arc_Wave, typeid(FX_Arc_Wave)) {}
    void OnAwake() override {
        // Becomes null when the object or its script is missing, which Play checks for.
        effector = GO() ? GO()->GetComponent<KV::FX_Arc_Wave_Effector>() : nullptr;
        KV::AEffect::OnAwake();
    }
    void Play(engine::SkinnedMeshRenderer* skinnedMeshRenderer) {
        if (effector) effector->Play(skinnedMeshRenderer);
    }

    KV::FX_Arc_Wave_Effector* effector = nullptr;
};
