/*
 * Finds particle systems on a template's objects and changes their start settings. The finders
 * return null for a missing object or system and the setters accept null, so the calls can be
 * chained without checks between them.
 */
#include "battle/combat/effects/EffectParticles.h"

namespace KV {

engine::ParticleSystem* EffectParticles::OfChild(engine::Transform* root, int index) {
    if (!root || index < 0 || index >= root->childCount()) return nullptr;
    engine::Transform* child = root->GetChild(index);
    return child ? child->gameObject().GetComponent<engine::ParticleSystem>() : nullptr;
}

engine::ParticleSystem* EffectParticles::OfRoot(engine::Transform* root) {
    return root ? root->gameObject().GetComponent<engine::ParticleSystem>() : nullptr;
}

void EffectParticles::SetStartSpeed(engine::ParticleSystem* ps, float a, float b) {
    if (!ps) return;
    // The curve is changed as a copy and stored back whole, which leaves its other fields as the
    // template set them.
    engine::MinMaxCurve curve = ps->startSpeed;
    curve.constantMin = a;
    curve.constantMax = b;
    ps->startSpeed = curve;
}

void EffectParticles::SetStartSize(engine::ParticleSystem* ps, float size) {
    if (ps) ps->startSize = engine::MinMaxCurve(size);
}

void EffectParticles::SetRadius(engine::ParticleSystem* ps, float radius) {
    if (ps) ps->shapeRadius = radius;
}

} // namespace KV
