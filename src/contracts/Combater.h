#pragma once
#include <cstdint>

namespace KV {

// A unit's side.
enum class Combater : std::int32_t {
    None = 0,
    Enemy = 1,
    Player = 2,
    Third = 4,
};

} // namespace KV
