/*
 * Plays a particle effect whose electric part emits from a given skinned mesh. Load reads the
 * paths of the two systems, Awake turns them into references, and OnCloned redirects references
 * for a copied object.
 */
#pragma once
#include "battle/combat/effects/EffectScriptRef.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Component.h"

namespace KV {

// An electric wave over a unit's skinned mesh.
class FX_Arc_Wave_Effector : public engine::ComponentOf<FX_Arc_Wave_Effector> {
public:
    void Load(const nlohmann::json& p) override {
        rootParticle.Load(p, "rootParticle");
        electricParticle.Load(p, "electricParticle");
    }
    void OnCloned(const engine::CloneMap& map) override {
        rootParticle.Remap(map);
        electricParticle.Remap(map);
    }
    void Play(engine::SkinnedMeshRenderer* skinnedMeshRenderer) {
        // The mesh is set before the root starts, so that the first particles already use it.
        if (auto* electric = electricParticle.get()) electric->shapeSkinnedMeshRenderer = skinnedMeshRenderer;
        if (auto* root = rootParticle.get()) root->Play(true);
    }
    void Stop() {
        if (auto* root = rootParticle.get()) root->Stop(true);
    }

    // Play and Stop act on this system and, through the true argument, on its children.
    EffectScriptRef<engine::ParticleSystem> rootParticle;
    EffectScriptRef<engine::ParticleSystem> electricParticle;

protected:
    void Awake() override {
        rootParticle.Resolve(transform());
        electricParticle.Resolve(transform());
    }
};

} // namespace KV
