/*
 * Reads one reward slot entry from JSON. RewardGroup and Slot decide which entries compete, and
 * Probability is the entry's weight when GetIconsByGroupId picks.
 */
#include "data/tables/stage/StageRewardVO.h"

#include "data/tables/framework/JsonRead.h"

namespace KV {

void ReadConfig(const nlohmann::json& j, StageRewardVO& vo) {
    using json_read::Read;
    Read(j, "ID", vo.ID);
    Read(j, "RewardGroup", vo.RewardGroup);
    Read(j, "Type", vo.Type);
    Read(j, "Slot", vo.Slot);
    Read(j, "Probability", vo.Probability);
    Read(j, "DropID", vo.DropID);
    Read(j, "Price", vo.Price);
    Read(j, "Icon", vo.Icon);
    Read(j, "RewardNum", vo.RewardNum);
}

} // namespace KV
