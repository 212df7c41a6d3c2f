/*
 * Declares the stage tree record and its JSON reader; MapVODictionary finds records by WorldID and
 * StageTreeID and adds up Layers as mission counts.
 */
#pragma once
#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <string>
#include <vector>

#include "data/tables/framework/AConfigStruct.h"

namespace KV {

// One stage tree of a world ("/Map.json").
struct MapVO : AConfigStruct {
    std::int32_t WorldID = 0;
    std::int32_t StageTreeID = 0;
    std::int32_t StartNodeNum = 0;
    std::int32_t Layers = 0;
    std::int32_t NodeMin = 0;
    std::int32_t NodeMax = 0;
    std::int32_t Theme = 0;
};

void ReadConfig(const nlohmann::json& j, MapVO& vo);

} // namespace KV
