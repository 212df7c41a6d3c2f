#pragma once
#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <string>
#include <vector>

#include "data/tables/framework/AConfigStruct.h"
#include "data/tables/item/ComponentObj.h"

namespace KV {

// A component of "/Component.json", a part a unit mounts in a battle.
struct ComponentVO : AConfigStruct {
    std::int32_t Name = 0;
    std::int32_t IdentifyType = 0;
    std::int32_t Type = 0;
    std::int32_t Quality = 0;
    std::int32_t Unique = 0;
    std::vector<std::int32_t> Describe;
    std::int32_t Icon = 0;
    std::int32_t MaxCount = 0;
    std::vector<ComponentObj> Effect;
    std::int32_t StarPrice = 0;
};

void ReadConfig(const nlohmann::json& j, ComponentVO& vo);

} // namespace KV
