#pragma once
#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <string>
#include <vector>

namespace KV {

// A placed tile of a battlefield package: its grid cell and tile kind.
struct MapTileItem {
    std::int32_t X = 0;
    std::int32_t Y = 0;
    std::int32_t Tile = 0;
};

void ReadConfig(const nlohmann::json& j, MapTileItem& vo);

} // namespace KV
