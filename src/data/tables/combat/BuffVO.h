#pragma once
#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <string>
#include <vector>

#include "data/tables/combat/BuffObj.h"
#include "data/tables/framework/AConfigStruct.h"

namespace KV {

// A buff record of "/Buff.json".
struct BuffVO : AConfigStruct {
    std::int32_t Type = 0;
    std::int32_t CoexistNum = 0;
    std::int32_t Tag = 0;
    std::int32_t MaxStack = 0;
    BuffObj Value;
    std::int32_t Time = 0;
    std::vector<std::int32_t> Trigger;
    std::vector<std::int32_t> Effect;

    // A copy that belongs to the caller.
    BuffVO Clone() const { return *this; }
};

void ReadConfig(const nlohmann::json& j, BuffVO& vo);

} // namespace KV
