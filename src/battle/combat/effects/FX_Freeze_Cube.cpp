/*
 * Drives an animated ice block from a frame timer. Play restarts the animator and particles and
 * sets updateAction; Update pauses the cube and floor once 0.25 s has passed, then starts the
 * Break state at the end of the duration and clears the flag. OnShattered and OnBreakFinished
 * handle the particles of the break itself.
 */
#include "battle/combat/effects/FX_Freeze_Cube.h"

#include "engine/core/Time.h"

namespace KV {
namespace {

// Remembers the renderer's material and gives it a private copy.
std::shared_ptr<engine::Material> OwnCopy(engine::ParticleSystem* ps) {
    auto* renderer = ps ? ps->GetComponent<engine::ParticleSystemRenderer>() : nullptr;
    if (!renderer) return nullptr;
    // The return value is the original material, not the copy now on the renderer; it is null when
    // there is nothing to copy.
    auto shared = renderer->sharedMaterial();
    if (shared) renderer->SetSharedMaterial(std::make_shared<engine::Material>(*shared));
    return shared;
}

} // namespace

// The play state and remembered materials are not copied, so a copy starts idle and takes its own
// material copies at its first play.
FX_Freeze_Cube::FX_Freeze_Cube(const FX_Freeze_Cube& o)
    : engine::ComponentOf<FX_Freeze_Cube>(o),
      IceBlockParts(o) {
    WantUpdate();
}

void FX_Freeze_Cube::Load(const nlohmann::json& p) {
    LoadParts(p);
}

void FX_Freeze_Cube::OnCloned(const engine::CloneMap& map) {
    RemapParts(map);
}

void FX_Freeze_Cube::Awake() {
    ResolveParts(transform());
}

void FX_Freeze_Cube::Play(float freezeDuration) {
    timer = 0.f;
    duration = freezeDuration;
    if (auto* a = iceCubeAnimator.get()) a->Play("Default", 0, 0.f);
    // On a replay the renderers already hold private copies, and remembering those would lose the
    // template's materials.
    if (!iceCubeMaterial && !iceFloorMaterial) {
        iceCubeMaterial = OwnCopy(iceCube.get());
        iceFloorMaterial = OwnCopy(iceFloor.get());
    }
    for (auto* ps : {iceCube.get(), iceFloor.get(), iceSmoke_popup.get()})
        if (ps) ps->Play(true);
    updateAction = true;
}

void FX_Freeze_Cube::Update() {
    if (!updateAction) return;
    timer += engine::Time::deltaTime();
    if (timer > 0.25f)
        for (auto* ps : {iceCube.get(), iceFloor.get()})
            if (ps) ps->Pause(true);
    if (timer >= duration) {
        if (auto* a = iceCubeAnimator.get()) a->Play("Break", 0, 0.f);
        updateAction = false;
    }
}

void FX_Freeze_Cube::OnShattered() {
    if (auto* ps = iceSmoke_break.get()) ps->Play(true);
    if (auto* ps = iceDebris.get()) ps->Play(true);
}

void FX_Freeze_Cube::OnBreakFinished() {
    for (auto* ps : {iceCube.get(), iceFloor.get()})
        if (ps) ps->Stop(true, engine::ParticleSystemStopBehavior::StopEmittingAndClear);
}

} // namespace KV
