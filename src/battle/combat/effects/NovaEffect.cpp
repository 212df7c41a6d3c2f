/*
 * Looks up four child particle systems at awake and deactivates the object; SetRange then scales
 * their speeds, radii and sizes by the range and activates it. OnAwake must therefore come first.
 */
#include "battle/combat/effects/NovaEffect.h"

#include "battle/combat/effects/EffectParticles.h"

using KV::EffectParticles;

void NovaEffect::OnAwake() {
    KV::AEffect::OnAwake();
    ParticleSystem1 = EffectParticles::OfChild(TF(), 1);
    ParticleSystem2 = EffectParticles::OfChild(TF(), 3);
    ParticleSystem3 = EffectParticles::OfChild(TF(), 4);
    ParticleSystem4 = EffectParticles::OfChild(TF(), 5);
    if (engine::GameObject* g = GO()) g->SetActive(false);
}

void NovaEffect::SetRange(float r) {
    EffectParticles::SetStartSpeed(ParticleSystem1, 3.f, 3.f * r);
    // At range 2 this gives a radius of 0.55, and the next line a start size of 4.2.
    EffectParticles::SetRadius(ParticleSystem1, 0.1f * r + 0.35f);
    EffectParticles::SetStartSize(ParticleSystem2, 2.f * r + 0.2f);
    EffectParticles::SetStartSpeed(ParticleSystem3, 0.5f, 2.f * r);
    EffectParticles::SetRadius(ParticleSystem3, ringFactor_ * r);
    EffectParticles::SetStartSpeed(ParticleSystem4, 0.5f, 5.f * r);
    EffectParticles::SetRadius(ParticleSystem4, 0.5f * r);
    if (engine::GameObject* g = GO()) g->SetActive(true);
}
