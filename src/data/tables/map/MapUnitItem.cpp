/*
 * Fills a pre-placed unit from the JSON members X, Y, Tile and Point.
 */
#include "data/tables/map/MapUnitItem.h"

#include "data/tables/framework/JsonRead.h"

namespace KV {

void ReadConfig(const nlohmann::json& j, MapUnitItem& vo) {
    using json_read::Read;
    Read(j, "X", vo.X);
    Read(j, "Y", vo.Y);
    Read(j, "Tile", vo.Tile);
    Read(j, "Point", vo.Point);
}

} // namespace KV
