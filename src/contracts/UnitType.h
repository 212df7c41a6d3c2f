#pragma once
#include <cstdint>

namespace KV {

// The kind of a battle unit.
enum class UnitType : std::int32_t {
    None = 0,
    Camp = 1,
    Tower = 2,
    Wall = 3,
    Creature = 4,
    EvaPlus = 5,
    Deliver = 6,
    Assistant = 7,
};

} // namespace KV
