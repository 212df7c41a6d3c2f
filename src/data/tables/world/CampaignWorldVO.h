#pragma once
#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <string>
#include <vector>

#include "data/tables/world/WorldVO.h"

namespace KV {

// A world of the challenge mode ("/Campaign.json"), ids from 1001.
struct CampaignWorldVO : WorldVO {
    std::int32_t DefaultStage = 0;
    std::vector<std::int32_t> SoldierMax;
};

void ReadConfig(const nlohmann::json& j, CampaignWorldVO& vo);

} // namespace KV
