/*
 * Translates tile types into appearances, plus units and shapes, and stamps pieces onto a map
 * grid. Build must run before Appearance, PlusUnit or _InitEvaObj can find a type, while Shape
 * needs only the grids made by the constructor.
 */
#include "battle/map/TileShapes.h"

#include "battle/map/MapCells.h"
#include "core/hub/SingletonHub.h"
#include "data/tables/map/MapVODictionary.h"
#include "engine/core/Log.h"

namespace KV {

// All five shapes start as a single filled cell.
TileShapes::TileShapes() : evTypeShapes(5, IntGrid(1, 1, 1)) {}

void TileShapes::Build() {
    if (!MassifAppearancesMap.empty()) return;
    for (const auto& [type, tile] : Singleton<MapVODictionary>::Dock().m_MapMapTile) {
        if (tile.Foundation != 0) {
            MassifAppearancesMap[type] = tile.Foundation;
            MassifPlusUnitMap[type] = tile.Unit;
        } else {
            // A foundation of 0 makes the type its own appearance and records no plus unit.
            MassifAppearancesMap[type] = type;
        }
    }
}

std::optional<std::int32_t> TileShapes::Appearance(std::int32_t type) const {
    auto it = MassifAppearancesMap.find(type);
    if (it == MassifAppearancesMap.end()) return std::nullopt;
    return it->second;
}

std::optional<std::int32_t> TileShapes::PlusUnit(std::int32_t type) const {
    auto it = MassifPlusUnitMap.find(type);
    if (it == MassifPlusUnitMap.end()) return std::nullopt;
    return it->second;
}

const IntGrid* TileShapes::Shape(std::int32_t appearance) const {
    // Appearances count from 1 and the vector from 0, so 5 reads index 4, and 0 or 6 gives null.
    if (appearance < 1 || appearance > static_cast<std::int32_t>(evTypeShapes.size())) return nullptr;
    return &evTypeShapes[static_cast<std::size_t>(appearance - 1)];
}

const IntGrid* TileShapes::PieceShape(std::int32_t type) const {
    if (const IntGrid* shape = Shape(type)) return shape;
    const auto appearance = Appearance(type);
    return appearance ? Shape(*appearance) : nullptr;
}

bool TileShapes::_InitEvaObj(IntGrid& map, int i, int j, std::int32_t type, bool ZeroCombine) const {
    if (i < 0 || j < 0 || i >= map.Length(0) || j >= map.Length(1)) return false;
    const auto appearance = Appearance(type);
    const IntGrid* shape = appearance ? Shape(*appearance) : nullptr;
    if (!shape) {
        engine::log::Error("MapData: tile type {} has no piece shape; not placed", type);
        return false;
    }
    const int a = *appearance;
    const int s0 = shape->Length(0), s1 = shape->Length(1);
    // A piece reaching past the map's end returns true with nothing written.
    if (i + s0 > map.Length(0) || j + s1 > map.Length(1)) return true;
    // All covered cells are tested before the first write, so a blocked piece leaves the map
    // unchanged.
    for (int x = 0; x < s0; ++x)
        for (int y = 0; y < s1; ++y)
            if ((*shape)(x, y) == 1 && map(i + x, j + y) != MapCells::FreeCell) return false;
    for (int x = 0; x < s0; ++x)
        for (int y = 0; y < s1; ++y) {
            // Appearance 1 overwrites its whole rectangle with a free or eraser mark instead of
            // covering cells.
            if (a == 1) map(i + x, j + y) = ZeroCombine ? MapCells::FreeCell : MapCells::EraserCell;
            else if ((*shape)(x, y) == 1) map(i + x, j + y) = MapCells::CoveredCell;
        }
    // Runs after the covering pass, which would otherwise overwrite the anchor. A full 2 x 2 shape
    // of appearance 3 leaves 3 at (i, j) and CoveredCell in the other three.
    if (a != 1 && type != 1) map(i, j) = a;
    return true;
}

} // namespace KV
