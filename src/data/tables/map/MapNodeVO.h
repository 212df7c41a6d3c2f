/*
 * Holds one node rule as plain numbers plus a nested unlock permission, and declares the function
 * that reads it from JSON.
 */
#pragma once
#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <string>
#include <vector>

#include "data/tables/framework/AConfigStruct.h"
#include "data/tables/map/UnitUnlockPermission.h"

namespace KV {

// A rule for the nodes of a stage tree ("/MapNode.json").
struct MapNodeVO : AConfigStruct {
    std::int32_t WorldID = 0;
    std::int32_t StageTreeID = 0;
    std::int32_t Order = 0;
    std::int32_t LayerMin = 0;
    std::int32_t LayerMax = 0;
    std::int32_t NumMax = 0;
    std::int32_t FatherNodeNoRepeat = 0;
    std::int32_t Type = 0;
    std::int32_t MonsterGroupLevel = 0;
    std::int32_t Reward = 0;
    std::int32_t BirthArea = 0;
    std::int32_t MapGroup = 0;
    // The type is qualified because the member has the same name, which would otherwise change
    // meaning inside the struct.
    KV::UnitUnlockPermission UnitUnlockPermission;
};

void ReadConfig(const nlohmann::json& j, MapNodeVO& vo);

} // namespace KV
