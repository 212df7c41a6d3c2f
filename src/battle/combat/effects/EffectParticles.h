#pragma once
#include "engine/render/ParticleSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace KV {

// The particle settings the effect kinds change on their templates. Every call skips
// a missing system.
struct EffectParticles {
    // The particle system on child `index` of `root`, or null.
    static engine::ParticleSystem* OfChild(engine::Transform* root, int index);
    // The particle system on `root` itself, or null.
    static engine::ParticleSystem* OfRoot(engine::Transform* root);
    // Lower constant a, upper constant b; the template's mode stays.
    static void SetStartSpeed(engine::ParticleSystem* ps, float a, float b);
    // A constant start size.
    static void SetStartSize(engine::ParticleSystem* ps, float size);
    static void SetRadius(engine::ParticleSystem* ps, float radius);
};

} // namespace KV
