#pragma once
#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <string>
#include <vector>

#include "data/tables/framework/AConfigStruct.h"

namespace KV {

// A progression entry of a unit ("/LevelUp.json"): where it is listed and how it
// unlocks.
struct LevelUpVO : AConfigStruct {
    std::int32_t Tab = 0;
    std::int32_t Type = 0;
    std::int32_t Quality = 0;
    std::int32_t Value = 0;
    std::int32_t UnLockType = 0;
    std::int32_t UnLockValue = 0;
    std::int32_t Order = 0;
    std::int32_t IfLevelUp = 0;
};

void ReadConfig(const nlohmann::json& j, LevelUpVO& vo);

} // namespace KV
