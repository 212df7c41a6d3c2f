/*
 * Ties a claw strike to an animator and a particle system. Load reads both references, OnCloned
 * remaps them for a copy and Awake resolves them from this transform, before Play uses them.
 */
#pragma once
#include "battle/combat/effects/EffectScriptRef.h"
#include "engine/render/Animator.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Component.h"

namespace KV {

// A claw strike: "Default", then "Rotate" 0.275 s later.
class FX_Hunter_Claw : public engine::ComponentOf<FX_Hunter_Claw> {
public:
    FX_Hunter_Claw() { WantUpdate(); }
    void Load(const nlohmann::json& p) override {
        animator.Load(p, "animator");
        rootParticle.Load(p, "rootParticle");
    }
    void OnCloned(const engine::CloneMap& map) override {
        animator.Remap(map);
        rootParticle.Remap(map);
    }
    void Play();

    EffectScriptRef<engine::Animator> animator;
    EffectScriptRef<engine::ParticleSystem> rootParticle;
    float timer = 0.f;
    // Set by Play; Update switches the animation once the timer reaches it.
    float duration = 0.f;
    // Whether the per-frame step is set.
    bool action = false;

protected:
    void Awake() override {
        animator.Resolve(transform());
        rootParticle.Resolve(transform());
    }
    void Update() override;
};

} // namespace KV
