/*
 * Holds a boom paused on activation until Play gives it a range, then sizes the mark and starts
 * the root.
 */
#include "battle/combat/effects/MonsterFitEffector.h"

#include "battle/combat/effects/EffectParticles.h"

namespace KV {

void MonsterFitEffector::Load(const nlohmann::json& p) {
    rootParticle.Load(p, "rootParticle");
    markParticle.Load(p, "markParticle");
}

void MonsterFitEffector::OnCloned(const engine::CloneMap& map) {
    rootParticle.Remap(map);
    markParticle.Remap(map);
}

void MonsterFitEffector::Awake() {
    rootParticle.Resolve(transform());
    markParticle.Resolve(transform());
}

void MonsterFitEffector::OnEnable() {
    if (auto* root = rootParticle.get()) root->Pause(true);
}

void MonsterFitEffector::Play(float range) {
    // A range of 2 gives 6.6.
    EffectParticles::SetStartSize(markParticle.get(), 3.3f * range);
    if (auto* root = rootParticle.get()) {
        // Rewinds the paused root and its children to time 0, so the boom does not resume partway
        // through.
        root->Simulate(0.f, true, true);
        root->Play(true);
    }
}

} // namespace KV
