/*
 * Wraps the mesh-freezing script as an effect: OnAwake looks the script up on the effect's object
 * and Play forwards to it. With no object or no script, effector is null and Play does nothing.
 */
#pragma once
#include "battle/combat/effects/AEffect.h"
#include "battle/combat/effects/FX_Freeze_Mesh.h"

// Freezes a unit's skinned mesh for a time.
class FreezeMeshEffect : public KV::AEffect {
public:
    KV_FRAMEWORK_PARENT(FreezeMeshEffect, KV::AEffect)
    FreezeMeshEffect() : KV::AEffect(KV::EffectType::FreezeMeshEffect, typeid(FreezeMeshEffect)) {}
    void OnAwake() override {
        effector = GO() ? GO()->GetComponent<KV::FX_Freeze_Mesh>() : nullptr;
        KV::AEffect::OnAwake();
    }
    void Play(float duration, engine::SkinnedMeshRenderer* skinnedMeshRenderer) {
        if (effector) effector->Play(duration, skinnedMeshRenderer);
    }

    KV::FX_Freeze_Mesh* effector = nullptr;
};
