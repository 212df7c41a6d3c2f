/*
 * Reads one monster list from JSON, its id first and then its MonsterObj entries.
 */
#include "data/tables/monster/MonsterGroupDataVO.h"

#include "data/tables/framework/JsonRead.h"

namespace KV {

void ReadConfig(const nlohmann::json& j, MonsterGroupDataVO& vo) {
    using json_read::Read;
    Read(j, "ID", vo.ID);
    Read(j, "Value", vo.Value);
}

} // namespace KV
