/*
 * Checks how the map finds ways across its cells, and how it keeps, smooths and saves what lies on
 * them. The path tests mostly go through the Test helper, which hands a cell grid and a set of
 * plus units to the path side; that fills newWeightMap and the type 2 battle grid, and the queries
 * that follow read this left-over state. A query therefore answers for the last map tested, unless
 * the test lays out its own weights. The final test links a map through the fake host and follows
 * its rows into the store.
 */
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

#include "battle/map/LocationExtension.h"
#include "battle/map/MapFixture.h"
#include "engine/core/Log.h"

using namespace KV;

namespace {

class MapDataPathTest : public testing_support::MapTest {
protected:
    // A free map with a wall across row `wallRow` except the columns of `gaps`.
    static IntGrid Walled(int wallRow, std::initializer_list<int> gaps, std::int32_t wall = -1) {
        IntGrid grid(MapData::row, MapData::col, 1);
        for (int x = 0; x < MapData::row; ++x) grid(x, wallRow) = wall;
        for (int x : gaps) grid(x, wallRow) = 1;
        return grid;
    }
    // The answer speaks only of ways between the two fixed test points, so a wall counts when it
    // lies between them.
    bool Test(IntGrid grid, const EvaPlusMap& plus = {}) {
        return map().Paths().TestPathAvailable(grid, plus, 1, map().Paths().startTestPoint, map().Paths().endTestPoint);
    }
};

TEST_F(MapDataPathTest, PathTestOverWallsAndGaps) {
    struct Case {
        const char* what;
        IntGrid grid;
        bool passes;
    };
    // The type 2 walker fills 2 x 2 cells counted up from its own column. With a gap at 7 alone it
    // touches the wall whether it stands at 6 or 7, while a gap at 7 and 8 lets it stand at 7.
    // Gaps at 3 and 8 do not add up because they are not neighbours. At the edge, columns 12 and
    // 13 just fit, 12 being the last column it can stand in.
    const Case cases[] = {
        {"empty map", IntGrid(MapData::row, MapData::col, 1), true},
        {"full wall of covered cells", Walled(10, {}), false},
        {"full wall of anchors", Walled(10, {}, 3), false},
        {"a one-column gap", Walled(10, {7}), false},
        {"a two-column gap", Walled(10, {7, 8}), true},
        {"a gap of two split columns", Walled(10, {3, 8}), false},
        {"a wall of eraser cells is free", Walled(10, {}, MapData::EraserCell), true},
        {"the last two columns", Walled(10, {12, 13}), true},
        {"the last column alone", Walled(10, {13}), false},
        {"a wall in the top row", Walled(23, {}), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(Test(c.grid), c.passes);
    }
    // On the empty map the walker goes straight up column 5.
    ASSERT_TRUE(Test(IntGrid(MapData::row, MapData::col, 1)));
    // This searches the grid left by the test run just above, so that run has to come first.
    const auto path = map().Paths().GetOriginalPath(2, map().Paths().startTestPoint, map().Paths().endTestPoint);
    ASSERT_TRUE(path);
    EXPECT_EQ(path->size(), 28u);
    EXPECT_EQ(path->front(), map().Paths().endTestPoint);  // from the goal back to the start
    for (const Location& at : *path) EXPECT_EQ(at.x, 5);
    // One less than the 14 x 34 weight map each way: a 2 x 2 block anchored in the last column or
    // row would hang over the edge.
    EXPECT_EQ(map().Paths().battleGrid02->width, 13);
    EXPECT_EQ(map().Paths().battleGrid02->height, 33);
}

TEST_F(MapDataPathTest, PathBlockingPlusUnits) {
    EvaPlusMap plus;
    // A blocking unit closes 2 x 2 cells from its anchor, and weight rows run five ahead of map
    // rows. Anchor (4, 10) therefore closes columns 4 and 5 in weight rows 15 and 16.
    plus.insert_or_assign(MakeEvaPair(4, 10, 31), MapData::PathBlockingPlusUnit);
    // Unit 8001 does not block, so its weight cell, row 3 + 5 = 8, keeps the plain weight 1.
    plus.insert_or_assign(MakeEvaPair(9, 3, 30), 8001);
    plus.insert_or_assign(MakeEvaPair(13, 20, 31), MapData::PathBlockingPlusUnit);  // reaches past the map
    EXPECT_TRUE(Test(IntGrid(MapData::row, MapData::col, 1), plus));
    const IntGrid& w = *map().Paths().newWeightMap;
    ASSERT_EQ(w.Length(1), 34);
    for (int x : {4, 5})
        for (int y : {15, 16}) EXPECT_EQ(w(x, y), MapData::WallWeight) << x << "," << y;
    EXPECT_EQ(w(6, 15), 1);
    EXPECT_EQ(w(9, 8), 1);
    // Anchor (13, 20) would also need column 14, which does not exist; only the half inside the
    // map is written, in rows 25 and 26.
    EXPECT_EQ(w(13, 25), MapData::WallWeight);
    EXPECT_EQ(w(13, 26), MapData::WallWeight);

    // The unit closes the only gap of a wall.
    EXPECT_TRUE(Test(Walled(10, {4, 5})));
    // The same wall passes without the unit and fails with it, since the unit's block sits exactly
    // on columns 4 and 5 of row 10.
    EXPECT_FALSE(Test(Walled(10, {4, 5}), plus));
}

TEST_F(MapDataPathTest, PathQueries) {
    MapData& m = map();
    EXPECT_FALSE(m.Paths().GetOriginalPath(2, {0, 0}, {1, 1}));  // no grid yet
    // A test run that finds no way still leaves its grid behind, and the type 2 queries below
    // search it. Types 1 and 3 get no answer from it.
    ASSERT_FALSE(Test(Walled(10, {})));
    EXPECT_FALSE(m.Paths().GetOriginalPath(3, {0, 0}, {1, 1}));
    EXPECT_FALSE(m.Paths().GetOriginalPath(1, {0, 0}, {1, 1}));
    // Start and goal being the same cell is a path of one location, not a missing one.
    EXPECT_EQ(m.Paths().GetOriginalPath(2, {3, 3}, {3, 3})->size(), 1u);
    EXPECT_FALSE(m.Paths().GetOriginalPath(2, m.Paths().startTestPoint, m.Paths().endTestPoint));
    EXPECT_TRUE(m.Paths().GetPath(2, m.Paths().startTestPoint, m.Paths().endTestPoint).empty());  // unreachable: no path

    // A detour through a gap at columns 10-11 simplifies to straight runs of free cells.
    ASSERT_TRUE(Test(Walled(10, {10, 11})));
    // GetPath runs from start to goal, the opposite order to GetOriginalPath. At least three
    // points are needed because columns 10 and 11 lie off the straight line up column 5.
    const auto simple = m.Paths().GetPath(2, m.Paths().startTestPoint, m.Paths().endTestPoint);
    ASSERT_GE(simple.size(), 3u);
    EXPECT_EQ(simple.front(), m.Paths().startTestPoint);
    EXPECT_EQ(simple.back(), m.Paths().endTestPoint);
    // Each pair of neighbouring points must be joined by a straight way for the same 2 x 2 walker;
    // otherwise the simplification would have cut a corner through the wall.
    for (std::size_t i = 1; i < simple.size(); ++i)
        EXPECT_TRUE(m.Paths().IsReachDirective(2, simple[i - 1], simple[i], 1)) << i;

    ASSERT_TRUE(Test(IntGrid(MapData::row, MapData::col, 1)));
    // With nothing in the way, the 28 cells of the full path shrink to its two ends.
    EXPECT_EQ(m.Paths().GetPath(2, m.Paths().startTestPoint, m.Paths().endTestPoint),
              (std::vector<Location>{m.Paths().startTestPoint, m.Paths().endTestPoint}));
}

TEST_F(MapDataPathTest, WeightsAndStraightWays) {
    MapData& m = map();
    m.Paths().newWeightMap = IntGrid(14, 34, 1);
    IntGrid& w = *m.Paths().newWeightMap;
    // The walls stand on both ends of the way, just beyond them, and above and below its middle.
    // None is in columns 3 to 5 of row 4, the cells the way reads.
    w(2, 4) = w(6, 4) = w(1, 4) = w(7, 4) = w(4, 5) = w(4, 3) = MapData::WallWeight;
    // A horizontal way reads the cells strictly between its ends only.
    EXPECT_TRUE(m.Paths().IsReachDirective(1, {2, 4}, {6, 4}, 1));
    EXPECT_TRUE(m.Paths().IsReachDirective(1, {6, 4}, {2, 4}, 1));
    w(4, 4) = MapData::WallWeight;
    EXPECT_FALSE(m.Paths().IsReachDirective(1, {2, 4}, {6, 4}, 1));
    // Slanted ways along either axis.
    m.Paths().newWeightMap = IntGrid(14, 34, 1);
    EXPECT_TRUE(m.Paths().IsReachDirective(1, {0, 0}, {6, 2}, 1));
    EXPECT_TRUE(m.Paths().IsReachDirective(1, {1, 9}, {3, 1}, 1));
    (*m.Paths().newWeightMap)(3, 1) = MapData::WallWeight;
    // The way from (0, 0) to (6, 2) climbs one row in three columns, so at x = 3 it passes through
    // y = 1, the cell just walled.
    EXPECT_FALSE(m.Paths().IsReachDirective(1, {0, 0}, {6, 2}, 1));

    // The arguments are x, the two x ends, then the two y ends. Equal x ends make a vertical line
    // with no single y, which gives -1.
    EXPECT_EQ(PathGrids::GetYFromX(5, 2, 2, 0, 9), -1);
    // Half way from x = 1 to 5 is also half way from y = 1 to 9: 1 + 8 * 2 / 4 = 5.
    EXPECT_EQ(PathGrids::GetYFromX(3, 1, 5, 1, 9), 5);
    EXPECT_EQ(PathGrids::GetXFromY(5, 1, 9, 2, 2), -1);
    EXPECT_EQ(PathGrids::GetXFromY(3, 1, 9, 1, 5), 5);

    (*m.Paths().newWeightMap)(8, 8) = 7;
    EXPECT_EQ(m.Paths().GetWeightByLocation(1, 8, 8), 7);
    EXPECT_EQ(m.Paths().GetWeightByLocation(2, 7, 7), 7);  // the largest of the 2 x 2 block
    EXPECT_EQ(m.Paths().GetWeightByLocation(2, 13, 0), -1);  // the block leaves the map
    EXPECT_EQ(m.Paths().GetWeightByLocation(3, 8, 8), -1);
    int weight = 0;
    Location at;
    // A cell of plain weight 1 is not reported, and the location stays null; only the cell
    // weighing 7 is handed out below.
    EXPECT_FALSE(m.Paths().ToLocation(1, 0, 0, weight, at));
    EXPECT_TRUE(at.IsNull());
    EXPECT_TRUE(m.Paths().ToLocation(1, 8, 8, weight, at));
    EXPECT_EQ(weight, 7);
    EXPECT_EQ(at, Location(8, 8));

    // A weighted type-1 grid: steps into the weighted cell cost its weight.
    m.Paths().SetPathFindMapGridWeight(*m.Paths().newWeightMap, 1);
    ASSERT_TRUE(m.Paths().battleGrid01);
    EXPECT_EQ(m.Paths().battleGrid01->Cost({8, 7}, {8, 8}), 7);
    EXPECT_TRUE(m.Paths().battleGrid01->Passable({3, 1}) == false);
    // This changes one cell of the grid already built, so the step into (8, 8) falls from 7 to 2
    // without building it again.
    m.Paths().SetPathFindMapWeight(1, {8, 8}, 2);
    EXPECT_EQ(m.Paths().battleGrid01->Cost({8, 7}, {8, 8}), 2);
}

TEST_F(MapDataPathTest, PathsPastBuildings) {
    MapUnitPlacement tower{11, {5, 10}, IntGrid(2, 2, 1), "Tower"};
    MapUnitPlacement wall{12, {0, 0}, IntGrid(1, 1, 1), "Wall"};
    const std::vector<Location> path{{5, 8}, {5, 9}, {6, 11}};
    // Counted up from its anchor (5, 10), the tower reaches (6, 11), the last cell of the path.
    // The number after the name is the unit to leave out, and 0 matches neither building here.
    EXPECT_TRUE(LocationExtension::isContain(path, 1, "Tower", 0, {tower, wall}));
    EXPECT_FALSE(LocationExtension::isContain(path, 1, "Tower", 11, {tower, wall}));  // the unit itself
    EXPECT_FALSE(LocationExtension::isContain(path, 1, "Wall", 0, {tower, wall}));
    EXPECT_TRUE(LocationExtension::isContain(path, 2, "Tower", 0, {tower}));
    EXPECT_FALSE(LocationExtension::isContain({{5, 8}, {7, 12}}, 2, "Tower", 0, {tower}));  // not next to the anchor
    EXPECT_FALSE(LocationExtension::isContain(path, 3, "Tower", 0, {tower}));

    host->buildings = {tower};
    ASSERT_TRUE(Test(IntGrid(MapData::row, MapData::col, 1)));
    // Starting from true shows that the call itself writes the answer, even when no building has
    // the name asked for.
    bool contains = true;
    map().Paths().GetPath(2, {5, 0}, {5, 27}, "Wall", contains);
    EXPECT_FALSE(contains);
}

TEST_F(MapDataPathTest, SettableObjectsAndSmoothing) {
    MapData& m = map();
    engine::log::Capture log;
    // Lowers the log level for this test, so that lines written at info level reach the capture as
    // well.
    testing_support::InfoLines info;
    m.Settables().AddSetObj(3, 7, 2, 2, "a");
    // The first text under 3, 7 in cell (2, 2) stays and the second is refused with a log line.
    // The object 4, 1 shares that cell, and is also free to stand in cell (5, 5).
    m.Settables().AddSetObj(3, 7, 2, 2, "b");
    m.Settables().AddSetObj(4, 1, 2, 2, "c");
    m.Settables().AddSetObj(4, 1, 5, 5, "d");
    EXPECT_TRUE(log.Contains("无法添加"));
    std::shared_ptr<MapData::SetObjs> cell;
    ASSERT_TRUE(m.Settables().SettableUnits.TryGetByTKey(2, 2, cell));
    std::string text;
    EXPECT_TRUE(cell->TryGetByTKey(3, 7, text));
    EXPECT_EQ(text, "a");
    m.Settables().RemoveSetObj(3, 7, 2, 2);  // the whole cell goes
    EXPECT_FALSE(m.Settables().SettableUnits.TryGetByTKey(2, 2, cell));
    EXPECT_TRUE(m.Settables().SettableUnits.TryGetByTKey(5, 5, cell));
    m.ClearSetObjs();
    EXPECT_EQ(m.Settables().SettableUnits.Count(), 0u);
    // The shared pointer still holds the cell after the map has dropped it, which shows that
    // clearing empties the cells themselves too.
    EXPECT_EQ(cell->Count(), 0u);

    IntGrid kinds(MapData::row, MapData::col, 0);
    kinds(5, 5) = 1;
    kinds(10, 15) = 2;
    kinds(0, 23) = 7;  // no such kind
    const IntGrid smooth = m.Kinds().SmoothMapArray(kinds);
    EXPECT_EQ(smooth(5, 5), 1);
    // Kind 1 votes for its neighbours too; the last kind met wins.
    EXPECT_EQ(smooth(6, 5), 1);  // 0 met first, then 1
    EXPECT_EQ(smooth(7, 7), 0);  // 1 met first, then 0
    EXPECT_EQ(smooth(8, 5), 0);
    EXPECT_EQ(smooth(10, 15), 2);
    EXPECT_EQ(smooth(11, 15), 0);  // the other kinds only for themselves
    EXPECT_EQ(smooth(0, 23), 0);
    EXPECT_TRUE(log.Contains("100  100"));
}

TEST_F(MapDataPathTest, SavingTheMapIntoItsTable) {
    DataBase& db = OpenStore();
    // These two values lead to the package row with ID 1, whose tiles, units and theme appear in
    // the rows expected below.
    host->save.MapGroup = 0;
    host->save.MapNodeID = 1;
    ASSERT_EQ(Link(), true);
    map().Settables().AddSetObj(9, 4, 1, 2, "text");

    map().SaveMap();  // no table: nothing written, the objects stay
    EXPECT_FALSE(db.IsExitTable(MapData::BattleMapTable));
    EXPECT_EQ(map().Settables().SettableUnits.Count(), 1u);

    db.CreateTable(MapData::BattleMapTable, {"kind", "id", "x", "y", "extra"}, {"text", "text", "text", "text", "text"});
    map().SaveMap();
    db.Flush();
    std::vector<std::string> rows;
    // The five named columns are read from index 1 on, since index 0 is not one of them.
    for (const auto& r : db.SelectFullTableData(MapData::BattleMapTable))
        rows.push_back(r[1].AsText() + " " + r[2].AsText() + " " + r[3].AsText() + " " + r[4].AsText() + " " +
                       r[5].AsText());
    // Tile 5 and tile 4 share cell (2, 3): the first gives the tile row, the second appears only
    // through its unit 20002. The unit tile 40 at (7, 8) leaves no row at all.
    EXPECT_EQ(rows, (std::vector<std::string>{"1 30 4 6 Null", "1 5 2 3 Null", "9 4 1 2 text", "3 8001 4 6 30", "3 20002 2 3 4",
                                              "4 2 0 0 Null"}));
    EXPECT_EQ(map().Settables().SettableUnits.Count(), 0u);

    map().Release();
    map().SaveMap();  // nothing to write, not even the theme row
    // The store must be flushed before it is read back; by now the six earlier rows are gone,
    // although the table itself remains until Reset.
    db.Flush();
    EXPECT_TRUE(db.SelectFullTableData(MapData::BattleMapTable).empty());

    map().Reset();
    EXPECT_FALSE(db.IsExitTable(MapData::BattleMapTable));
}

} // namespace
