/*
 * Pins down how WeightedDraw turns a random number into an index, and how often each entry wins.
 * The walks are tested with given draws, the picks by replaying the shared generator from the same
 * seed, and the resulting odds by counting many picks. An index of -1 means that no entry was
 * chosen.
 */
#include <gtest/gtest.h>

#include <vector>

#include "core/helpers/RandomHelper.h"
#include "data/tables/framework/WeightedDraw.h"

using namespace KV;

namespace {

using Weights = std::vector<std::int32_t>;

// A walk takes each weight off the draw and stops where nothing is left. Over {3, 1}, a draw of 3
// ends on entry 0, 4 leaves 1 and ends on entry 1, and 5 runs past the end to -1.
TEST(WeightedDrawTest, WalksTakeTheEntryWhereTheDrawIsUsedUp) {
    struct Case {
        Weights weights;
        int draw;
        int fromOne;   // walk of a draw from 1 to the sum
        int fromZero;  // walk of a draw from 0 to the sum
    };
    // A draw of 0 is used up before any weight is taken, so it lands on entry 0 even when that
    // weight is 0.
    const std::vector<Case> cases = {
        {{3, 1}, 0, 0, 0},  {{3, 1}, 1, 0, 0},  {{3, 1}, 3, 0, 0}, {{3, 1}, 4, 1, 1},
        {{3, 1}, 5, -1, -1}, {{0, 0}, 1, -1, -1}, {{0, 0}, 0, 0, 0}, {{7}, 7, 0, 0},
        {{0, 2}, 1, 1, 1},  {{0, 2}, 0, 0, 0}, {{}, 1, -1, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "draw " << c.draw << " over " << c.weights.size() << " weights");
        EXPECT_EQ(WeightedDraw::WalkFromOne(c.weights, c.draw), c.fromOne);
        EXPECT_EQ(WeightedDraw::WalkFromZero(c.weights, c.draw), c.fromZero);
    }
}

// Seeding again before each side makes both consume the same numbers. The upper bound of
// RandomNumber is exclusive: the weights sum to 6, hence 7.
TEST(WeightedDrawTest, PicksUseOneDrawOfTheSharedGeneratorOverTheirRange) {
    const Weights weights = {3, 1, 2};
    for (std::uint64_t seed = 1; seed <= 40; ++seed) {
        RandomHelper::Seed(seed);
        const int fromOne = WeightedDraw::WalkFromOne(weights, RandomHelper::RandomNumber(1, 7));
        RandomHelper::Seed(seed);
        EXPECT_EQ(WeightedDraw::PickFromOne(weights), fromOne);

        RandomHelper::Seed(seed);
        const int fromZero = WeightedDraw::WalkFromZero(weights, RandomHelper::RandomNumber(0, 7));
        RandomHelper::Seed(seed);
        EXPECT_EQ(WeightedDraw::PickFromZero(weights), fromZero);

        // In order: a fresh draw for each entry tried, over the weight not passed yet.
        RandomHelper::Seed(seed);
        // The ranges shrink from 1..6 to 1..3 once the 3 is passed. The last entry holds the whole
        // remaining weight of 2, so no draw can miss it.
        int inOrder = -1;
        if (RandomHelper::RandomNumber(1, 7) <= 3) inOrder = 0;
        else if (RandomHelper::RandomNumber(1, 4) <= 1) inOrder = 1;
        else inOrder = 2;
        RandomHelper::Seed(seed);
        EXPECT_EQ(WeightedDraw::TryInOrder(weights), inOrder);
    }
}

// Over {3, 1} a draw from zero has five values, 0 to 4, and four of them end on entry 0; a draw
// from one has four values, and three do.
TEST(WeightedDrawTest, TheDrawFromZeroGivesTheFirstEntryOneMoreChance) {
    RandomHelper::Seed(7);
    const int n = 8000;
    int firstFromZero = 0, firstFromOne = 0, firstInOrder = 0;
    for (int i = 0; i < n; ++i) {
        firstFromZero += WeightedDraw::PickFromZero({3, 1}) == 0;
        firstFromOne += WeightedDraw::PickFromOne({3, 1}) == 0;
        firstInOrder += WeightedDraw::TryInOrder({1, 3}) == 0;
    }
    // With 8000 samples the standard deviation is about 0.005, so 0.02 leaves room for roughly
    // four of them.
    EXPECT_NEAR(firstFromZero / double(n), 4.0 / 5.0, 0.02);
    EXPECT_NEAR(firstFromOne / double(n), 3.0 / 4.0, 0.02);
    EXPECT_NEAR(firstInOrder / double(n), 1.0 / 4.0, 0.02);
    // Nothing of positive weight: only the draw from zero lands (on the first entry).
    EXPECT_EQ(WeightedDraw::PickFromOne({0, 0}), -1);
    EXPECT_EQ(WeightedDraw::TryInOrder({0, 0}), -1);
    EXPECT_EQ(WeightedDraw::PickFromZero({0}), 0);
    EXPECT_EQ(WeightedDraw::PickFromOne({}), -1);
}

} // namespace
