/*
 * Runs an ice effect in two phases: Play shows the cube and pauses the break particles, then a
 * timer calls Shatter, which hides the cube and plays them. The part references are read by Load,
 * remapped by OnCloned and resolved by Awake, and a part that is missing is skipped. One timer
 * handle covers the pending shatter.
 */
#include "battle/combat/FX_Freeze.h"

namespace KV {

// The timer handle is left out, so a clone does not take over the source's pending shatter.
FX_Freeze::FX_Freeze(const FX_Freeze& o)
    : engine::ComponentOf<FX_Freeze>(o),
      iceCube(o.iceCube),
      iceFloor(o.iceFloor),
      iceSmoke_popup(o.iceSmoke_popup),
      iceSmoke_break(o.iceSmoke_break),
      iceDebris(o.iceDebris),
      iceCubeAnimator(o.iceCubeAnimator),
      iceCubeMaterial(o.iceCubeMaterial),
      iceFloorMaterial(o.iceFloorMaterial) {}

// The timer callback holds a raw this, so it must not outlive the object.
FX_Freeze::~FX_Freeze() { freezeHandle.Cancel(); }

void FX_Freeze::Load(const nlohmann::json& p) {
    iceCube.Load(p, "iceCube");
    iceFloor.Load(p, "iceFloor");
    iceSmoke_popup.Load(p, "iceSmoke_popup");
    iceSmoke_break.Load(p, "iceSmoke_break");
    iceDebris.Load(p, "iceDebris");
    iceCubeAnimator.Load(p, "iceCubeAnimator");
}

void FX_Freeze::OnCloned(const engine::CloneMap& map) {
    iceCube.Remap(map);
    iceFloor.Remap(map);
    iceSmoke_popup.Remap(map);
    iceSmoke_break.Remap(map);
    iceDebris.Remap(map);
    iceCubeAnimator.Remap(map);
}

void FX_Freeze::Awake() {
    engine::Transform& t = transform();
    iceCube.Resolve(t);
    iceFloor.Resolve(t);
    iceSmoke_popup.Resolve(t);
    iceSmoke_break.Resolve(t);
    iceDebris.Resolve(t);
    iceCubeAnimator.Resolve(t);
}

void FX_Freeze::Play(float freezeDuration) {
    if (auto* cube = iceCube.get()) {
        cube->gameObject().SetActive(true);
        cube->Play(true);
    }
    for (auto* ps : {iceDebris.get(), iceSmoke_popup.get(), iceSmoke_break.get()})
        if (ps) ps->Pause(true);
    // Drops an earlier countdown first: a freeze of 2 replayed after 1 shatters at 3, not at 2.
    freezeHandle.Cancel();
    qo_Timer::In(freezeDuration, qo_Timer::Callback([this] { Shatter(); }), &freezeHandle);
}

void FX_Freeze::Shatter() {
    if (auto* cube = iceCube.get()) cube->gameObject().SetActive(false);
    for (auto* ps : {iceDebris.get(), iceSmoke_popup.get(), iceSmoke_break.get()})
        if (ps) ps->Play(true);
}

// Unlike Shatter, this leaves the popup smoke, the cube and the timer alone.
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
