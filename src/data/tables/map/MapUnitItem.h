#pragma once
#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <string>
#include <vector>

namespace KV {

// A pre-placed unit of a battlefield package: its grid cell, tile kind and birth
// point number.
struct MapUnitItem {
    std::int32_t X = 0;
    std::int32_t Y = 0;
    std::int32_t Tile = 0;
    std::int32_t Point = 0;
};

void ReadConfig(const nlohmann::json& j, MapUnitItem& vo);

} // namespace KV
