/*
 * Tests a list of cells against building footprints, filtering by unit id, object type and, for
 * type 2, anchor distance before the shape lookup. The shorter overload takes its buildings from
 * the map service's host.
 */
#include "battle/map/LocationExtension.h"

#include <cstdlib>

#include "battle/map/MapData.h"
#include "core/hub/SingletonHub.h"

namespace KV {
namespace {

// Moves the cell into the shape's own coordinates: with the anchor at (4, 6), cell (5, 6) reads
// shape(1, 0). Cells left of or above the anchor go negative and fail the bounds test.
bool Covers(const MapUnitPlacement& building, const Location& at) {
    const IntGrid& shape = building.Shape;
    const int i = at.x - building.Cell.x, j = at.y - building.Cell.y;
    return shape.InBounds(i, j) && shape(i, j) != 0;
}

} // namespace

bool LocationExtension::isContain(const std::vector<Location>& thisLocationList, int type, const std::string& objType,
                                  std::uint64_t withOutUnit, const std::vector<MapUnitPlacement>& buildings) {
    if (type != 1 && type != 2) return false;
    for (const Location& at : thisLocationList) {
        for (const MapUnitPlacement& building : buildings) {
            if (withOutUnit != 0 && building.UniqueID == withOutUnit) continue;
            if (building.ObjType != objType) continue;
            // The distance is measured to the anchor, not to the nearest covered cell.
            if (type == 2 && (std::abs(building.Cell.x - at.x) > 1 || std::abs(building.Cell.y - at.y) > 1)) continue;
            if (Covers(building, at)) return true;
        }
    }
    return false;
}

bool LocationExtension::isContain(const std::vector<Location>& thisLocationList, int type, const std::string& objType,
                                  std::uint64_t withOutUnit) {
    IMapDataHost* host = Singleton<MapData>::Dock().Host();
    // Without a running battle the answer is the same as for a path that meets no building.
    if (!host || !host->HasBattleManager()) return false;
    return isContain(thisLocationList, type, objType, withOutUnit, host->BuildingPlacements());
}

} // namespace KV
