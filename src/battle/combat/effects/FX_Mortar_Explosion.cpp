/*
 * Plays an explosion with a ground mark fitted to a range, using two particle references that are
 * loaded, remapped for copies and resolved in Awake.
 */
#include "battle/combat/effects/FX_Mortar_Explosion.h"

#include "battle/combat/effects/EffectParticles.h"

namespace KV {

void FX_Mortar_Explosion::Load(const nlohmann::json& p) {
    rootParticle.Load(p, "rootParticle");
    markParticle.Load(p, "markParticle");
}

void FX_Mortar_Explosion::OnCloned(const engine::CloneMap& map) {
    rootParticle.Remap(map);
    markParticle.Remap(map);
}

void FX_Mortar_Explosion::Awake() {
    rootParticle.Resolve(transform());
    markParticle.Resolve(transform());
}

void FX_Mortar_Explosion::Play(float range) {
    // Sized before the root plays; a range of 2 gives 5.3.
    EffectParticles::SetStartSize(markParticle.get(), 2.65f * range);
    if (auto* root = rootParticle.get()) root->Play(true);
}

} // namespace KV
