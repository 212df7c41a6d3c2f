#pragma once
#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <string>
#include <vector>

#include "data/tables/framework/AConfigStruct.h"

namespace KV {

// Which attribute sets apply at a world, stage tree and stage
// ("/MonsterAttributeConfig.json").
struct MonsterAttributeConfig : AConfigStruct {
    std::int32_t World = 0;
    std::int32_t StageTree = 0;
    std::int32_t Stage = 0;
    std::vector<std::int32_t> MonsterAttributeIds;
};

void ReadConfig(const nlohmann::json& j, MonsterAttributeConfig& vo);

} // namespace KV
