#pragma once
#include <memory>

#include "battle/combat/effects/EffectScriptRef.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "engine/resources/Material.h"
#include "engine/scene/Component.h"

namespace KV {

// Freezes a unit's skinned mesh: a frost overlay fades in over 0.1 s, holds half the
// time, then fades out with the rock particles; the mesh then has its own material alone.
class FX_Freeze_Mesh : public engine::ComponentOf<FX_Freeze_Mesh> {
public:
    enum class Step { None, FadeIn, Wait, FadeOut };

    FX_Freeze_Mesh();
    void Load(const nlohmann::json& p) override;
    void OnCloned(const engine::CloneMap& map) override;
    void Play(float freezeDuration, engine::SkinnedMeshRenderer* renderer);

    std::shared_ptr<engine::Material> meshMaterial;
    EffectScriptRef<engine::ParticleSystem> rockParticle;
    EffectScriptRef<engine::ParticleSystem> rootParticle;
    float timer = 0.f;
    float duration = 0.f;
    Step updateAction = Step::None;
    engine::Ref<engine::SkinnedMeshRenderer> meshRenderer;
    float waitDuration = 0.f;
    float fadeInDuration = 0.f;
    float fadeOutDuration = 0.f;
    std::shared_ptr<engine::Material> animatingMeshMaterial;
    std::shared_ptr<engine::Material> animatingRockMaterial;

protected:
    void Awake() override;
    void Update() override;

private:
    void Enter(Step step, float length);
    // The mesh's own material, kept while the overlay is on.
    std::shared_ptr<engine::Material> meshShared_;
};

} // namespace KV
