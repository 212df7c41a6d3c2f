/*
 * Restarts an arrow's particles a moment after it is shown and wipes them when it is hidden, so
 * that a reused arrow does not show old ones.
 */
#include "battle/combat/effects/ArrowParticleClear.h"

namespace KV {

void ArrowParticleClear::Awake() {
    handle = {};
    pparticleSystem = GetComponent<engine::ParticleSystem>();
    if (engine::ParticleSystem* ps = pparticleSystem.get()) {
        ps->Clear();
        ps->Stop();
        // Zero until the delayed start, which sets the shown lifetime.
        ps->startLifetime = 0.f;
    }
}

void ArrowParticleClear::OnEnable() {
    qo_Timer::In(StartDelay, [this] {
        if (engine::ParticleSystem* ps = pparticleSystem.get()) {
            ps->startLifetime = ShownLifetime;
            ps->Play();
        }
    }, &handle);
}

void ArrowParticleClear::OnDisable() {
    if (engine::ParticleSystem* ps = pparticleSystem.get()) {
        ps->startLifetime = 0.f;
        ps->Clear();
        ps->Stop();
    }
    // An arrow hidden within the 0.15 second delay would otherwise start its particles while
    // hidden.
    if (handle.Active()) handle.Cancel();
}

} // namespace KV
