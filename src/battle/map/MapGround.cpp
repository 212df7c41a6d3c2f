/*
 * Lays a flat tile list onto the ground grid; an existing grid is reused, so cells the list does
 * not reach keep their values.
 */
#include "battle/map/MapGround.h"

#include <cstdint>
#include <vector>

#include "battle/map/MapCells.h"
#include "data/tables/map/MapGroundVO.h"

namespace KV {

void MapGround::FillGround(const MapGroundVO* ground) {
    if (!Base_Ground) Base_Ground = IntGrid(MapCells::row, MapCells::col, 0);
    std::vector<std::int32_t> fallback;
    if (!ground) {
        fallback.resize(336);
        for (std::size_t i = 0; i < fallback.size(); ++i) fallback[i] = static_cast<std::int32_t>(i);
    }
    const std::vector<std::int32_t>& list = ground ? ground->GroundTile : fallback;
    // Index 20 lands at (2, 1); index 33 gives x 15 and is dropped. Index 431 ends row 23.
    for (std::size_t i = 0; i < list.size() && i <= 431; ++i) {
        const int x = static_cast<int>(i % Or_Row), y = static_cast<int>(i / Or_Row);
        if (x <= 13) (*Base_Ground)(x, y) = list[i];
    }
}

} // namespace KV
