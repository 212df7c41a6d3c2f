/*
 * Fills a tile kind from its JSON record; ID is inherited from AConfigStruct, the other fields are
 * MapTileVO's own.
 */
#include "data/tables/map/MapTileVO.h"

#include "data/tables/framework/JsonRead.h"

namespace KV {

void ReadConfig(const nlohmann::json& j, MapTileVO& vo) {
    using json_read::Read;
    Read(j, "ID", vo.ID);
    Read(j, "Name", vo.Name);
    Read(j, "Describe", vo.Describe);
    Read(j, "TileType", vo.TileType);
    Read(j, "Icon", vo.Icon);
    Read(j, "Foundation", vo.Foundation);
    Read(j, "Unit", vo.Unit);
}

} // namespace KV
