/*
 * Reads one wave composition from JSON: the group, level and weight used to choose it, then three
 * sets of Monster, Num and Level, of which the first has no number in its keys.
 */
#include "data/tables/monster/MonsterGroupVO.h"

#include "data/tables/framework/JsonRead.h"

namespace KV {

void ReadConfig(const nlohmann::json& j, MonsterGroupVO& vo) {
    using json_read::Read;
    Read(j, "ID", vo.ID);
    Read(j, "GroupID", vo.GroupID);
    Read(j, "MonsterGroupLevel", vo.MonsterGroupLevel);
    Read(j, "Probability", vo.Probability);
    Read(j, "MonsterNum", vo.MonsterNum);
    Read(j, "PointNum", vo.PointNum);
    Read(j, "Monster", vo.Monster);
    Read(j, "Num", vo.Num);
    Read(j, "Level", vo.Level);
    Read(j, "Monster2", vo.Monster2);
    Read(j, "Num2", vo.Num2);
    Read(j, "Level2", vo.Level2);
    Read(j, "Monster3", vo.Monster3);
    Read(j, "Num3", vo.Num3);
    Read(j, "Level3", vo.Level3);
}

} // namespace KV
