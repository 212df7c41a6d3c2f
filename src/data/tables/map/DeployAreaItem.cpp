/*
 * Fills a DeployAreaItem, the element type of MapDataVO's BirthArea list, from the JSON object of
 * one area.
 */
#include "data/tables/map/DeployAreaItem.h"

#include "data/tables/framework/JsonRead.h"

namespace KV {

void ReadConfig(const nlohmann::json& j, DeployAreaItem& vo) {
    using json_read::Read;
    Read(j, "X", vo.X);
    Read(j, "Y", vo.Y);
    Read(j, "Width", vo.Width);
    Read(j, "Length", vo.Length);
    Read(j, "MapGroupID", vo.MapGroupID);
}

} // namespace KV
