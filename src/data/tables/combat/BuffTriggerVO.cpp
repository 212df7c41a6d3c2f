/*
 * Fills a BuffTriggerVO from one JSON record, key by key, under the names of the fields; ID goes
 * into a member inherited from AConfigStruct.
 */
#include "data/tables/combat/BuffTriggerVO.h"

#include "data/tables/framework/JsonRead.h"

namespace KV {

void ReadConfig(const nlohmann::json& j, BuffTriggerVO& vo) {
    using json_read::Read;
    Read(j, "ID", vo.ID);
    Read(j, "ActivateOccasion", vo.ActivateOccasion);
    Read(j, "ActivateValue", vo.ActivateValue);
    Read(j, "Condition", vo.Condition);
    Read(j, "Bullet", vo.Bullet);
    Read(j, "FirstTime", vo.FirstTime);
    Read(j, "AttackTime", vo.AttackTime);
    Read(j, "MaxTime", vo.MaxTime);
    Read(j, "Cooldown", vo.Cooldown);
}

} // namespace KV
