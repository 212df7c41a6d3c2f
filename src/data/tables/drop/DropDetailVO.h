#pragma once
#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <string>
#include <vector>

#include "data/tables/framework/AConfigStruct.h"

namespace KV {

// A possible outcome of a detail group ("/DropDetail.json").
struct DropDetailVO : AConfigStruct {
    std::int32_t GroupID = 0;
    std::int32_t Probability = 0;
    std::int32_t RewardType = 0;
    std::int32_t RewardValue = 0;
    std::int32_t RewardValue2 = 0;
    std::vector<std::int32_t> UnlockUnit;
};

void ReadConfig(const nlohmann::json& j, DropDetailVO& vo);

} // namespace KV
