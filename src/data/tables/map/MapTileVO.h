#pragma once
#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <string>
#include <vector>

#include "data/tables/framework/AConfigStruct.h"

namespace KV {

// A tile kind of "/MapTile.json", keyed by TileType.
struct MapTileVO : AConfigStruct {
    std::int32_t Name = 0;
    std::int32_t Describe = 0;
    std::int32_t TileType = 0;
    std::int32_t Icon = 0;
    std::int32_t Foundation = 0;
    std::int32_t Unit = 0;
};

void ReadConfig(const nlohmann::json& j, MapTileVO& vo);

} // namespace KV
