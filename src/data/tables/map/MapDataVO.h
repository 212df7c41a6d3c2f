/*
 * Holds one battlefield package with the tiles, units and areas it is built from, and declares its
 * JSON reader.
 */
#pragma once
#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <string>
#include <vector>

#include "data/tables/framework/AConfigStruct.h"
#include "data/tables/map/DeployAreaItem.h"
#include "data/tables/map/MapTileItem.h"
#include "data/tables/map/MapUnitItem.h"

namespace KV {

// A battlefield package of "/MapPackage.json".
struct MapDataVO : AConfigStruct {
    // A DeployAreaItem whose MapGroupID equals this can have its content replaced by this package.
    std::int32_t MapGroup = 0;
    std::int32_t Probability = 0;
    std::int32_t Theme = 0;
    std::int32_t GroundGroup = 0;
    std::int32_t GameTime = 0;
    std::vector<MapTileItem> MapTile;
    std::vector<MapUnitItem> MapUnit;
    std::vector<DeployAreaItem> BirthArea;
    std::vector<std::int32_t> MonsterGroup;
};

void ReadConfig(const nlohmann::json& j, MapDataVO& vo);

} // namespace KV
