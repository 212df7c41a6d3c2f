/*
 * Declares the stage record, which adds a world and level, the monsters and a drop to the base
 * struct.
 */
#pragma once
#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <string>
#include <vector>

#include "data/tables/framework/AConfigStruct.h"
#include "data/tables/stage/StageObj.h"

namespace KV {

// A stage record of "/Stage.json".
struct StageVO : AConfigStruct {
    // MapID and Level together are what GetStageByMapIdAndLevel searches for; ID plays no part
    // there.
    std::int32_t MapID = 0;
    std::int32_t Level = 0;
    std::int32_t MonsterGroup = 0;
    std::vector<StageObj> MonsterAttribute;
    std::int32_t DropID = 0;
};

void ReadConfig(const nlohmann::json& j, StageVO& vo);

} // namespace KV
