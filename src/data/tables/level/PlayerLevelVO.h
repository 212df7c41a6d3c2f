#pragma once
#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <string>
#include <vector>

#include "data/tables/framework/AConfigStruct.h"

namespace KV {

// The experience needed to pass a player level ("/PlayerLV.json").
struct PlayerLevelVO : AConfigStruct {
    std::int32_t Level = 0;
    std::int32_t LevelUpExp = 0;
};

void ReadConfig(const nlohmann::json& j, PlayerLevelVO& vo);

} // namespace KV
