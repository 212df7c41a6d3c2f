/*
 * Holds the plain values of one condition, which start at zero or empty so that a default record
 * can stand for an unknown id.
 */
#pragma once
#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <string>
#include <vector>

#include "data/tables/framework/AConfigStruct.h"

namespace KV {

// A condition skills test ("/Condition.json").
struct ConditionVO : AConfigStruct {
    std::int32_t Type = 0;
    std::int32_t Value1 = 0;
    std::int32_t Value2 = 0;
    std::vector<std::int32_t> Matching;
    std::int32_t Target = 0;
};

void ReadConfig(const nlohmann::json& j, ConditionVO& vo);

} // namespace KV
