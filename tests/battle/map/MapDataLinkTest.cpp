/*
 * Checks how MapData links a battle map: drawn from a package, or restored from what an earlier
 * link wrote into the save. The save's MapGroup chooses the way. 0 takes the package of MapNodeID
 * and a positive group draws one, after which the value is negative and the next link restores. A
 * link normally answers some frames later through its callback, so a newer link can overtake it.
 * Release drops the layout and the ground but leaves the save, which is what the restoring tests
 * build on.
 */
#include <gtest/gtest.h>

#include <iterator>
#include <string>

#include <fmt/format.h>

#include "battle/map/MapFixture.h"
#include "engine/core/Log.h"

using namespace KV;

namespace {

class MapDataLinkTest : public testing_support::MapTest {};

TEST_F(MapDataLinkTest, NewMapFromItsPackageThenRestoredFromTheSave) {
    host->save.MapGroup = 0;
    host->save.MapNodeID = 1;
    ASSERT_EQ(Link(), true);

    MapData& m = map();
    EXPECT_EQ(host->save.MapGroup, -1);
    EXPECT_EQ(host->save.MapGroupVoID, 1);
    EXPECT_TRUE(m.Choice().CurMapMonsterGroup == 101 || m.Choice().CurMapMonsterGroup == 102);
    // The group is drawn from two, so the expected text is put together from the one chosen. Its
    // order is theme, game time, monster group.
    EXPECT_EQ(host->save.MapTheme, fmt::format("2|90|{}", m.Choice().CurMapMonsterGroup));
    EXPECT_EQ(m.Choice().CurMapTheme, 2);
    EXPECT_EQ(m.Choice().CurMagGameTime, 90);
    // A fresh map: the battle draws a new monster plan for it.
    EXPECT_TRUE(m.Choice().CurMapIsFirstLoad);

    // Ground: 18 entries a row, the last four of each row beyond the grid.
    ASSERT_TRUE(m.Ground().Base_Ground);
    EXPECT_EQ((*m.Ground().Base_Ground)(13, 0), 13);
    EXPECT_EQ((*m.Ground().Base_Ground)(0, 1), 18);
    EXPECT_EQ((*m.Ground().Base_Ground)(1, 1), 19);
    // Cell (x, y) takes entry 18 y + x, so this one would be entry 20; it holds 0.
    EXPECT_EQ((*m.Ground().Base_Ground)(2, 1), 0);

    // The piece with a plus unit, a plain piece, a second piece on its cell refused,
    // and a unit tile that only goes into the tile text.
    ASSERT_TRUE(m.Layout().CurViewMap);
    // A copy, because Release drops the grid and the restored one is compared with this.
    const IntGrid view = *m.Layout().CurViewMap;
    // The view holds the look of a piece, while the list keeps its type: type 30 at (4, 6) shows
    // as 3.
    EXPECT_EQ(view(4, 6), 3);
    EXPECT_EQ(view(2, 3), 5);
    EXPECT_EQ(view(7, 8), 1);
    ASSERT_EQ(m.Layout().CurEvaList.size(), 2u);
    EXPECT_EQ(m.Layout().CurEvaList[0]->Key, glm::ivec2(4, 6));
    EXPECT_EQ(m.Layout().CurEvaList[0]->Value, 30);
    // The refused piece still keeps its plus unit.
    ASSERT_EQ(m.Layout().CurEvaPlusUnits.size(), 2u);
    // The units are keyed by the piece object itself, so this is the same pointer as in the list.
    EXPECT_EQ(m.Layout().CurEvaPlusUnits.begin()->first, m.Layout().CurEvaList[0]);
    EXPECT_EQ(m.Layout().CurEvaPlusUnits.begin()->second, 8001);
    EXPECT_EQ(std::next(m.Layout().CurEvaPlusUnits.begin())->first->Value, 4);
    EXPECT_EQ(std::next(m.Layout().CurEvaPlusUnits.begin())->second, 20002);

    EXPECT_EQ(host->tileList, "T|8002>props,hp:120,ix:7,iz:8");
    EXPECT_EQ(host->preUnits, "U|6>6>1>0|6>2>22>1");
    EXPECT_EQ(host->deployArea, "BA|0>0>14>8");
    EXPECT_TRUE(host->linked);

    // Linked already: only the answer.
    host->linked = false;
    bool again = false;
    // No frame is run before the answer is read: a linked map answers within the call and tells
    // the host again.
    m.Link([&again](bool ok) { again = ok; });
    EXPECT_TRUE(again);
    EXPECT_TRUE(host->linked);

    m.Release();
    EXPECT_FALSE(host->linked);
    EXPECT_FALSE(m.Layout().CurViewMap);
    EXPECT_FALSE(m.Ground().Base_Ground);
    // Release is not relied on to clear these. They are set to wrong values so that the checks
    // below prove the restoring link wrote them.
    m.Choice().CurMapTheme = m.Choice().CurMagGameTime = m.Choice().CurMapMonsterGroup = 0;
    m.Choice().CurMapIsFirstLoad = true;
    const std::string theme = host->save.MapTheme;

    ASSERT_EQ(Link(), true);
    EXPECT_EQ(host->save.MapGroup, -1);
    EXPECT_EQ(host->save.MapTheme, theme);
    // The monster group must come from the save; a new draw could give the other one.
    EXPECT_EQ(fmt::format("{}|{}|{}", m.Choice().CurMapTheme, m.Choice().CurMagGameTime, m.Choice().CurMapMonsterGroup), theme);
    EXPECT_FALSE(m.Choice().CurMapIsFirstLoad);
    EXPECT_EQ(*m.Layout().CurViewMap, view);
    EXPECT_EQ((*m.Ground().Base_Ground)(1, 1), 19);
    EXPECT_EQ(host->tileList, "T|8002>props,hp:120,ix:7,iz:8");
}

TEST_F(MapDataLinkTest, DrawnFromAGroupWithoutTilesOrGround) {
    host->save.MapGroup = 8;
    host->save.MapGroupVoID = 1;  // an earlier map's ground
    ASSERT_EQ(Link(), true);
    MapData& m = map();
    EXPECT_EQ(host->save.MapGroup, -8);
    EXPECT_EQ(host->save.MapNodeID, 2);
    // The ground id of the earlier map must not stay in the save, or restoring would look for that
    // ground.
    EXPECT_EQ(host->save.MapGroupVoID, -1);
    EXPECT_EQ(host->tileList, "");
    EXPECT_EQ(host->preUnits, "");
    EXPECT_EQ(host->deployArea, "BA|1>2>3>4");
    EXPECT_EQ(*m.Layout().CurViewMap, *m.Layout().Base_Map);
    EXPECT_TRUE(m.Layout().CurEvaList.empty());
    // No ground record: cell (x, y) takes 18 y + x up to 335.
    EXPECT_EQ((*m.Ground().Base_Ground)(5, 18), 329);
    // 18 * 18 + 13 = 337 lies beyond 335, so the cell stays 0. The next one is 18 * 17 + 13 = 319.
    EXPECT_EQ((*m.Ground().Base_Ground)(13, 18), 0);
    EXPECT_EQ((*m.Ground().Base_Ground)(13, 17), 319);

    // Restored, it takes the default ground again.
    m.Release();
    ASSERT_EQ(Link(), true);
    EXPECT_EQ((*m.Ground().Base_Ground)(5, 18), 329);
}

TEST_F(MapDataLinkTest, AReplacementAreaRefillsTheOpenDeployAreas) {
    host->save.MapGroup = 9;
    ASSERT_EQ(Link(), true);
    const IntGrid& view = *map().Layout().CurViewMap;
    // From the replacement: the tiles inside the open area x 2..5, y 3..4.
    EXPECT_EQ(view(2, 3), 2);
    EXPECT_EQ(view(5, 4), 3);
    EXPECT_EQ(view(6, 4), 1);
    // From the package: only the tiles outside that area.
    EXPECT_EQ(view(3, 3), 1);
    EXPECT_EQ(view(8, 12), 5);
    EXPECT_EQ(host->tileList, "T");  // tiles, none of them a unit
    // Each area reads x, y, width, height: 2>3>4>2 covers x 2..5 and y 3..4. The second covers
    // rows 10..13, and the package's piece at (8, 12) inside it was kept.
    EXPECT_EQ(host->deployArea, "BA|2>3>4>2|0>10>14>4");
}

TEST_F(MapDataLinkTest, ALinkThatCannotCompleteAnswersFalse) {
    struct Case {
        const char* what;
        std::int32_t mapGroup;
        std::int32_t mapGroupAfter;
    };
    // The sign shows how far a link got: groups 10 to 12 are turned negative although the link
    // fails later, while 66 finds no package and is left as it was.
    const Case cases[] = {
        {"unknown tile type", 10, -10},
        {"replacement group without package", 11, -11},
        {"package without monster group", 12, -12},
        {"map group without package", 66, 66},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new capture for each case, so that the line found below was logged by this case.
        engine::log::Capture log;
        map().Release();
        host->save.MapGroup = c.mapGroup;
        EXPECT_EQ(Link(), false);
        EXPECT_FALSE(map().Layout().CurViewMap);
        EXPECT_FALSE(host->linked);
        EXPECT_EQ(host->save.MapGroup, c.mapGroupAfter);
        EXPECT_TRUE(log.Contains("the map cannot be linked"));
    }
    {
        SCOPED_TRACE("saved ground missing");
        host->save.MapGroup = -1;
        // Readable as a theme, so it is the missing ground 42 that makes the restoring link fail.
        host->save.MapTheme = "1|2|3";
        host->save.MapGroupVoID = 42;
        EXPECT_EQ(Link(), false);
        EXPECT_EQ(host->save.MapGroup, -1);
    }
    {
        SCOPED_TRACE("no run");
        host->hasSave = false;
        EXPECT_EQ(Link(), false);
    }
}

TEST_F(MapDataLinkTest, OnlyTheNewestOfTwoLinksInFlightSetsTheMap) {
    struct Case {
        const char* what;
        std::int32_t firstGroup;
        std::int32_t secondGroup;
        bool secondLinks;
        std::size_t pieces;
    };
    const Case cases[] = {
        {"an older failing link leaves the newer map alone", 10, 7, true, 2},
        {"an older good link does not add its pieces", 7, 7, true, 2},
        {"an older good link does not save over a newer failure", 7, 12, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        map().Release();
        // A list rather than a single value, so that a second answer from the older link would
        // show.
        std::vector<bool> answers;
        host->save.MapGroup = c.firstGroup;
        map().Link([&answers](bool ok) { answers.push_back(ok); });
        host->save.MapGroup = c.secondGroup;
        const std::int32_t themeBefore = map().Choice().CurMapTheme;
        std::optional<bool> second;
        map().Link([&second](bool ok) { second = ok; });
        // Both links are under way before the first frame runs here, and these frames let both
        // come to their end.
        Frames(8);
        EXPECT_EQ(answers, std::vector<bool>{false}) << "the older link ends, once";
        ASSERT_TRUE(second.has_value());
        EXPECT_EQ(*second, c.secondLinks);
        EXPECT_EQ(host->linked, c.secondLinks);
        EXPECT_EQ(map().Layout().CurViewMap.has_value(), c.secondLinks);
        // Had the older link added its pieces as well, there would be more than 2.
        EXPECT_EQ(map().Layout().CurEvaList.size(), c.pieces);
        if (!c.secondLinks) {
            EXPECT_EQ(map().Choice().CurMapTheme, themeBefore) << "the older package set nothing";
        }
    }
}

TEST_F(MapDataLinkTest, CreatingMapDataStartsFromAnEmptyPieceList) {
    MapData& m = map();
    host->save.MapGroup = 8;  // an empty map: the tile kinds are known from then on
    ASSERT_EQ(Link(), true);
    const std::vector<MapTileItem> tiles{{4, 6, 30}, {7, 8, 1}};
    m.Layout().CreateMapData(m.Tiles(), tiles);
    // The same tiles once more: without a fresh start the list would grow past 2. Only type 30
    // brings a plus unit, hence the single entry.
    m.Layout().CreateMapData(m.Tiles(), tiles);
    EXPECT_EQ(m.Layout().CurEvaList.size(), 2u);
    EXPECT_EQ(m.Layout().CurEvaPlusUnits.size(), 1u);
}

TEST_F(MapDataLinkTest, AnUnreadableSavedThemeTakesThePackageAgain) {
    engine::log::Capture log;
    host->save.MapGroup = -1;
    host->save.MapNodeID = 2;
    // Two fields, one of them no number. The negative group asks for a restore, but the link falls
    // back to the package of node 2 and writes the theme anew.
    host->save.MapTheme = "3|x";
    EXPECT_EQ(Link(), true);
    EXPECT_EQ(host->save.MapTheme, "3|0|103");
    EXPECT_EQ(host->save.MapGroup, -1);
    EXPECT_TRUE(log.Contains("is not \"theme|gameTime|monsterGroup\""));
}

TEST_F(MapDataLinkTest, MarkingOnePiece) {
    host->save.MapGroup = 8;  // an empty map: the tile kinds are known from then on
    ASSERT_EQ(Link(), true);
    MapData& m = map();
    // 1 stands for free ground, the value a cell must hold to take a piece.
    IntGrid grid(MapData::row, MapData::col, 1);
    EXPECT_TRUE(m.Tiles()._InitEvaObj(grid, 1, 1, 1, false));
    EXPECT_EQ(grid(1, 1), 9999);
    // The last argument decides what type 1 leaves behind: 9999 without it, plain ground with it.
    EXPECT_TRUE(m.Tiles()._InitEvaObj(grid, 2, 1, 1, true));
    EXPECT_EQ(grid(2, 1), 1);
    EXPECT_TRUE(m.Tiles()._InitEvaObj(grid, 3, 1, 30, false));
    // The look of type 30 is written, not the type. The cell is no longer 1, so the next piece on
    // it is refused.
    EXPECT_EQ(grid(3, 1), 3);
    EXPECT_FALSE(m.Tiles()._InitEvaObj(grid, 3, 1, 4, false));  // taken
    // x runs 0..13, so 14 is the first column outside. A refusal returns false instead of reaching
    // past the grid.
    EXPECT_FALSE(m.Tiles()._InitEvaObj(grid, 14, 0, 4, false));
    EXPECT_FALSE(m.Tiles()._InitEvaObj(grid, 0, -1, 4, false));
    EXPECT_FALSE(m.Tiles()._InitEvaObj(grid, 5, 5, 77, false));  // no such tile type
    EXPECT_EQ(grid(5, 5), 1);
}

} // namespace
