#pragma once
#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <string>
#include <vector>

namespace KV {

// The bonus of a treasure unit: its kind, base amount and the percent of the
// military permission added.
struct StageBonusRewardVOObject {
    std::int32_t Type = 0;
    std::int32_t Value = 0;
    std::int32_t Value2 = 0;
};

void ReadConfig(const nlohmann::json& j, StageBonusRewardVOObject& vo);

} // namespace KV
