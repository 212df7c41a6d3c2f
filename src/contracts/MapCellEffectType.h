#pragma once
#include <cstdint>

namespace KV {

// The states a cell of the per-fight cell-effect map can hold.
enum class MapCellEffectType : std::int32_t {
    Normal = 0,
    Water = 1,
    Ice = 2,
    Grass = 3,
    Fire = 4,
    Obstacle = 5,
};

// The outline of an area of cells.
enum class CellAreaShape : std::int32_t {
    Circle = 0,
    Square = 1,
};

} // namespace KV
