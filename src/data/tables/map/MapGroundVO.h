#pragma once
#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <string>
#include <vector>

#include "data/tables/framework/AConfigStruct.h"

namespace KV {

// A ground layout of "/MapGround.json": the ground tile kinds of the grid cells.
struct MapGroundVO : AConfigStruct {
    std::int32_t GroundGroup = 0;
    std::int32_t Probability = 0;
    std::vector<std::int32_t> GroundTile;
};

void ReadConfig(const nlohmann::json& j, MapGroundVO& vo);

} // namespace KV
