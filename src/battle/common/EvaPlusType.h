#pragma once
#include <cstdint>

namespace KV {

// The classes of unit that stand on terrain pieces.
enum class EvaPlusType : std::int32_t {
    Ice = 0,
    Grass = 1,
    Stone = 2,
    WaterCorner = 3,
};

} // namespace KV
