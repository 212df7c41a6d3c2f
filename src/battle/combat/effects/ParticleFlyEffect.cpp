#include "battle/combat/effects/ParticleFlyEffect.h"

#include "engine/render/ParticleSystem.h"

ParticleFlyEffect::ParticleFlyEffect(KV::EffectType type, const std::type_info& cls) : KV::AEffect(type, cls) {
    if (!GO()) return;
    effector_ = GO()->GetComponent<KV::ParticleFlyEffector>();
    // Each effect's own material, so callers may change its texture for one flight.
    if (auto* renderer = GO()->GetComponent<engine::ParticleSystemRenderer>()) renderer->material();
}

void ParticleFlyEffect::OnAwake() {
    KV::AEffect::OnAwake();
    if (effector_) effector_->SetEnabled(true);
}

void ParticleFlyEffect::OnDormancy() {
    if (effector_) effector_->SetEnabled(false);
    KV::AEffect::OnDormancy();
}
