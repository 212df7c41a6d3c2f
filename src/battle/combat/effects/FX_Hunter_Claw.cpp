/*
 * Restarts the Default state and the particles, then counts frame time and switches the animator
 * to Rotate once; playing again before that restarts the count.
 */
#include "battle/combat/effects/FX_Hunter_Claw.h"

#include "engine/core/Time.h"

namespace KV {

void FX_Hunter_Claw::Play() {
    if (auto* a = animator.get()) a->Play("Default", 0, 0.f);
    timer = 0.f;
    duration = 0.275f;
    if (auto* root = rootParticle.get()) root->Play(true);
    action = true;
}

void FX_Hunter_Claw::Update() {
    if (!action) return;
    timer += engine::Time::deltaTime();
    if (timer < duration) return;
    if (auto* a = animator.get()) a->Play("Rotate", 0, 0.f);
    action = false;
}

} // namespace KV
