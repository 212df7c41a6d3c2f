/*
 * Reads one entry of a monster list from JSON; WaitTime is a list of floats, the other fields are
 * integers.
 */
#include "data/tables/monster/MonsterObj.h"

#include "data/tables/framework/JsonRead.h"

namespace KV {

void ReadConfig(const nlohmann::json& j, MonsterObj& vo) {
    using json_read::Read;
    Read(j, "Group", vo.Group);
    Read(j, "UnitID", vo.UnitID);
    Read(j, "Point", vo.Point);
    Read(j, "WaitTime", vo.WaitTime);
    Read(j, "Probability", vo.Probability);
}

} // namespace KV
