#pragma once
#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <string>
#include <vector>

#include "data/tables/framework/AConfigStruct.h"

namespace KV {

// A wave composition of "/MonsterGroup.json": up to three monster lists and how
// many monsters to take from each.
struct MonsterGroupVO : AConfigStruct {
    std::int32_t GroupID = 0;
    std::int32_t MonsterGroupLevel = 0;
    std::int32_t Probability = 0;
    std::int32_t MonsterNum = 0;
    std::int32_t PointNum = 0;
    std::int32_t Monster = 0;
    std::int32_t Num = 0;
    std::int32_t Level = 0;
    std::int32_t Monster2 = 0;
    std::int32_t Num2 = 0;
    std::int32_t Level2 = 0;
    std::int32_t Monster3 = 0;
    std::int32_t Num3 = 0;
    std::int32_t Level3 = 0;
};

void ReadConfig(const nlohmann::json& j, MonsterGroupVO& vo);

} // namespace KV
