#pragma once
#include <cstdint>

namespace KV {

// The kind of a unit standing on a terrain piece.
enum class EvaPlusType : std::int32_t {
    Ice = 0,
    Grass = 1,
    Stone = 2,
    WaterCorner = 3,
};

} // namespace KV
