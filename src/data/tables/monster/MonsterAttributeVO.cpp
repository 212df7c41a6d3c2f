/*
 * Reads one attribute set from JSON; its nested MonsterAttribute list is made of objects that have
 * their own ReadConfig overload.
 */
#include "data/tables/monster/MonsterAttributeVO.h"

#include "data/tables/framework/JsonRead.h"

namespace KV {

void ReadConfig(const nlohmann::json& j, MonsterAttributeVO& vo) {
    using json_read::Read;
    Read(j, "ID", vo.ID);
    Read(j, "MonsterAttributeID", vo.MonsterAttributeID);
    Read(j, "MonsterShowLevel", vo.MonsterShowLevel);
    Read(j, "MonsterAttribute", vo.MonsterAttribute);
}

} // namespace KV
