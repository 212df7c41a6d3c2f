/*
 * Checks the drop table, which joins two files: drops that name weighted groups, and details that
 * list the weighted outcomes of each group. A draw first picks a group from the drop, then an
 * outcome from that group, and takes its numbers from the shared seeded RandomHelper. The draw
 * test repeats these steps by hand with the same seed, so the order and the bounds of the random
 * calls are part of what is fixed here. The other tests cover the load state, which depends on
 * both files, and the lookups with their misses.
 */
#include <gtest/gtest.h>

#include "core/helpers/RandomHelper.h"
#include "core/hub/SingletonHub.h"
#include "data/tables/TablesFixture.h"
#include "data/tables/drop/DropVODictionary.h"
#include "data/tables/framework/WeightedDraw.h"
#include "engine/core/Log.h"

using namespace KV;

namespace {

class DropTablesTest : public testing_support::TablesTest {
protected:
    // Drop 30 has two records, so lookups can show which one they use. Drops 32 and 33 are meant
    // to fail a draw: group 9 has no details, and the one weight of drop 33 is 0. "ID" is left out
    // of some details because the tests do not need it there.
    void WriteDrops() {
        Write("Drop.json", R"({"Data": [
            {"ID": 1, "DropID": 30, "Detail": [{"GroupID": 1, "Probability": 3}, {"ID": 2, "GroupID": 2, "Probability": 1}]},
            {"ID": 2, "DropID": 30, "Detail": [{"GroupID": 2, "Probability": 1}]},
            {"ID": 3, "DropID": 31, "Detail": [{"GroupID": 3, "Probability": 1}]},
            {"ID": 4, "DropID": 32, "Detail": [{"GroupID": 9, "Probability": 1}]},
            {"ID": 5, "DropID": 33, "Detail": [{"GroupID": 1, "Probability": 0}]}]})");
    }
    // The rows of group 1 (11, 12, 13) are mixed with those of other groups, so a position inside
    // the group differs from the position in the file: ID 13 is the fifth row but index 2 in its
    // group. Group 3 has one outcome of weight 0.
    void WriteDetails() {
        Write("DropDetail.json", R"({"Data": [
            {"ID": 11, "GroupID": 1, "Probability": 3, "RewardType": 3, "RewardValue": 50},
            {"ID": 21, "GroupID": 2, "Probability": 5, "RewardType": 17, "RewardValue": 1010, "RewardValue2": 2},
            {"ID": 12, "GroupID": 1, "Probability": 1, "RewardType": 9, "RewardValue": 5, "UnlockUnit": [1030]},
            {"ID": 31, "GroupID": 3, "Probability": 0, "RewardType": 18, "RewardValue": 1, "RewardValue2": 3},
            {"ID": 13, "GroupID": 1, "Probability": 2, "RewardType": 0, "RewardValue": 1100}]})");
    }
};

// The first Settle() runs with no detail file, so the drops are in and the table as a whole is
// not. Once the file exists, InitDetails() is called directly to load that half again; the drop
// half is not requested a second time.
TEST_F(DropTablesTest, LoadedOnlyWhenBothFilesAreIn) {
    WriteDrops();
    auto& drops = Singleton<DropVODictionary>::Dock();
    Settle();
    EXPECT_TRUE(drops.isLoadVO);
    EXPECT_FALSE(drops.IsLoad());
    WriteDetails();
    drops.InitDetails("/DropDetail.json");
    Settle();
    EXPECT_TRUE(drops.IsLoad());
}

TEST_F(DropTablesTest, ADrawTakesAGroupFromOneThenAnOutcomeFromZero) {
    WriteDrops();
    WriteDetails();
    auto& drops = Singleton<DropVODictionary>::Dock();
    Settle();
    ASSERT_TRUE(drops.IsLoad());
    for (std::uint64_t seed = 1; seed <= 40; ++seed) {
        RandomHelper::Seed(seed);
        // The group weights 3 and 1 come from the first record of drop 30; the second record,
        // which also names group 2, plays no part. The upper bound passed is the weight total plus
        // one: 3 + 1 + 1 = 5.
        const int group = WeightedDraw::WalkFromOne({3, 1}, RandomHelper::RandomNumber(1, 5)) == 0 ? 1 : 2;
        // Group 2 has the single outcome 21, so no second number is needed to know the result.
        std::int32_t expected = 21;
        // The weights 3, 1, 2 belong to outcomes 11, 12, 13 in file order and add up to 6, which
        // gives the bound 7. This walk starts from 0 and the group walk from 1, so swapping the
        // two helpers or their ranges would shift the results.
        if (group == 1) expected = std::vector<int>{11, 12, 13}[WeightedDraw::WalkFromZero({3, 1, 2}, RandomHelper::RandomNumber(0, 7))];
        // Seeding again makes the table see the numbers the test has just used. An extra random
        // call inside the draw, or a changed order, would break the match for some seeds.
        RandomHelper::Seed(seed);
        const DropDetailVO* detail = drops.GetOneRandomDetailVOByDropID(30);
        ASSERT_NE(detail, nullptr);
        EXPECT_EQ(detail->ID, expected);
    }
    // A group of one outcome yields it whatever its weight.
    EXPECT_EQ(drops.GetOneRandomDetailVOByDropID(31)->ID, 31);
    engine::log::Capture log;
    EXPECT_EQ(drops.GetOneRandomDetailVOByDropID(32), nullptr);  // group 9 is missing
    EXPECT_EQ(drops.GetOneRandomDetailVOByDropID(33), nullptr);  // no positive weight
    EXPECT_EQ(drops.GetOneRandomDetailVOByDropID(34), nullptr);
    EXPECT_TRUE(log.Contains("34 drop not found"));
}

TEST_F(DropTablesTest, LookupsByDropGroupPositionAndId) {
    WriteDrops();
    WriteDetails();
    auto& drops = Singleton<DropVODictionary>::Dock();
    Settle();
    EXPECT_EQ(drops.GetDropVOByID(30)->ID, 1);  // the first record of the drop
    EXPECT_EQ(drops.GetDropVOByID(30)->Detail.at(1).ID, 2);
    EXPECT_EQ(drops.GetDropVOListByID(30)->size(), 2u);
    EXPECT_EQ(drops.GetDropVOListByID(35), nullptr);
    ASSERT_NE(drops.GetDropDetailVOByGroupID(1), nullptr);
    EXPECT_EQ(drops.GetDropDetailVOByGroupID(1)->at(2).ID, 13);  // file order within the group
    EXPECT_EQ(drops.GetDropDetailVOByID(12)->UnlockUnit, std::vector<int>{1030});
    EXPECT_EQ(drops.GetDropDetailVOByID(99), nullptr);

    std::int32_t group = 0, index = 0;
    // Group and index come back through the two references, and the index counts from 0 within the
    // group. Feeding the pair to the next lookup must lead back to the same record.
    drops.GetDropGroupAndIndexBy(13, group, index);
    EXPECT_EQ(group, 1);
    EXPECT_EQ(index, 2);
    EXPECT_EQ(drops.GetDropDetailVOByGroupAndIndex(group, index)->ID, 13);
    // Group 1 has three outcomes, so index 3 is the first one past the end. That, a negative index
    // and an unknown group give null instead of an out-of-range access.
    EXPECT_EQ(drops.GetDropDetailVOByGroupAndIndex(1, 3), nullptr);
    EXPECT_EQ(drops.GetDropDetailVOByGroupAndIndex(1, -1), nullptr);
    EXPECT_EQ(drops.GetDropDetailVOByGroupAndIndex(8, 0), nullptr);
    // The variables still hold 1 and 2 from the successful call, so this shows that a miss
    // overwrites both with -1 and does not leave old values behind.
    drops.GetDropGroupAndIndexBy(99, group, index);
    EXPECT_EQ(group, -1);
    EXPECT_EQ(index, -1);
}

} // namespace
