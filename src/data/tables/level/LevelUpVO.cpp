/*
 * Fills a LevelUpVO from its JSON object, key by key under the member names; ID is inherited, the
 * rest belong to the struct itself.
 */
#include "data/tables/level/LevelUpVO.h"

#include "data/tables/framework/JsonRead.h"

namespace KV {

void ReadConfig(const nlohmann::json& j, LevelUpVO& vo) {
    using json_read::Read;
    Read(j, "ID", vo.ID);
    Read(j, "Tab", vo.Tab);
    Read(j, "Type", vo.Type);
    Read(j, "Quality", vo.Quality);
    Read(j, "Value", vo.Value);
    Read(j, "UnLockType", vo.UnLockType);
    Read(j, "UnLockValue", vo.UnLockValue);
    Read(j, "Order", vo.Order);
    Read(j, "IfLevelUp", vo.IfLevelUp);
}

} // namespace KV
