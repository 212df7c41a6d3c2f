#pragma once
#include <glm/vec3.hpp>

#include "battle/combat/effects/AEffect.h"
#include "battle/combat/effects/EffectRef.h"
#include "battle/combat/effects/EffectType.h"
#include "data/tables/effect/EffectVO.h"

namespace KV {

// The only way effects come into being: a live pooled effect of the kind's class,
// placed and timed. Null for a kind the factory does not build, and (logged) for a
// kind without a template.
struct EffectFactory {
    static AEffect* BuildEffect(EffectType eType, const glm::vec3& pos, float lifeTime);
    // The kind is vo.EffectID; the life time vo.Life; the record is kept in VO.
    static AEffect* BuildEffect(const EffectVO& vo, const glm::vec3& pos);
    // Hands the effect back without raising OnTerminate; null is ignored.
    static void Recycle(AEffect* aEffect);
    // The same for a kept reference; nothing once that use has ended.
    static void Recycle(const EffectRef& effect);
    // Hands every live effect back and releases the effect pools.
    static void Release();
    // Disposes the parked effects; live ones stay.
    static void ReleaseCache();
    // Whether the factory builds the kind.
    static bool IsBuilt(EffectType eType);
};

} // namespace KV
