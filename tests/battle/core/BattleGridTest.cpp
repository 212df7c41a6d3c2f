/*
 * Checks the battle grid at its edges: turning positions into cells and back, testing footprints
 * against the static map, and closing ground through deploy areas, uncontrolled rows and enemy
 * bases. The fixture sets the origin and links 14 by 24 cells of plain ground, which a test then
 * changes before it asks. Enemy bases live in a separate map that the static checks do not
 * consult.
 */
#include <gtest/gtest.h>

#include "battle/core/BattleGrid.h"
#include "engine/core/Log.h"

namespace {

using KV::BattleGrid;
using Shape = BattleGrid::Shape;
const Shape kOne{{1}};
// A footprint grows right and up from its anchor cell: kBlock at (12, 22) covers columns 12 and 13
// and rows 22 and 23.
const Shape kBlock{{1, 1}, {1, 1}};

class BattleGridTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::log::SetLevel(spdlog::level::off);
        grid.SetOrigin(BattleGrid::DefaultOrigin);
        Link(KV::IntGrid(14, 24, 1));
    }
    void Link(KV::IntGrid view) {
        grid.SetMap(std::move(view));
        // SetMap comes first because the rebuild derives the checked static map from it.
        grid.ReBuildUnitBuildAvailableWeightMap({}, {}, {});
    }
    glm::ivec2 Index(glm::vec3 p) const {
        glm::ivec2 c;
        grid.LocationIndex(p, c.x, c.y);
        return c;
    }
    BattleGrid grid;
};

// Cells are 1 wide and 1.5 deep from the origin (-7, -18), so 14 by 24 cells reach x = 7 and z =
// 18, both outside. For z = -16.5 the row is (-16.5 + 18) / 1.5 = 1.
TEST_F(BattleGridTest, PositionsAndCellsMeetAtTheGridBoundaries) {
    struct Case {
        glm::vec3 position;
        glm::ivec2 cell;
        bool inBattle;
    };
    const Case cases[] = {
        {{-7.f, 0.f, -18.f}, {0, 0}, true},        // the origin belongs to the first cell
        {{-7.01f, 0.f, -18.f}, {-1, 0}, false},    // left of the grid
        {{-7.f, 0.f, -18.01f}, {0, -1}, false},    // below the grid
        {{-4.f, 3.f, -16.5f}, {3, 1}, true},       // on a column and a row line: the cell to the right and above
        {{6.99f, 0.f, 17.99f}, {13, 23}, true},    // the last cell
        {{7.f, 0.f, 0.f}, {14, 12}, false},        // x = 7 is off the grid
        {{0.f, 0.f, 18.f}, {7, 24}, false},        // z = 18 is off the grid
    };
    // Indices are floored, not truncated: x = -7.01 lies -0.01 columns from the origin and must
    // give -1, since 0 would pull it onto the grid.
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.position.x << "," << c.position.z);
        EXPECT_EQ(Index(c.position), c.cell);
        EXPECT_EQ(grid.InInBattle(c.position), c.inBattle);
    }
    // A cell's position is its low corner + 0.01, which floors back to the cell.
    for (glm::ivec2 cell : {glm::ivec2(0, 0), glm::ivec2(5, 7), glm::ivec2(13, 23)}) {
        const glm::vec3 p = grid.LocationPosition(cell.x, cell.y);
        EXPECT_NEAR(p.x, -7.f + cell.x + 0.01f, 1e-4f);
        EXPECT_NEAR(p.z, -18.f + 1.5f * cell.y + 0.01f, 1e-4f);
        EXPECT_EQ(Index(p), cell);
        // The added 0.9 and 1.4 leave the point 0.91 and 1.41 into its cell, short of 1 and 1.5,
        // so the snap has to stay in that cell and keep the height.
        EXPECT_EQ(Index(grid.SnapMapGrid(p + glm::vec3(0.9f, 2.f, 1.4f))), cell);
        EXPECT_FLOAT_EQ(grid.SnapMapGrid(p + glm::vec3(0.9f, 2.f, 1.4f)).y, 2.f);
    }
    // Single-axis snapping rounds to the nearest line instead: 3.5 columns go up to 4 (x = -3),
    // 3.49 down to 3 (x = -4).
    EXPECT_FLOAT_EQ(grid.SnapMapX(-7.f + 3.5f), -3.f);
    EXPECT_FLOAT_EQ(grid.SnapMapX(-7.f + 3.49f), -4.f);
    EXPECT_FLOAT_EQ(grid.SnapMapZ(-18.f + 1.5f * 2.5f), -18.f + 4.5f);
    EXPECT_FLOAT_EQ(grid.SnapMapZ(-18.f + 1.5f * 2.4f), -18.f + 3.f);

    const glm::vec3 corner = grid.LocationPosition(2, 3);
    // The last argument picks the offset: 1 gives half a cell, 3 half of a two by two block, 4 the
    // zero vector.
    EXPECT_EQ(grid.LocationPositionGridCenter(2, 3, 1), corner + glm::vec3(0.5f, 0.f, 0.75f));
    EXPECT_EQ(grid.LocationPositionGridCenter(2, 3, 3), corner + glm::vec3(1.f, 0.f, 1.5f));
    EXPECT_EQ(grid.LocationPositionGridCenter(2, 3, 4), glm::vec3(0.f));
}

TEST_F(BattleGridTest, WithoutMapOrOriginNothingIsPlaceable) {
    BattleGrid bare;
    // These reads must stay ahead of SetOrigin: without an origin a position is zero and both
    // indices are -1000.
    EXPECT_EQ(glm::vec3(0.f), bare.LocationPosition(3, 4));
    glm::ivec2 c;
    bare.LocationIndex({0.f, 0.f, 0.f}, c.x, c.y);
    EXPECT_EQ(c, glm::ivec2(-1000, -1000));
    bare.SetOrigin(BattleGrid::DefaultOrigin);
    EXPECT_FALSE(bare.IsBuildAvailableWithNoDeny(bare.LocationPosition(3, 4), kOne));
    EXPECT_FALSE(bare.InInBattle(bare.LocationPosition(3, 4)));
}

TEST_F(BattleGridTest, FootprintsStayOnTheGridAndOffBlockedCells) {
    auto at = [&](int x, int z) { return grid.LocationPosition(x, z); };
    EXPECT_TRUE(grid.IsBuildAvailableWithDeny(at(12, 22), kBlock));
    EXPECT_FALSE(grid.IsBuildAvailableWithDeny(at(13, 10), kBlock));
    EXPECT_FALSE(grid.IsBuildAvailableWithDeny(at(10, 23), kBlock));
    EXPECT_TRUE(grid.IsBuildAvailableWithDeny(at(13, 23), kOne));
    EXPECT_FALSE(grid.IsBuildAvailableWithDeny(at(-1, 3), kOne));
    EXPECT_TRUE(grid.IsBuildAvailableWithDeny(at(3, 3), Shape{}));

    // Terrain: 9999 is ground under a plain piece, -1 and appearance ids are covered.
    KV::IntGrid view(14, 24, 1);
    view(4, 4) = 9999;
    view(6, 4) = -1;
    view(8, 4) = 5;
    Link(view);
    EXPECT_TRUE(grid.IsBuildAvailableWithNoDeny(at(3, 3), kBlock));
    EXPECT_FALSE(grid.IsBuildAvailableWithNoDeny(at(5, 3), kBlock));
    EXPECT_FALSE(grid.IsBuildAvailableWithNoDeny(at(8, 4), kOne));

    // Terrain-plus pieces (but type 4) and placed units block their footprints.
    auto water = std::make_shared<KV::IBattleManager::EvaPair>(glm::ivec2(0, 10), 2);
    auto type4 = std::make_shared<KV::IBattleManager::EvaPair>(glm::ivec2(5, 10), 4);
    // Each shape is 2 by 1 cells, so the piece at (0, 10) covers (0, 10) and (1, 10) and leaves
    // (2, 10) open.
    std::vector<KV::IntGrid> shapes(4, KV::IntGrid(2, 1, 1));
    grid.ReBuildUnitBuildAvailableWeightMap({{water, 1}, {type4, 2}}, shapes,
                                            {{grid.LocationPosition(10, 15) + glm::vec3(0.5f, 0, 0.5f), kBlock}});
    EXPECT_FALSE(grid.IsBuildAvailableWithNoDeny(at(1, 10), kOne));
    EXPECT_TRUE(grid.IsBuildAvailableWithNoDeny(at(2, 10), kOne));
    EXPECT_TRUE(grid.IsBuildAvailableWithNoDeny(at(5, 10), kOne));
    EXPECT_FALSE(grid.IsBuildAvailableWithNoDeny(at(11, 16), kOne));
    grid.SetUnitBuildAvailable(true, 10, 15, kBlock);
    EXPECT_TRUE(grid.IsBuildAvailableWithNoDeny(at(10, 15), kBlock));
    // A copy, or the check below would compare the map with itself. A footprint that leaves the
    // grid is ignored as a whole: at column 13 the block's in-grid half is not marked either.
    const KV::IntGrid before = *grid.StaticMap();
    grid.SetUnitBuildAvailable(false, -1, 15, kBlock);
    grid.SetUnitBuildAvailable(false, 13, 15, kBlock);
    EXPECT_EQ(before, *grid.StaticMap());
}

TEST_F(BattleGridTest, DeployAreasHoldPlacementToTheirCells) {
    auto at = [&](int x, int z) { return grid.LocationPosition(x, z); };
    // An item reads column>row>width>length, so this one covers columns 2 to 11 and rows 0 to 5; a
    // block at (10, 4) just fits.
    grid.AnalyzeDeployArea("BA|2>0>10>6");
    ASSERT_TRUE(grid.DeployAreas());
    ASSERT_EQ(grid.DeployAreas()->size(), 1u);
    const KV::DeployAreaItem& area = grid.DeployAreas()->front();
    EXPECT_EQ((std::vector<int>{area.X, area.Y, area.Width, area.Length}), (std::vector<int>{2, 0, 10, 6}));
    EXPECT_TRUE(grid.IsBuildAvailableWithDeny(at(10, 4), kBlock));
    EXPECT_FALSE(grid.IsBuildAvailableWithDeny(at(11, 0), kBlock));  // column 12 is outside
    EXPECT_FALSE(grid.IsBuildAvailableWithDeny(at(5, 5), kBlock));   // row 6 is outside
    EXPECT_TRUE(grid.IsBuildAvailableWithNoDeny(at(11, 0), kBlock));

    // A broken item is left out; the good ones are read in order.
    grid.AnalyzeDeployArea("BA|2>0>x>6|0>8>3>2|1>2");
    // One bad number or too few fields drops the item.
    ASSERT_EQ(grid.DeployAreas()->size(), 1u);
    EXPECT_EQ(grid.FirstDeployArea()->Y, 8);

    // No areas: placement is not held to areas.
    grid.AnalyzeDeployArea("");
    EXPECT_FALSE(grid.DeployAreas());
    EXPECT_EQ(grid.FirstDeployArea(), nullptr);
    EXPECT_TRUE(grid.IsBuildAvailableWithDeny(at(11, 20), kBlock));

    // Uncontrolled top rows close to the deploy tests only.
    grid.upUnControlArea = 3;
    EXPECT_TRUE(grid.IsBuildAvailableWithDeny(at(4, 19), kBlock));
    EXPECT_FALSE(grid.IsBuildAvailableWithDeny(at(4, 20), kBlock));
    EXPECT_FALSE(grid.IsBuildAvailableWithDeny(at(4, 21), kOne));
    EXPECT_TRUE(grid.IsBuildAvailableWithNoDeny(at(4, 21), kOne));
}

TEST_F(BattleGridTest, EnemyBasesCloseTheirDenyArea) {
    auto at = [&](int x, int z) { return grid.LocationPosition(x, z); };
    EXPECT_TRUE(grid.IsBuildAvailableInEnemyBaseDelayAreaWeightMap(at(-3, 40), kOne));  // not built yet
    const glm::vec3 base = at(1, 10);
    EXPECT_TRUE(grid.ReBuildDynamicBuildAvailableWeight({{7, base}}, 0).empty());
    EXPECT_TRUE(grid.IsBuildAvailableInEnemyBaseDelayAreaWeightMap(at(1, 10), kBlock));

    const auto areas = grid.ReBuildDynamicBuildAvailableWeight({{7, base}}, 2);
    // The area runs from base minus range, clamped to the grid (1 - 2 becomes 0, 10 - 2 = 8), to
    // exclusive ends: column 5 and row 14 are open again.
    ASSERT_EQ(areas.size(), 1u);
    EXPECT_EQ((std::vector<int>{areas[0].x0, areas[0].z0, areas[0].x1, areas[0].z1}),
              (std::vector<int>{0, 8, 5, 14}));
    for (int x = 0; x <= 5; ++x)
        EXPECT_EQ(grid.IsBuildAvailableInEnemyBaseDelayAreaWeightMapWithNoDelay(at(x, 11), kOne), x == 5) << x;
    EXPECT_FALSE(grid.IsBuildAvailableInEnemyBaseDelayAreaWeightMap(at(2, 13), kOne));
    EXPECT_TRUE(grid.IsBuildAvailableInEnemyBaseDelayAreaWeightMap(at(2, 14), kOne));
    EXPECT_TRUE(grid.IsBuildAvailableWithDeny(at(2, 13), kOne));  // the static map does not know it
}

} // namespace
