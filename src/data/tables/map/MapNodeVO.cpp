/*
 * Fills a MapNodeVO from its JSON object. The fields are single numbers except
 * UnitUnlockPermission, which has a type of its own; BirthArea is one number here, unlike the list
 * of areas that MapDataVO reads under the same key.
 */
#include "data/tables/map/MapNodeVO.h"

#include "data/tables/framework/JsonRead.h"

namespace KV {

void ReadConfig(const nlohmann::json& j, MapNodeVO& vo) {
    using json_read::Read;
    Read(j, "ID", vo.ID);
    Read(j, "WorldID", vo.WorldID);
    Read(j, "StageTreeID", vo.StageTreeID);
    Read(j, "Order", vo.Order);
    Read(j, "LayerMin", vo.LayerMin);
    Read(j, "LayerMax", vo.LayerMax);
    Read(j, "NumMax", vo.NumMax);
    Read(j, "FatherNodeNoRepeat", vo.FatherNodeNoRepeat);
    Read(j, "Type", vo.Type);
    Read(j, "MonsterGroupLevel", vo.MonsterGroupLevel);
    Read(j, "Reward", vo.Reward);
    Read(j, "BirthArea", vo.BirthArea);
    Read(j, "MapGroup", vo.MapGroup);
    Read(j, "UnitUnlockPermission", vo.UnitUnlockPermission);
}

} // namespace KV
