#pragma once
#include <cstdint>

#include "data/tables/combat/BulletVO.h"

namespace KV {

// How long a bullet that flies to its target may stay up.
struct BulletFlight {
    // The reach of a bullet whose record and shooter give none: the battlefield's length.
    static constexpr float FieldReach = 40.f;
    // The flight of a bullet without speed, which would never arrive.
    static constexpr float NoSpeedLimit = 3.f;

    // Homing, arcing and straight bullets move at their record's speed; a trigger bullet
    // does when its shape is a ball.
    static bool Flies(const BulletVO& vo);
    // Twice the time the reach takes at the speed, and a second more.
    static float Limit(float reach, std::int32_t speed);
};

} // namespace KV
