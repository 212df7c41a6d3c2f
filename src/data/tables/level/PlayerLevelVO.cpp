/*
 * Fills a PlayerLevelVO from the JSON keys ID, Level and LevelUpExp of one record.
 */
#include "data/tables/level/PlayerLevelVO.h"

#include "data/tables/framework/JsonRead.h"

namespace KV {

void ReadConfig(const nlohmann::json& j, PlayerLevelVO& vo) {
    using json_read::Read;
    Read(j, "ID", vo.ID);
    Read(j, "Level", vo.Level);
    Read(j, "LevelUpExp", vo.LevelUpExp);
}

} // namespace KV
