/*
 * Pins down the exact texts in which tiles, units, deploy areas and the theme are saved, and reads
 * them back. A list text opens with a tag, separates entries with | and the fields of an entry
 * with >; the theme text has no tag and exactly three numbers. Bad entries are dropped one by one,
 * while a bad theme gives no result.
 */
#include <gtest/gtest.h>

#include "battle/map/MapSaveStrings.h"
#include "engine/core/Log.h"

using namespace KV;

namespace {

TEST(MapSaveStringsTest, WrittenAndReadBack) {
    const std::vector<MapSaveStrings::TileUnit> tiles{{8002, MapSaveStrings::TileSaveValue(120, 7, 8)},
                                                      {8003, MapSaveStrings::TileSaveValue(5, 0, 23)}};
    // The count of 3 is larger than the two units and does not show in the text; it matters only
    // when there are no units, as the next test shows.
    const std::string t = MapSaveStrings::WriteTiles(3, tiles);
    EXPECT_EQ(t, "T|8002>props,hp:120,ix:7,iz:8|8003>props,hp:5,ix:0,iz:23");
    const auto readTiles = MapSaveStrings::ReadTiles(t);
    ASSERT_EQ(readTiles.size(), 2u);
    EXPECT_EQ(readTiles[1].unitId, 8003);
    EXPECT_EQ(readTiles[1].saveValue, "props,hp:5,ix:0,iz:23");

    const std::vector<MapUnitItem> units{{6, 1, 6, 0}, {2, 22, 8, 1}};
    const std::string u = MapSaveStrings::WritePreUnits(units);
    // The tile comes first in the text, though it is the third field of the item: {2, 22, 8, 1}
    // becomes 8>2>22>1.
    EXPECT_EQ(u, "U|6>6>1>0|8>2>22>1");
    const auto readUnits = MapSaveStrings::ReadPreUnits(u);
    ASSERT_EQ(readUnits.size(), 2u);
    EXPECT_EQ(readUnits[1].Tile, 8);
    EXPECT_EQ(readUnits[1].X, 2);
    EXPECT_EQ(readUnits[1].Y, 22);
    EXPECT_EQ(readUnits[1].Point, 1);

    const std::vector<DeployAreaItem> areas{{0, 0, 14, 8, 90}, {1, 2, 3, 4, 0}};
    const std::string ba = MapSaveStrings::WriteDeployAreas(areas);
    EXPECT_EQ(ba, "BA|0>0>14>8|1>2>3>4");  // the map group is not carried
    const auto readAreas = MapSaveStrings::ReadDeployAreas(ba);
    ASSERT_EQ(readAreas.size(), 2u);
    EXPECT_EQ(readAreas[0].Width, 14);
    // The group 90 given above is lost on the way, so a reader gets 0.
    EXPECT_EQ(readAreas[0].MapGroupID, 0);
    EXPECT_EQ(readAreas[1].Length, 4);

    const std::string theme = MapSaveStrings::WriteTheme({2, 90, -101});
    EXPECT_EQ(theme, "2|90|-101");
    const auto readTheme = MapSaveStrings::ReadTheme(theme);
    ASSERT_TRUE(readTheme);
    EXPECT_EQ(readTheme->monsterGroup, -101);
}

TEST(MapSaveStringsTest, EmptyListsAndTheBareTag) {
    EXPECT_EQ(MapSaveStrings::WriteTiles(0, {}), "");
    // A count above zero leaves the bare tag, which keeps "tiles without units" apart from "no
    // tiles", written as an empty text. Both read back as an empty list.
    EXPECT_EQ(MapSaveStrings::WriteTiles(2, {}), "T");  // tiles, none a unit
    EXPECT_EQ(MapSaveStrings::WritePreUnits({}), "");
    EXPECT_EQ(MapSaveStrings::WriteDeployAreas({}), "");
    EXPECT_TRUE(MapSaveStrings::ReadTiles("").empty());
    EXPECT_TRUE(MapSaveStrings::ReadTiles("T").empty());
    EXPECT_TRUE(MapSaveStrings::ReadPreUnits("").empty());
    EXPECT_TRUE(MapSaveStrings::ReadDeployAreas("").empty());
}

TEST(MapSaveStringsTest, BrokenTextsAreSkippedWithALogLine) {
    engine::log::Capture log;
    EXPECT_FALSE(MapSaveStrings::ReadTheme(""));
    EXPECT_FALSE(MapSaveStrings::ReadTheme("1|2"));
    EXPECT_FALSE(MapSaveStrings::ReadTheme("1|2|3|4"));
    EXPECT_FALSE(MapSaveStrings::ReadTheme("1|two|3"));
    EXPECT_TRUE(MapSaveStrings::ReadDeployAreas("U|1>2>3>4").empty());  // another text's tag
    // The first entry lacks a field and the second has a letter for a number. Neither stops the
    // reading, so the third still arrives.
    const auto units = MapSaveStrings::ReadPreUnits("U|6>6>1|7>x>1>0|8>2>22>1");
    ASSERT_EQ(units.size(), 1u);
    EXPECT_EQ(units[0].Tile, 8);
    EXPECT_EQ(MapSaveStrings::ReadTiles("T|>props|9>props,hp:1,ix:0,iz:0").size(), 1u);
    // At least three lines: two for the unit entries and one for the tile entry without an id.
    EXPECT_GE(log.Count("skipped"), 3);
}

} // namespace
