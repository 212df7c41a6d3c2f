/*
 * Shows an ice block and breaks it when a timer fires. Play activates the cube, holds the debris
 * and smoke paused and schedules Shatter, which hides the cube and plays them. The callback
 * captures this, so the destructor, OnDisable and OnDestroy each cancel the handle.
 */
#include "battle/combat/effects/FX_Freeze.h"

namespace KV {

// The handle, timer and duration are left at their defaults, so a copy starts with no pending
// shatter.
FX_Freeze::FX_Freeze(const FX_Freeze& o)
    : engine::ComponentOf<FX_Freeze>(o),
      IceBlockParts(o),
      iceCubeMaterial(o.iceCubeMaterial),
      iceFloorMaterial(o.iceFloorMaterial) {}

FX_Freeze::~FX_Freeze() { freezeHandle.Cancel(); }

void FX_Freeze::Load(const nlohmann::json& p) {
    LoadParts(p);
}

void FX_Freeze::OnCloned(const engine::CloneMap& map) {
    RemapParts(map);
}

void FX_Freeze::Awake() {
    ResolveParts(transform());
}

void FX_Freeze::Play(float freezeDuration) {
    if (auto* cube = iceCube.get()) {
        cube->gameObject().SetActive(true);
        cube->Play(true);
    }
    for (auto* ps : {iceDebris.get(), iceSmoke_popup.get(), iceSmoke_break.get()})
        if (ps) ps->Pause(true);
    // Drops the shatter of an earlier play, which would otherwise break the new block too soon.
    freezeHandle.Cancel();
    qo_Timer::In(freezeDuration, qo_Timer::Callback([this] { Shatter(); }), &freezeHandle);
}

void FX_Freeze::Shatter() {
    if (auto* cube = iceCube.get()) cube->gameObject().SetActive(false);
    for (auto* ps : {iceDebris.get(), iceSmoke_popup.get(), iceSmoke_break.get()})
        if (ps) ps->Play(true);
}

void FX_Freeze::OnShattered() {
    if (auto* ps = iceSmoke_break.get()) ps->Play(true);
    if (auto* ps = iceDebris.get()) ps->Play(true);
}

void FX_Freeze::OnBreakFinished() {
    for (auto* ps : {iceCube.get(), iceFloor.get()})
        if (ps) ps->Stop(true, engine::ParticleSystemStopBehavior::StopEmittingAndClear);
}

void FX_Freeze::OnDisable() { freezeHandle.Cancel(); }

void FX_Freeze::OnDestroy() { freezeHandle.Cancel(); }

} // namespace KV
