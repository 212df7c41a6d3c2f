/*
 * Reads one monster's unit id and strength from JSON, each under its field's own name.
 */
#include "data/tables/stage/StageObj.h"

#include "data/tables/framework/JsonRead.h"

namespace KV {

void ReadConfig(const nlohmann::json& j, StageObj& vo) {
    using json_read::Read;
    Read(j, "UnitID", vo.UnitID);
    Read(j, "Hp", vo.Hp);
    Read(j, "Attack", vo.Attack);
}

} // namespace KV
