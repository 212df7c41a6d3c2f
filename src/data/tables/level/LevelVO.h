/*
 * Holds one level of a level group and declares its JSON reader.
 */
#pragma once
#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <string>
#include <vector>

#include "data/tables/framework/AConfigStruct.h"
#include "data/tables/level/BuffGroup.h"

namespace KV {

// A level step of "/Level.json".
struct LevelVO : AConfigStruct {
    std::int32_t LevelGroup = 0;
    std::int32_t Level = 0;
    std::int32_t CardType = 0;
    std::int32_t Card = 0;
    std::int32_t Coin = 0;
    std::int32_t StarLv = 0;
    // Pairs with Value by index: the attribute at AttributeID[1] gets Value[1].
    std::vector<std::int32_t> AttributeID;
    // Running totals as read; after LevelVODictionary::ToSteps, the difference from the preceding
    // ID's row if that is in the same group.
    std::vector<std::int32_t> Value;
    std::vector<BuffGroup> Function;
    std::vector<std::int32_t> DecomposeTypes;
    std::vector<std::int32_t> DecomposeValues;
};

void ReadConfig(const nlohmann::json& j, LevelVO& vo);

} // namespace KV
