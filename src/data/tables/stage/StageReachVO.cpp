/*
 * Reads one stage-reach reward from JSON; DropID is a list here, whereas a StageRewardVO holds a
 * single number.
 */
#include "data/tables/stage/StageReachVO.h"

#include "data/tables/framework/JsonRead.h"

namespace KV {

void ReadConfig(const nlohmann::json& j, StageReachVO& vo) {
    using json_read::Read;
    Read(j, "ID", vo.ID);
    Read(j, "World", vo.World);
    Read(j, "Stage", vo.Stage);
    Read(j, "Describe", vo.Describe);
    Read(j, "DropID", vo.DropID);
}

} // namespace KV
