#pragma once
#include <optional>

#include "battle/map/IntGrid.h"

namespace KV {

struct MapGroundVO;

// The ground tile value of every cell of the battle's map.
class MapGround {
public:
    // Fills the grid from a ground record's tile list (18 values a row); without a
    // record, from the default ground 0, 1, 2, ...
    void FillGround(const MapGroundVO* ground);
    void Clear() { Base_Ground.reset(); }

    static constexpr int Or_Row = 18;  // cells per row of a ground record's tile list
    static constexpr int Or_Col = 30;

    std::optional<IntGrid> Base_Ground;
};

} // namespace KV
