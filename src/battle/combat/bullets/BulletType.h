#pragma once
#include <cstdint>

namespace KV {

// The kind of a bullet and the factory's type code.
enum class BulletType : std::int32_t { Melee = 0, TargetEnemy = 1, TargetPos = 2, Direction = 3, Self = 4, Trigger = 5, Aura = 6 };

} // namespace KV
