#pragma once
#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <string>
#include <vector>

#include "data/tables/framework/AConfigStruct.h"

namespace KV {

// A reward slot entry of "/StageReward.json": node and battle rewards and the
// in-run shop's entries.
struct StageRewardVO : AConfigStruct {
    std::int32_t RewardGroup = 0;
    std::int32_t Type = 0;
    std::int32_t Slot = 0;
    std::int32_t Probability = 0;
    std::int32_t DropID = 0;
    std::int32_t Price = 0;
    std::int32_t Icon = 0;
    std::int32_t RewardNum = 0;
};

void ReadConfig(const nlohmann::json& j, StageRewardVO& vo);

} // namespace KV
