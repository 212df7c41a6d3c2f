#pragma once
#include <cstdint>

namespace KV {

// The size of the battlefield's grids and the values of a view-map cell. Every grid is
// indexed [x, y], 14 columns by 24 rows.
//
// View-map cells: 1 free; 9999 covered by a piece of appearance 1 laid without
// zero-combination (free for the path test); -1 covered by a piece of another
// appearance; 2..5 the anchor cell of a piece of that appearance.
struct MapCells {
    static constexpr int row = 14;  // columns, x 0..13
    static constexpr int col = 24;  // rows, y 0..23
    static constexpr std::int32_t FreeCell = 1;
    static constexpr std::int32_t EraserCell = 9999;
    static constexpr std::int32_t CoveredCell = -1;
};

} // namespace KV
