/*
 * Runs a frost overlay on a skinned mesh through fade-in, wait and fade-out. Play builds fresh
 * material copies, adds the overlay beside the mesh's own material and enters the first step;
 * Update moves from step to step by a shared timer and puts the mesh's material back at the end.
 * Both fades write to the copies, so the template materials stay unchanged.
 */
#include "battle/combat/effects/FX_Freeze_Mesh.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/ui/UiJson.h"

namespace KV {
namespace {

// Linear blend that holds at its end value once the timer passes the length. Blend(1, 0, 0.025,
// 0.1) gives 0.75; a zero or negative length gives the end value at once.
float Blend(float from, float to, float timer, float length) {
    const float t = length > 0.f ? std::clamp(timer / length, 0.f, 1.f) : 1.f;
    return from + (to - from) * t;
}

} // namespace

FX_Freeze_Mesh::FX_Freeze_Mesh() { WantUpdate(); }

void FX_Freeze_Mesh::Load(const nlohmann::json& p) {
    if (auto it = p.find("meshMaterial"); it != p.end() && it->is_string())
        meshMaterial = engine::uijson::LoadMaterial(it->get<std::string>());
    rockParticle.Load(p, "rockParticle");
    rootParticle.Load(p, "rootParticle");
}

void FX_Freeze_Mesh::OnCloned(const engine::CloneMap& map) {
    rockParticle.Remap(map);
    rootParticle.Remap(map);
}

void FX_Freeze_Mesh::Awake() {
    rockParticle.Resolve(transform());
    rootParticle.Resolve(transform());
}

// Restarts the timer for the new step, so the time by which a frame overran the last step is
// dropped.
void FX_Freeze_Mesh::Enter(Step step, float length) {
    timer = 0.f;
    duration = length;
    updateAction = step;
}

void FX_Freeze_Mesh::Play(float d, engine::SkinnedMeshRenderer* renderer) {
    waitDuration = d * 0.5f;
    meshRenderer = renderer;
    fadeInDuration = 0.1f;
    // What is left after the wait and the 0.1 s fade-in: d = 2 gives 0.1 + 1 + 0.9. Below d = 0.2
    // this is negative, and the fade-out then finishes on its first frame.
    fadeOutDuration = d - d * 0.5f - 0.1f;
    animatingMeshMaterial = meshMaterial ? std::make_shared<engine::Material>(*meshMaterial)
                                         : std::make_shared<engine::Material>("FrostOverlay");
    animatingMeshMaterial->SetFloat("_BlendThreshold", 0.f);
    if (renderer) {
        // A replay keeps the mesh's own material, not the overlay of the last play.
        if (updateAction == Step::None || !meshShared_) meshShared_ = renderer->sharedMaterial();
        renderer->SetSharedMaterials({meshShared_, animatingMeshMaterial});
    }
    animatingRockMaterial.reset();
    if (auto* rock = rockParticle.get()) {
        if (auto* pr = rock->gameObject().GetComponentInChildren<engine::ParticleSystemRenderer>(true)) {
            auto shared = pr->sharedMaterial();
            animatingRockMaterial = shared ? std::make_shared<engine::Material>(*shared)
                                           : std::make_shared<engine::Material>("Rock");
            // On a replay the copied material is the one from the last play, whose fade-out may
            // have left this multiplier below 1.
            animatingRockMaterial->SetFloat("_AlphaMultiplier", 1.f);
            pr->SetSharedMaterial(animatingRockMaterial);
        }
    }
    if (auto* root = rootParticle.get()) {
        root->Clear(true);
        root->Play(true);
    }
    Enter(Step::FadeIn, fadeInDuration);
}

void FX_Freeze_Mesh::Update() {
    if (updateAction == Step::None) return;
    timer += engine::Time::deltaTime();
    switch (updateAction) {
        case Step::FadeIn:
            animatingMeshMaterial->SetFloat("_BlendThreshold", Blend(0.f, 1.f, timer, duration));
            if (timer >= duration) Enter(Step::Wait, waitDuration);
            break;
        case Step::Wait:
            if (timer >= duration) Enter(Step::FadeOut, fadeOutDuration);
            break;
        case Step::FadeOut: {
            const float v = Blend(1.f, 0.f, timer, duration);
            animatingMeshMaterial->SetFloat("_BlendThreshold", v);
            if (animatingRockMaterial) animatingRockMaterial->SetFloat("_AlphaMultiplier", v);
            if (timer >= duration) {
                // The null check covers a play that was given no renderer; the steps still run for
                // the rock particles.
                if (auto* r = meshRenderer.get()) r->SetSharedMaterials({meshShared_});
                meshShared_.reset();
                updateAction = Step::None;
            }
            break;
        }
        case Step::None: break;
    }
}

} // namespace KV
