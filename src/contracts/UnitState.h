#pragma once
#include <cstdint>

namespace KV {

// What a battle unit is doing.
enum class UnitState : std::int32_t {
    None = 0,
    Idle = 1,
    Attack = 2,
    Searching = 3,
    AttackTurning = 4,
    Moving = 5,
    Stationary = 6,
    Disarm = 7,
    Die = 8,
    Dead = 9,
    Transforming = 10,
};

} // namespace KV
