#pragma once
#include <cstdint>

namespace KV {

// How a bullet's scene object shows its flight (the record's AppearanceType).
// Position: the object stays where it was placed and faces its target. FromToTarget:
// a particle line from the launch point to the target plus an invisible moving
// marker. Ball: the object itself moves. Any other value: nothing moves.
enum class BulletShapeType : std::int32_t { Position = 1, FromToTarget = 2, Ball = 3 };

} // namespace KV
