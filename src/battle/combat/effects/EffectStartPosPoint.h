#pragma once
#include <cstdint>

namespace KV {

// Where a bullet's effect starts (an effect record's StartPos); the holder is the shooter.
enum class EffectStartPosPoint : std::int32_t {
    AtBulletPos = 0,
    AtHolderPivot = 1,
    AtHolderHitPoint = 2,
    AtHolderFirePoint = 3,
    AtTargetPivot = 4,
    AtTargetHitPoint = 5,
    AtTargetFirePoint = 6,
    AtHolderHudPoint = 7,
    AtTargetHudPoint = 8,
};

} // namespace KV
