/*
 * Fills a UnitSkillVO from one JSON record, keeping the default of a member that is absent or
 * null.
 */
#include "data/tables/combat/UnitSkillVO.h"

#include "data/tables/framework/JsonRead.h"

namespace KV {

void ReadConfig(const nlohmann::json& j, UnitSkillVO& vo) {
    using json_read::Read;
    Read(j, "ID", vo.ID);
    Read(j, "Type", vo.Type);
    // A whole array; one element that is no whole number fails the file.
    Read(j, "Value", vo.Value);
    Read(j, "Cooldown", vo.Cooldown);
    Read(j, "AttackInterval", vo.AttackInterval);
    Read(j, "BulletBornTime", vo.BulletBornTime);
    Read(j, "Count", vo.Count);
    Read(j, "Icon", vo.Icon);
    Read(j, "Describe", vo.Describe);
    Read(j, "Name", vo.Name);
}

} // namespace KV
