/*
 * Finds its particle systems at awake and hides the object, then SetRange sizes them and shows it.
 */
#include "battle/combat/effects/SwordSpinEffect.h"

#include "battle/combat/effects/EffectParticles.h"

using KV::EffectParticles;

void SwordSpinEffect::OnAwake() {
    KV::AEffect::OnAwake();
    ParticleSystem1 = EffectParticles::OfRoot(TF());
    ParticleSystem2 = EffectParticles::OfChild(TF(), 0);
    ParticleSystem3 = EffectParticles::OfChild(TF(), 1);
    ParticleSystem4 = withRing_ ? EffectParticles::OfChild(TF(), 2) : nullptr;
    if (engine::GameObject* g = GO()) g->SetActive(false);
}

void SwordSpinEffect::SetRange(float r) {
    // At range 2 the red kind gets sizes 4, 4 and 6, the yellow one 7, 7 and 9; the ring radius is
    // 2 for both.
    EffectParticles::SetStartSize(ParticleSystem1, k_ * r);
    EffectParticles::SetStartSize(ParticleSystem2, k_ * r);
    EffectParticles::SetStartSize(ParticleSystem3, k_ * r + 2.f);
    EffectParticles::SetRadius(withRing_ ? ParticleSystem4 : ParticleSystem3, r);
    if (engine::GameObject* g = GO()) g->SetActive(true);
}
