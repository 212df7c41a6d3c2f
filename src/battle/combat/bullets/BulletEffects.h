#pragma once
#include <glm/vec3.hpp>

#include <cstdint>

#include "battle/combat/bullets/BulletEffectPlacement.h"

namespace KV {

class ABullet;

// Builds the effects of bullets: each placed record after its delay, and the from-to
// line of a bullet that shows its flight as one.
struct BulletEffects {
    // Runs Build with the call after `delay` seconds on the timer; the call has no
    // handle, so the bullet's return to its pool does not cancel it.
    static void Schedule(const BulletEffectPlacement::Call& call, float delay, std::uint64_t bulletUniqueId);
    // The delayed call: nothing outside the battle flow; otherwise the effect is built
    // at the position raised by the record's OffsetY, given its range and direction,
    // and, for a plugged record, attached to the transforms of its anchor.
    static void Build(const BulletEffectPlacement::Call& call, std::uint64_t bulletUniqueId);
    // Starts the from-to line of the bullet's template towards a point.
    static void PlayFromTo(ABullet& bullet, const glm::vec3& to);
};

} // namespace KV
