#pragma once
#include <optional>
#include <vector>

#include "battle/map/EvaPair.h"
#include "battle/map/IntGrid.h"
#include "data/tables/map/MapTileItem.h"

namespace KV {

class TileShapes;

// The battle's map as laid out: the base map of free cells, the terrain pieces on it
// with the plus units some of them carry, and the view map in which the pieces are
// marked.
class MapLayout {
public:
    // Starts empty current-piece collections.
    void PullMapData();
    // A copy of Base_Map with the tiles marked; fills CurEvaList and CurEvaPlusUnits
    // afresh.
    IntGrid CreateMapData(const TileShapes& shapes, const std::vector<MapTileItem>& tiles);
    void RemoveEvaPlus(const EvaPairPtr& pair) { CurEvaPlusUnits.erase(pair); }
    // Forgets the pieces and the grids.
    void Clear();

    std::optional<IntGrid> Base_Map;
    std::optional<IntGrid> CurViewMap;
    std::vector<EvaPairPtr> CurEvaList;
    EvaPlusMap CurEvaPlusUnits;
};

} // namespace KV
