#pragma once
#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <string>
#include <vector>

#include "data/tables/framework/AConfigStruct.h"
#include "data/tables/stage/StageBonusRewardVOObject.h"

namespace KV {

// A treasure bonus record of "/StageBonusReward.json".
struct StageBonusRewardVO : AConfigStruct {
    StageBonusRewardVOObject Value;
};

void ReadConfig(const nlohmann::json& j, StageBonusRewardVO& vo);

} // namespace KV
