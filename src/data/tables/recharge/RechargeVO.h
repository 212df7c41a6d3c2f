#pragma once
#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <string>
#include <vector>

#include "data/tables/framework/AConfigStruct.h"

namespace KV {

// An offer record of "/Recharge.json" for the worlds from World on.
struct RechargeVO : AConfigStruct {
    std::int32_t RechargeID = 0;
    std::vector<std::int32_t> CostType;
    std::int32_t World = 0;
    std::int32_t Type = 0;
    std::int32_t Order = 0;
    std::int32_t Icon = 0;
    std::int32_t Name = 0;
    std::vector<std::int32_t> Amount;
    std::vector<float> Price;
    std::vector<std::int32_t> Preferential;
};

void ReadConfig(const nlohmann::json& j, RechargeVO& vo);

} // namespace KV
