/*
 * Fills a monster attribute record from JSON: its ID, the World, StageTree and Stage values, and
 * MonsterAttributeIds.
 */
#include "data/tables/monster/MonsterAttributeConfig.h"

#include "data/tables/framework/JsonRead.h"

namespace KV {

void ReadConfig(const nlohmann::json& j, MonsterAttributeConfig& vo) {
    using json_read::Read;
    Read(j, "ID", vo.ID);
    Read(j, "World", vo.World);
    Read(j, "StageTree", vo.StageTree);
    Read(j, "Stage", vo.Stage);
    Read(j, "MonsterAttributeIds", vo.MonsterAttributeIds);
}

} // namespace KV
