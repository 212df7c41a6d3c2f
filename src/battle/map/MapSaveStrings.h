#pragma once
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "data/tables/map/DeployAreaItem.h"
#include "data/tables/map/MapUnitItem.h"

namespace KV {

// The map texts a link leaves for the battle: the theme text of the save object and
// the tile ("T"), pre-unit ("U") and deploy-area ("BA") texts of the battle model.
// Each list text is its tag followed by one entry per item, every entry starting
// with "|" and holding its fields separated by ">"; an empty list is the empty text.
struct MapSaveStrings {
    static constexpr const char* TileTag = "T";
    static constexpr const char* PreUnitTag = "U";
    static constexpr const char* DeployAreaTag = "BA";

    struct Theme {
        std::int32_t theme = 0;
        std::int32_t gameTime = 0;
        std::int32_t monsterGroup = 0;
    };
    // A unit tile: the unit and its save value ("props,hp:H,ix:X,iz:Y" as written here).
    struct TileUnit {
        std::int32_t unitId = 0;
        std::string saveValue;
    };

    // "theme|gameTime|monsterGroup".
    static std::string WriteTheme(const Theme& theme);
    // None (and a log line) unless the text is exactly three decimal numbers joined by "|".
    static std::optional<Theme> ReadTheme(const std::string& text);

    // The empty text when the battle has no tiles at all; else "T" and one entry per unit tile.
    static std::string WriteTiles(std::size_t tileCount, const std::vector<TileUnit>& units);
    static std::string TileSaveValue(std::int32_t hp, std::int32_t x, std::int32_t y);
    static std::string WritePreUnits(const std::vector<MapUnitItem>& units);
    static std::string WriteDeployAreas(const std::vector<DeployAreaItem>& areas);

    // The readers skip the tag and take the entries in order; an entry that does not
    // read is left out with a log line. The deploy areas come back with MapGroupID 0.
    static std::vector<TileUnit> ReadTiles(const std::string& text);
    static std::vector<MapUnitItem> ReadPreUnits(const std::string& text);
    static std::vector<DeployAreaItem> ReadDeployAreas(const std::string& text);
};

} // namespace KV
