#pragma once
#include <cstdint>
#include <map>
#include <optional>
#include <vector>

#include "battle/map/IntGrid.h"

namespace KV {

// What the tile table says of each tile type as a piece on the map: its appearance
// (1..5), the plus unit it carries, and the shape of each appearance.
class TileShapes {
public:
    TileShapes();

    // Reads the appearances and plus units from the tile table, once.
    void Build();
    // The appearance (1..5) of a tile type; none for a type the tile table lacks.
    std::optional<std::int32_t> Appearance(std::int32_t type) const;
    // The plus unit of a tile type; none when it has none.
    std::optional<std::int32_t> PlusUnit(std::int32_t type) const;
    // The shape of an appearance or tile type 1..5; null for any other.
    const IntGrid* Shape(std::int32_t appearance) const;
    // The shape the placement checks give a piece of that tile type: the shape at the
    // tile type, else the one of its appearance; null when neither exists.
    const IntGrid* PieceShape(std::int32_t type) const;
    // Marks one piece on `map`; true when the piece counts as placed.
    bool _InitEvaObj(IntGrid& map, int i, int j, std::int32_t type, bool ZeroCombine) const;

    std::map<std::int32_t, std::int32_t> MassifAppearancesMap;
    std::map<std::int32_t, std::int32_t> MassifPlusUnitMap;
    // The shape of each appearance at index appearance - 1.
    std::vector<IntGrid> evTypeShapes;
};

} // namespace KV
