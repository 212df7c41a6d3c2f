/*
 * Reads the three integers of one treasure bonus from JSON, each under its field's own name.
 */
#include "data/tables/stage/StageBonusRewardVOObject.h"

#include "data/tables/framework/JsonRead.h"

namespace KV {

void ReadConfig(const nlohmann::json& j, StageBonusRewardVOObject& vo) {
    using json_read::Read;
    Read(j, "Type", vo.Type);
    Read(j, "Value", vo.Value);
    Read(j, "Value2", vo.Value2);
}

} // namespace KV
