#pragma once
#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "data/tables/framework/AConfigStruct.h"

namespace KV {

// A world of the normal campaign ("/World.json"); ID is the world id, 1 to the number
// of worlds.
struct WorldVO : AConfigStruct {
    std::int32_t Name = 0;
    std::int32_t Coin = 0;
    std::int32_t Icon = 0;
    std::int32_t MaxLevel = 0;
    std::int32_t MaxHeroLv = 0;
    std::string Music;
    std::int32_t Exp = 0;
    std::int32_t ClearExp = 0;
    std::int32_t UnitCombineDropID = 0;
    std::int32_t MilitaryPermission = 0;
    std::vector<std::int32_t> InitStar;
    std::vector<std::int32_t> HPLevel;
    std::vector<std::int32_t> Magics;
    std::vector<std::int32_t> Comps;
    std::int32_t Coin2 = 0;

    // The battle stars a normal run of this world starts with: the first InitStar value
    // plus the second one's percentage of the permissions (single precision, truncated
    // toward zero); none without both values.
    std::optional<std::int32_t> StartStars() const;
};

void ReadConfig(const nlohmann::json& j, WorldVO& vo);

} // namespace KV
