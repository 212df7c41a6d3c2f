/*
 * Reads one stage from JSON; MonsterAttribute is a list of StageObj, which has its own ReadConfig
 * for an entry's fields.
 */
#include "data/tables/stage/StageVO.h"

#include "data/tables/framework/JsonRead.h"

namespace KV {

void ReadConfig(const nlohmann::json& j, StageVO& vo) {
    using json_read::Read;
    Read(j, "ID", vo.ID);
    Read(j, "MapID", vo.MapID);
    Read(j, "Level", vo.Level);
    Read(j, "MonsterGroup", vo.MonsterGroup);
    Read(j, "MonsterAttribute", vo.MonsterAttribute);
    Read(j, "DropID", vo.DropID);
}

} // namespace KV
