/*
 * Fills a DropDetailVO from one JSON record; absent or null members stay zero, or empty for
 * UnlockUnit, while a wrong type throws FieldError.
 */
#include "data/tables/drop/DropDetailVO.h"

#include "data/tables/framework/JsonRead.h"

namespace KV {

void ReadConfig(const nlohmann::json& j, DropDetailVO& vo) {
    using json_read::Read;
    Read(j, "ID", vo.ID);
    Read(j, "GroupID", vo.GroupID);
    Read(j, "Probability", vo.Probability);
    Read(j, "RewardType", vo.RewardType);
    Read(j, "RewardValue", vo.RewardValue);
    Read(j, "RewardValue2", vo.RewardValue2);
    Read(j, "UnlockUnit", vo.UnlockUnit);
}

} // namespace KV
