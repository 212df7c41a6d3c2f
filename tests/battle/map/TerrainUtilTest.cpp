/*
 * Edits a small terrain through TerrainUtil and reads the samples back by row and column. Samples
 * hold fractions of the terrain's height, while Rise, Sink, Flatten and GetPointHeight work in
 * world units, so 1 unit is 0.1 in a sample. Index arguments put the column first, the reverse of
 * Sample, so the off-centre positions would show a swap.
 */
#include <gtest/gtest.h>

#include <cmath>

#include <vector>

#include "battle/map/TerrainUtil.h"
#include "engine/core/Log.h"

using namespace KV;

namespace {

// 17 x 17 samples over 16 x 16 world units, 10 units high, all at 0.1 (1 unit).
class TerrainUtilTest : public ::testing::Test {
protected:
    HeightField terrain{17, 17, glm::vec3(16.f, 10.f, 16.f)};
    // Tests also call this midway, to get level ground again before the next case.
    void SetUp() override { TerrainUtil::SetHeights(terrain, HeightBlock(17, 17, 0.1f), 0, 0); }
    // The columns of row `row` that differ from 0.1.
    std::vector<int> Changed(int row) const {
        std::vector<int> columns;
        for (int c = 0; c < 17; ++c)
            if (std::abs(terrain.Sample(row, c) - 0.1f) > 1e-6f) columns.push_back(c);
        return columns;
    }
};

TEST_F(TerrainUtilTest, IndexesHeightsAndBlocks) {
    const auto index = TerrainUtil::GetHeightmapIndex(terrain, {4.f, 0.f, 8.f});
    EXPECT_EQ(index[0], 4);  // 4 / 16 x 17 = 4.25
    EXPECT_EQ(index[1], 8);  // 8.5
    const HeightBlock whole = TerrainUtil::GetHeightMap(terrain, 0, 0, 0, 0);
    EXPECT_EQ(whole.Rows(), 17);
    EXPECT_EQ(whole.Columns(), 17);
    EXPECT_EQ(TerrainUtil::GetHeightMap(terrain, 2, 3, 4, 5).Rows(), 5);

    HeightBlock bump(1, 1, 0.5f);
    TerrainUtil::SetHeights(terrain, bump, 4, 8);  // column 4, row 8
    // With true the height is that of the indexed sample. With false it is interpolated over the
    // 16 cells, so 4.5 lies midway between 0.5 and 0.1: 0.3 x 10 = 3.
    EXPECT_FLOAT_EQ(TerrainUtil::GetPointHeight(terrain, {4.2f, 0.f, 8.2f}, true), 5.f);
    EXPECT_FLOAT_EQ(TerrainUtil::GetPointHeight(terrain, {4.f, 0.f, 8.f}, false), 5.f);
    EXPECT_FLOAT_EQ(TerrainUtil::GetPointHeight(terrain, {4.5f, 0.f, 8.f}, false), 3.f);  // halfway down

    TerrainUtil::Flatten(terrain, 5.f);
    EXPECT_FLOAT_EQ(terrain.Sample(0, 0), 0.5f);
    EXPECT_FLOAT_EQ(terrain.Sample(16, 16), 0.5f);
}

TEST_F(TerrainUtilTest, RaiseAndSinkSquares) {
    // Without accumulation a sample already at the centre's new height stays.
    TerrainUtil::SetHeights(terrain, HeightBlock(1, 1, 0.5f), 9, 8);
    // Two units add 0.2 to the centre's 0.1. Size 5 covers rows and columns 6 to 10, so rows 5 and
    // 11 must stay untouched.
    TerrainUtil::Rise(terrain, TerrainUtil::Index{8, 8}, 2.f, 5, false);
    EXPECT_FLOAT_EQ(terrain.Sample(8, 8), 0.3f);
    EXPECT_FLOAT_EQ(terrain.Sample(6, 6), 0.3f);
    EXPECT_FLOAT_EQ(terrain.Sample(10, 10), 0.3f);
    EXPECT_FLOAT_EQ(terrain.Sample(8, 9), 0.5f);
    EXPECT_EQ(Changed(5), std::vector<int>{});
    EXPECT_EQ(Changed(11), std::vector<int>{});

    // With accumulation each sample gains the amount itself, so the higher one moves too, from 0.5
    // to 0.6.
    TerrainUtil::Rise(terrain, TerrainUtil::Index{8, 8}, 1.f, 5, true);
    EXPECT_FLOAT_EQ(terrain.Sample(8, 9), 0.6f);
    TerrainUtil::Sink(terrain, TerrainUtil::Index{8, 8}, 1.f, 5, true);
    EXPECT_FLOAT_EQ(terrain.Sample(8, 8), 0.3f);
    EXPECT_FLOAT_EQ(terrain.Sample(8, 9), 0.5f);

    // Squares against the edges: the near one starts at 0, the far one is cut.
    SetUp();
    // 1 - 2 is -1, so the square moves to start at 0 and keeps five columns; around 15 it would
    // span 13 to 17 and loses column 17.
    TerrainUtil::Rise(terrain, TerrainUtil::Index{1, 2}, 1.f, 5, true);
    EXPECT_EQ(Changed(2), (std::vector<int>{0, 1, 2, 3, 4}));
    SetUp();
    TerrainUtil::Rise(terrain, TerrainUtil::Index{15, 2}, 1.f, 5, true);
    EXPECT_EQ(Changed(2), (std::vector<int>{13, 14, 15, 16}));
    SetUp();
    TerrainUtil::Rise(terrain, glm::vec3(8.f, 0.f, 8.f), 1.f, 3, true);  // index (8, 8)
    EXPECT_EQ(Changed(8), (std::vector<int>{7, 8, 9}));
}

TEST_F(TerrainUtilTest, SmoothTowardTheCornerMean) {
    TerrainUtil::SetHeights(terrain, HeightBlock(1, 1, 0.6f), 8, 8);
    TerrainUtil::SetHeights(terrain, HeightBlock(1, 1, 0.3f), 6, 6);  // one corner of the square
    TerrainUtil::Smooth(terrain, TerrainUtil::Index{8, 8}, 0.5f, 5);
    // The corners lie at 6 and 10 both ways, so the mean is 0.6 / 4 = 0.15, and strength 0.5 takes
    // the centre halfway there, to 0.375.
    const float mean = (0.3f + 0.1f * 3) / 4.f;
    EXPECT_FLOAT_EQ(terrain.Sample(8, 8), 0.6f + 0.5f * (mean - 0.6f));

    // Even squares meet the zero denominators of the edge term: those samples keep their height.
    for (int size : {4, 6, 2}) {
        SetUp();
        TerrainUtil::SetHeights(terrain, HeightBlock(1, 1, 0.9f), 8, 8);
        TerrainUtil::Smooth(terrain, TerrainUtil::Index{8, 8}, 1.f, size);
        for (int r = 0; r < 17; ++r)
            for (int c = 0; c < 17; ++c) ASSERT_TRUE(std::isfinite(terrain.Sample(r, c))) << size;
    }

    engine::log::Capture log;
    TerrainUtil::Smooth(terrain, TerrainUtil::Index{8, 8}, 0.f, 5);
    EXPECT_TRUE(log.Contains("it is set to 0.05"));
    TerrainUtil::Smooth(terrain, TerrainUtil::Index{8, 8}, 3.f, 5);
    EXPECT_TRUE(log.Contains("it is set to 1"));
}

TEST_F(TerrainUtilTest, OlderWholeMapRaise) {
    const TerrainUtil util;
    engine::log::Capture log;
    util.Rise_Old(terrain, {8}, 1.f, 3, true);
    EXPECT_TRUE(log.Contains("TerrainUtil: wrong arguments"));
    EXPECT_TRUE(Changed(8).empty());
    // Here the row comes first, unlike Index, and the square is not moved at the near edge:
    // columns -1 to 1 are cut to 0 and 1.
    util.Rise_Old(terrain, {2, 0}, 1.f, 3, true);  // row 2, column 0; cut at the edge
    EXPECT_EQ(Changed(2), (std::vector<int>{0, 1}));
    EXPECT_EQ(Changed(3), (std::vector<int>{0, 1}));
    EXPECT_FLOAT_EQ(terrain.Sample(1, 1), 0.2f);
}

} // namespace
