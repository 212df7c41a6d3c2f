/*
 * Finds the nova's particle systems and hides the object, then fits them to a range and shows it.
 */
#include "battle/combat/effects/MagicNovaYellow.h"

#include "battle/combat/effects/EffectParticles.h"

using KV::EffectParticles;

void MagicNovaYellow::OnAwake() {
    KV::AEffect::OnAwake();
    ParticleSystem1 = EffectParticles::OfRoot(TF());
    ParticleSystem2 = EffectParticles::OfChild(TF(), 0);
    ParticleSystem3 = EffectParticles::OfChild(TF(), 1);
    // Child 2 is skipped and keeps its template settings.
    ParticleSystem4 = EffectParticles::OfChild(TF(), 3);
    if (engine::GameObject* g = GO()) g->SetActive(false);
}

void MagicNovaYellow::SetRange(float r) {
    EffectParticles::SetRadius(ParticleSystem1, r);
    // A range of 3 passes 6 and 12 here.
    EffectParticles::SetStartSpeed(ParticleSystem2, 2.f * r, 4.f * r);
    EffectParticles::SetStartSize(ParticleSystem3, 2.f * r);
    EffectParticles::SetStartSize(ParticleSystem4, 2.f * r);
    // Activated last, so the nova appears with its new sizes.
    if (engine::GameObject* g = GO()) g->SetActive(true);
}
