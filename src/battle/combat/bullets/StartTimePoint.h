#pragma once
#include <cstdint>

namespace KV {

// The moment of a bullet's effect or sound record; other values never play.
enum class StartTimePoint : std::int32_t { AtStartBullet = 0, AtStartSkill = 1, AtStartDamage = 2 };

} // namespace KV
