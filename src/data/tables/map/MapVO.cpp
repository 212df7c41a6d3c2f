/*
 * Fills a stage tree record from JSON; ID is inherited from AConfigStruct, the other fields are
 * declared in MapVO itself.
 */
#include "data/tables/map/MapVO.h"

#include "data/tables/framework/JsonRead.h"

namespace KV {

void ReadConfig(const nlohmann::json& j, MapVO& vo) {
    using json_read::Read;
    Read(j, "ID", vo.ID);
    Read(j, "WorldID", vo.WorldID);
    Read(j, "StageTreeID", vo.StageTreeID);
    Read(j, "StartNodeNum", vo.StartNodeNum);
    Read(j, "Layers", vo.Layers);
    Read(j, "NodeMin", vo.NodeMin);
    Read(j, "NodeMax", vo.NodeMax);
    Read(j, "Theme", vo.Theme);
}

} // namespace KV
