#pragma once
#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <string>
#include <vector>

#include "data/tables/framework/AConfigStruct.h"
#include "data/tables/item/FunctionObj.h"

namespace KV {

// A run magic at one level ("/Magic.json").
struct MagicVO : AConfigStruct {
    std::int32_t Name = 0;
    std::int32_t Describe = 0;
    std::int32_t Icon = 0;
    std::int32_t Type = 0;
    std::int32_t Kind = 0;
    std::int32_t Level = 0;
    std::int32_t MagicID = 0;
    std::int32_t Mutex = 0;
    std::vector<FunctionObj> Value;

    // The highest level of this magic id in the magic table.
    std::int32_t MaxLevel() const;
};

void ReadConfig(const nlohmann::json& j, MagicVO& vo);

} // namespace KV
