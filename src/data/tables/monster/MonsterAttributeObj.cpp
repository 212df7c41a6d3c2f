/*
 * Fills one unit's strength entry from a JSON object, field by field, under keys spelled like the
 * members.
 */
#include "data/tables/monster/MonsterAttributeObj.h"

#include "data/tables/framework/JsonRead.h"

namespace KV {

void ReadConfig(const nlohmann::json& j, MonsterAttributeObj& vo) {
    using json_read::Read;
    Read(j, "UnitID", vo.UnitID);
    Read(j, "Hp", vo.Hp);
    Read(j, "Attack", vo.Attack);
    Read(j, "CD", vo.CD);
}

} // namespace KV
