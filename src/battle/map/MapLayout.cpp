/*
 * Builds the grid from a list of tiles and records the placed pieces and their plus units, the
 * state an edit later takes over. CreateMapData returns the grid without storing it as the view
 * map.
 */
#include "battle/map/MapLayout.h"

#include "battle/map/MapCells.h"
#include "battle/map/TileShapes.h"
#include "core/hub/SingletonHub.h"
#include "data/tables/map/MapVODictionary.h"
#include "engine/core/Log.h"

namespace KV {

void MapLayout::PullMapData() {
    CurEvaList = {};
    CurEvaPlusUnits = {};
}

IntGrid MapLayout::CreateMapData(const TileShapes& shapes, const std::vector<MapTileItem>& tiles) {
    CurEvaList.clear();
    CurEvaPlusUnits.clear();
    IntGrid map = Base_Map ? *Base_Map : IntGrid(MapCells::row, MapCells::col, MapCells::FreeCell);
    const auto& tileTable = Singleton<MapVODictionary>::Dock();
    for (const MapTileItem& tile : tiles) {
        const MapTileVO* record = tileTable.GetMapTileVOByTileType(tile.Tile);
        // A negative Foundation skips the tile silently; a tile without a record goes on to the
        // appearance check.
        if (record && record->Foundation < 0) continue;
        const auto appearance = shapes.Appearance(tile.Tile);
        if (!appearance) {
            engine::log::Error("MapData: tile type {} at ({}, {}) has no appearance; left out", tile.Tile, tile.X,
                               tile.Y);
            continue;
        }
        EvaPairPtr piece = MakeEvaPair(tile.X, tile.Y, tile.Tile);
        if (shapes._InitEvaObj(map, tile.X, tile.Y, tile.Tile, false)) CurEvaList.push_back(piece);
        // A type that differs from its appearance carries a plus unit, stored as 0 if none is
        // known.
        if (tile.Tile != *appearance)
            CurEvaPlusUnits.insert_or_assign(piece, shapes.PlusUnit(tile.Tile).value_or(0));
    }
    return map;
}

void MapLayout::Clear() {
    CurEvaPlusUnits.clear();
    CurEvaList.clear();
    CurViewMap.reset();
    Base_Map.reset();
}

} // namespace KV
