#pragma once
#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <string>
#include <vector>

#include "data/tables/framework/AConfigStruct.h"

namespace KV {

// One weighted detail group of a drop.
struct DropItem : AConfigStruct {
    std::int32_t GroupID = 0;
    std::int32_t Probability = 0;
};

void ReadConfig(const nlohmann::json& j, DropItem& vo);

} // namespace KV
