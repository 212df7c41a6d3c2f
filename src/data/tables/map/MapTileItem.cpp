/*
 * Fills a placed tile from the JSON members X, Y and Tile.
 */
#include "data/tables/map/MapTileItem.h"

#include "data/tables/framework/JsonRead.h"

namespace KV {

void ReadConfig(const nlohmann::json& j, MapTileItem& vo) {
    using json_read::Read;
    Read(j, "X", vo.X);
    Read(j, "Y", vo.Y);
    Read(j, "Tile", vo.Tile);
}

} // namespace KV
