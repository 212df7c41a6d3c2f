#pragma once
#include <cstdint>

namespace KV {

// What a placement preview shows a unit for: a new placement or a move.
enum class ControllerShowUnitFor : std::int32_t {
    Set = 0,
    Move = 1,
};

} // namespace KV
