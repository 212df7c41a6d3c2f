#pragma once
#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <string>
#include <vector>

#include "data/tables/framework/AConfigStruct.h"

namespace KV {

// A progress reward for reaching a stage ("/StageReachReward.json"; ids 1, 2, 3, ...
// in claiming order).
struct StageReachVO : AConfigStruct {
    std::int32_t World = 0;
    std::int32_t Stage = 0;
    std::int32_t Describe = 0;
    std::vector<std::int32_t> DropID;
};

void ReadConfig(const nlohmann::json& j, StageReachVO& vo);

} // namespace KV
