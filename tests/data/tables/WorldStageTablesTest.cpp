/*
 * Covers the world, campaign, stage, stage reward, reach reward and bonus tables: their lookups,
 * the order of their rows and their answers to a miss. A test writes its JSON first, then docks
 * the dictionary and settles, because the rows can be read only after the load has completed. The
 * reward picks also depend on the seeded shared generator, and the reach rewards on the save
 * linked into Model. The bonus table differs from the rest in that docking it loads nothing.
 */
#include <gtest/gtest.h>

#include "core/helpers/RandomHelper.h"
#include "core/hub/SingletonHub.h"
#include "data/store/SaveObject.h"
#include "data/tables/TablesFixture.h"
#include "data/model/Model.h"
#include "data/tables/stage/StageBonusRewardVODictionary.h"
#include "data/tables/stage/StageReachRewardVODictionary.h"
#include "data/tables/stage/StageRewardVODictionary.h"
#include "data/tables/stage/StageVODictionary.h"
#include "data/tables/world/ChallengeWorldVODictionary.h"
#include "data/tables/world/WorldVODictionary.h"
#include "engine/core/Log.h"

using namespace KV;

namespace {

class WorldStageTablesTest : public testing_support::TablesTest {};

TEST_F(WorldStageTablesTest, WorldsAreFoundByIdAndInTheirOrder) {
    Write("World.json", R"({"Data": [
        {"ID": 1, "MaxLevel": 10, "Music": "Battle", "InitStar": [30, 10], "HPLevel": [100, 120]},
        {"ID": 2, "MaxLevel": 20}, {"ID": 3, "MaxLevel": 20}, {"ID": 4, "MaxLevel": 30, "Coin2": 7}]})");
    // The campaign ids are written in descending order on purpose: only then does the check of the
    // first row tell file order from id order.
    Write("Campaign.json", R"({"Data": [{"ID": 1002, "DefaultStage": 6, "SoldierMax": [3, 2], "Coin": 9},
                                        {"ID": 1001, "DefaultStage": 1}]})");
    auto& worlds = Singleton<WorldVODictionary>::Dock();
    auto& challenges = Singleton<ChallengeWorldVODictionary>::Dock();
    Settle();
    ASSERT_TRUE(worlds.IsLoad());
    EXPECT_EQ(worlds.GetWorldInfoById(1).Music, "Battle");
    EXPECT_EQ(worlds.GetWorldInfoById(1).InitStar, (std::vector<int>{30, 10}));
    EXPECT_EQ(worlds.GetWorldInfoById(4).Coin2, 7);
    EXPECT_EQ(worlds.GetWorldInfoById(9).ID, 0);  // an empty record, not none
    EXPECT_TRUE(worlds.GetWorldInfoById(9).HPLevel.empty());
    const auto all = worlds.GetAllWorldInfo();
    ASSERT_EQ(all.size(), 4u);
    EXPECT_EQ(all[0]->ID, 1);
    EXPECT_EQ(all[3]->ID, 4);
    EXPECT_EQ(worlds.GetLastWorld()->ID, 4);
    EXPECT_EQ(worlds.GetFirstWorld()->ID, 1);
    // The search goes forward to the first later world whose MaxLevel differs. From world 2 (20)
    // it skips world 3 (20) and stops at world 4 (30); from world 4 nothing follows, which gives a
    // null pointer.
    ASSERT_NE(worlds.GetMaxLevelNextChanged(2), nullptr);
    EXPECT_EQ(worlds.GetMaxLevelNextChanged(2)->ID, 4);  // world 3 has the same MaxLevel
    EXPECT_EQ(worlds.GetMaxLevelNextChanged(1)->ID, 2);
    EXPECT_EQ(worlds.GetMaxLevelNextChanged(4), nullptr);

    ASSERT_TRUE(challenges.IsLoad());
    const auto campaign = challenges.GetAllWorldInfo();
    ASSERT_EQ(campaign.size(), 2u);
    EXPECT_EQ(campaign[0]->ID, 1002);  // file order
    EXPECT_EQ(challenges.GetWorldInfoById(1002).SoldierMax, (std::vector<int>{3, 2}));
    EXPECT_EQ(challenges.GetWorldInfoById(1002).Coin, 9);
    // An unknown campaign id gives an empty record too, so a zero field can mean a missing row.
    EXPECT_EQ(challenges.GetWorldInfoById(1003).DefaultStage, 0);
}

// The key is the pair of MapID and Level, not the row's ID. A miss returns null and logs the pair,
// so callers must check the pointer.
TEST_F(WorldStageTablesTest, StageLookupsAndTheirMisses) {
    Write("Stage.json", R"({"Data": [{"ID": 101, "MapID": 1, "Level": 1, "MonsterGroup": 101, "DropID": 4001,
                                      "MonsterAttribute": [{"UnitID": 5001, "Hp": 130, "Attack": 11}]}]})");
    auto& stages = Singleton<StageVODictionary>::Dock();
    Settle();
    ASSERT_NE(stages.GetStageByMapIdAndLevel(1, 1), nullptr);
    EXPECT_EQ(stages.GetStageByMapIdAndLevel(1, 1)->MonsterAttribute.at(0).Hp, 130);
    engine::log::Capture log;
    EXPECT_EQ(stages.GetStageByMapIdAndLevel(3, 9), nullptr);
    EXPECT_TRUE(log.Contains("No stage 3-9 in the stage table"));
}

// Only rows of the asked group take part, and each slot makes one weighted pick. Group 7 has its
// slots in the order 2, 1, 3, so slot 2 supplies the first icon although its number is higher.
TEST_F(WorldStageTablesTest, RewardIconsArePickedOncePerSlotInOrderOfFirstAppearance) {
    Write("StageReward.json", R"({"Data": [
        {"ID": 1, "RewardGroup": 7, "Slot": 2, "Probability": 5, "DropID": 40, "Icon": 400, "Type": 2},
        {"ID": 2, "RewardGroup": 7, "Slot": 1, "Probability": 0, "DropID": 41, "Icon": 410, "Type": 1},
        {"ID": 3, "RewardGroup": 8, "Slot": 1, "Probability": 1, "DropID": 50, "Icon": 500, "Type": 1, "Price": 6},
        {"ID": 4, "RewardGroup": 7, "Slot": 1, "Probability": 0, "DropID": 42, "Icon": 420, "Type": 1},
        {"ID": 5, "RewardGroup": 7, "Slot": 3, "Probability": 2, "DropID": 43, "Icon": 430, "Type": 3},
        {"ID": 6, "RewardGroup": 7, "Slot": 3, "Probability": 2, "DropID": 44, "Icon": 440, "Type": 3}]})");
    auto& rewards = Singleton<StageRewardVODictionary>::Dock();
    Settle();
    for (std::uint64_t seed = 1; seed <= 20; ++seed) {
        RandomHelper::Seed(seed);
        // The 9 stands for drops the caller already has. The call appends to the list, so the drop
        // of icons[i] is found at drops[i + 1].
        std::vector<std::int32_t> drops = {9};
        const auto icons = rewards.GetIconsByGroupId(7, drops);
        // Slot 2 (weight 5, alone) first; slot 1 has only weight 0 and yields nothing; slot 3 one of two.
        ASSERT_EQ(icons.size(), 2u);
        EXPECT_EQ(icons[0], 400);
        EXPECT_TRUE(icons[1] == 430 || icons[1] == 440);
        ASSERT_EQ(drops.size(), 3u);
        EXPECT_EQ(drops[1], 40);
        EXPECT_EQ(drops[2], icons[1] == 430 ? 43 : 44);
    }
    std::int32_t type = 0;
    EXPECT_EQ(rewards.GetDropIdByGidAndIcon(7, 430, type), 43);
    EXPECT_EQ(type, 3);
    // Icon 500 exists, but in group 8. The miss returns -1 and also overwrites type, which still
    // held 3 from the call before.
    EXPECT_EQ(rewards.GetDropIdByGidAndIcon(7, 500, type), -1);
    EXPECT_EQ(type, -1);
    EXPECT_EQ(rewards.GetRewardTypeByDropId(7, 41), 1);
    // A miss here gives 0 and not -1, unlike the lookup by icon.
    EXPECT_EQ(rewards.GetRewardTypeByDropId(8, 41), 0);
    EXPECT_EQ(rewards.GetRewardTypeByPrice(8, 1, 6), 1);
    EXPECT_EQ(rewards.GetStageVOsByGroup(7)->size(), 5u);
    // Rows 2 and 4 are listed although their weight is 0; the weight matters only for the picks.
    EXPECT_EQ(rewards.GetStageVOsByGroupAndSlot(7, 1)->size(), 2u);
    EXPECT_FALSE(rewards.GetStageVOsByGroup(9).has_value());
    EXPECT_FALSE(rewards.GetStageVOsByGroupAndSlot(8, 2).has_value());
    EXPECT_EQ(rewards.GeStageVOByID(3)->DropID, 50);
}

// The save stands at world 3, stage 7, with reward 4 taken last, so row 5 is the next one in each
// case.
TEST_F(WorldStageTablesTest, TheNextReachRewardIsReachedByTheSavesProgress) {
    SaveObject save(Define::TableName::SaveTable);
    save.LastStageRewardID = 4;
    save.MaxMap = 3;
    save.MaxMission = 7;
    Model::SaveObject(save);
    Model::LinkCurrentSave();
    // An empty table is written first, so that docking finds a file; the real rows come with each
    // Init below.
    Write("StageReachReward.json", R"({"Data": []})");
    auto& reach = Singleton<StageReachRewardVODictionary>::Dock();
    // Rewrites the table with row 4 and the given next row, loads it again and asks for the next
    // reward. The row is handed out even when it is not reached yet; only the returned flag tells
    // the two apart.
    auto reached = [&](const char* next) {
        Write("StageReachReward.json", std::string(R"({"Data": [{"ID": 4, "World": 1, "Stage": 1}, )") + next + "]}");
        reach.Init("/StageReachReward.json");
        Settle();
        const StageReachVO* vo = nullptr;
        const bool ok = reach.GetNextStageReachReward(vo);
        EXPECT_NE(vo, nullptr);
        return ok;
    };
    // The world is compared first and the stage only within the same world: 3-8 is still ahead of
    // 3-7, 3-7 itself counts as reached, 2-99 lies in an earlier world and 4-1 in a later one.
    EXPECT_FALSE(reached(R"({"ID": 5, "World": 3, "Stage": 8})"));
    EXPECT_TRUE(reached(R"({"ID": 5, "World": 3, "Stage": 7})"));
    EXPECT_TRUE(reached(R"({"ID": 5, "World": 2, "Stage": 99, "DropID": [4011]})"));
    EXPECT_FALSE(reached(R"({"ID": 5, "World": 4, "Stage": 1})"));

    // The change is made on the local object after it was linked, and the lookup must see it, so
    // the model has to refer to this very save.
    save.LastStageRewardID = 5;  // nothing after it
    // The pointer starts at a real row, so that the null below proves the call cleared it.
    const StageReachVO* vo = &*reach.m_MapStageReachVO.begin();
    EXPECT_FALSE(reach.GetNextStageReachReward(vo));
    EXPECT_EQ(vo, nullptr);
    // The row for world 2 came from an earlier Init and is gone: a reload replaces the rows and
    // does not add to them.
    EXPECT_EQ(reach.GetReachVOs(2).size(), 0u);
    EXPECT_EQ(reach.GetReachVOs(4).size(), 1u);
}

// Follows the table through its states: docked but not loaded, loaded, released. Get returns null
// both for an unknown id and while nothing is loaded, so IsLoad is what separates the two.
TEST_F(WorldStageTablesTest, TheBonusTableAnswersInsideItsLoadActionAndNotAfterRelease) {
    Write("StageBonusReward.json", R"({"Data": [{"ID": 1, "Value": {"Type": 3, "Value": 50, "Value2": 10}}]})");
    auto& bonus = Singleton<StageBonusRewardVODictionary>::Dock();
    Settle();
    EXPECT_FALSE(bonus.IsLoad());  // loaded on demand only
    EXPECT_EQ(bonus.Get(1), nullptr);
    const StageBonusRewardVO* seen = nullptr;
    // The action runs at a point where the rows can already be read. It writes to a local by
    // reference, so the frames that complete the load must run before this test returns.
    bonus.Load([&] { seen = bonus.Get(1); });
    Settle();
    // The pointer leads into the table, so it is read before Release and not used after it.
    ASSERT_NE(seen, nullptr);
    EXPECT_EQ(seen->Value.Value2, 10);
    EXPECT_TRUE(bonus.IsLoad());
    EXPECT_EQ(bonus.Get(2), nullptr);
    bonus.Release();
    EXPECT_FALSE(bonus.IsLoad());
    EXPECT_EQ(bonus.Get(1), nullptr);
}

} // namespace
