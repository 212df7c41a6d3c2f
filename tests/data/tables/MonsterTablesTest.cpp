/*
 * Checks how monster groups are drawn by weight, how monster lists are loaded on demand and
 * released, and how attributes depend on two files. Each test writes its own JSON, docks the
 * dictionary it needs and settles before asking, because loads run over frames. The draw test
 * shares the random generator with the lookup and seeds it twice to foresee the result. The
 * attribute test ends by docking the map table, from which the last lookup takes its layer count.
 */
#include <gtest/gtest.h>

#include "core/helpers/RandomHelper.h"
#include "core/hub/SingletonHub.h"
#include "data/tables/TablesFixture.h"
#include "data/tables/map/MapVODictionary.h"
#include "data/tables/monster/MonsterAttributeVODictionary.h"
#include "data/tables/monster/MonsterGroupDataVODictionary.h"
#include "data/tables/monster/MonsterGroupVODictionary.h"
#include "engine/core/Log.h"

using namespace KV;

namespace {

class MonsterTablesTest : public testing_support::TablesTest {};

TEST_F(MonsterTablesTest, CompositionsAreTriedInOrderWithAFreshDrawEach) {
    // Records 10 and 11 compete for group 5 at level 2. Record 12 has the largest weight but
    // another level, so it must not be chosen there.
    Write("MonsterGroup.json", R"({"Data": [
        {"ID": 10, "GroupID": 5, "MonsterGroupLevel": 2, "Probability": 1, "Monster": 51, "Num": -1},
        {"ID": 11, "GroupID": 5, "MonsterGroupLevel": 2, "Probability": 3, "Monster2": 52, "Num2": 2},
        {"ID": 12, "GroupID": 5, "MonsterGroupLevel": 1, "Probability": 9},
        {"ID": 40, "GroupID": 6, "MonsterGroupLevel": 1, "Probability": 1},
        {"ID": 41, "GroupID": 7, "MonsterGroupLevel": 1, "Probability": 0},
        {"ID": 42, "GroupID": 7, "MonsterGroupLevel": 1, "Probability": 0}]})");
    auto& groups = Singleton<MonsterGroupVODictionary>::Dock();
    Settle();
    // Counts the seeds that gave record 10; the checks after the loop make sure that both outcomes
    // came up.
    int first = 0;
    for (std::uint64_t seed = 1; seed <= 40; ++seed) {
        // A first draw of 1 (from 1 to 4) takes record 10; otherwise record 11 takes any draw from 1 to 3.
        RandomHelper::Seed(seed);
        const int expected = RandomHelper::RandomNumber(1, 5) == 1 ? 10 : 11;
        // The lookup starts from the same seed, so its first draw is the number just seen.
        RandomHelper::Seed(seed);
        std::int32_t chosen = 0;
        const MonsterGroupVO* vo = groups.GetMonsterGroupByGroupID(5, 2, chosen);
        ASSERT_NE(vo, nullptr);
        EXPECT_EQ(vo->ID, expected);
        EXPECT_EQ(chosen, expected);
        first += expected == 10;
    }
    EXPECT_GT(first, 0);
    EXPECT_LT(first, 40);

    // A remembered choice wins, even of another group.
    std::int32_t chosen = 0;
    EXPECT_EQ(groups.GetMonsterGroupByGroupID(5, 2, chosen, 40)->ID, 40);
    EXPECT_EQ(chosen, 40);
    EXPECT_EQ(groups.GetMonsterGroupByGroupID(6, 1, chosen, 99)->ID, 40);  // no record 99: drawn

    // Nothing to choose: none with a log line, not an error that stops the caller.
    for (auto [group, level] : {std::pair{7, 1}, std::pair{8, 3}}) {
        engine::log::Capture log;
        // Group 7 has records without weight and group 8 has no records. Starting from 0 shows
        // that the -1 comes from the call.
        chosen = 0;
        EXPECT_EQ(groups.GetMonsterGroupByGroupID(group, level, chosen), nullptr);
        EXPECT_EQ(chosen, -1);
        EXPECT_TRUE(log.Contains("No monster group " + std::to_string(group) + " at level " + std::to_string(level)));
    }
    EXPECT_EQ(groups.GetMonsterGroupByID(11)->Monster2, 52);
    EXPECT_EQ(groups.GetMonsterGroupByID(13), nullptr);
}

TEST_F(MonsterTablesTest, MonsterListsAnswerInsideTheirLoadActionUntilReleased) {
    Write("MonsterGroupData.json", R"({"Data": [{"ID": 51, "Value": [
        {"Group": 1, "UnitID": 5001, "Point": 2, "WaitTime": [2.0, 4.5], "Probability": 3}]}]})");
    auto& lists = Singleton<MonsterGroupDataVODictionary>::Dock();
    Settle();
    // Docking and settling don't bring in the lists of this table; they come with Load.
    EXPECT_EQ(lists.Get(51), nullptr);
    const MonsterGroupDataVO* inAction = nullptr;
    bool loadedInAction = false;
    // The action writes into locals, so Settle has to run it before the test ends. The pointer it
    // stores is read before Release, not after.
    lists.Load([&] {
        inAction = lists.Get(51);
        loadedInAction = lists.IsLoad();
    });
    Settle();
    ASSERT_NE(inAction, nullptr);
    EXPECT_TRUE(loadedInAction);
    EXPECT_EQ(inAction->Value.at(0).WaitTime, (std::vector<float>{2.f, 4.5f}));
    EXPECT_EQ(lists.Get(52), nullptr);
    lists.Release();
    EXPECT_FALSE(lists.IsLoad());
    EXPECT_EQ(lists.Get(51), nullptr);
}

TEST_F(MonsterTablesTest, AttributesAreLoadedWhenBothFilesAreIn) {
    Write("MonsterAttribute.json", R"({"Data": [
        {"ID": 1, "MonsterAttributeID": 7, "MonsterShowLevel": 1, "MonsterAttribute": [{"UnitID": 5001, "Hp": 10}]},
        {"ID": 2, "MonsterAttributeID": 7, "MonsterShowLevel": 2, "MonsterAttribute": [{"UnitID": 5001, "Hp": 20, "CD": 1.5}]}]})");
    auto& attributes = Singleton<MonsterAttributeVODictionary>::Dock();
    Settle();
    EXPECT_TRUE(attributes.isAttributeLoad);
    EXPECT_FALSE(attributes.IsLoad());  // the config file is missing
    EXPECT_EQ(attributes.LoadState(), TableLoadState::Failed);

    Write("MonsterAttributeConfig.json", R"({"Data": [
        {"ID": 1, "World": 1, "StageTree": 2, "Stage": 1, "MonsterAttributeIds": [7]},
        {"ID": 2, "World": 1, "StageTree": 2, "Stage": 6, "MonsterAttributeIds": [7, 8]},
        {"ID": 3, "World": 1, "StageTree": 2, "Stage": 1, "MonsterAttributeIds": [9]}]})");
    // Reading the config is enough to bring the dictionary from Failed to loaded; the attribute
    // file isn't asked for again here.
    attributes.InitConfigs("/MonsterAttributeConfig.json");
    Settle();
    ASSERT_TRUE(attributes.IsLoad());
    // The later set of one attribute id replaces the earlier.
    EXPECT_EQ(attributes.GetMonsterAttributeVOByMonsterAttributeID(7)->MonsterShowLevel, 2);
    EXPECT_EQ(attributes.GetMonsterAttributeVOByMonsterAttributeID(8), nullptr);
    // Layer 6 of a six-layer tree is the first stage played; the first config in file order wins.
    EXPECT_EQ(attributes.GetMonsterAttributeByLayers(1, 2, 6, 6)->ID, 1);
    // Stages are counted down from the top layer: layer 6 gives 6 - 6 + 1 = 1 and layer 1 gives 6
    // - 1 + 1 = 6. Configs 1 and 3 both hold stage 1.
    EXPECT_EQ(attributes.GetMonsterAttributeByLayers(1, 2, 1, 6)->ID, 2);
    EXPECT_EQ(attributes.GetMonsterAttributeByLayers(1, 3, 6, 6), nullptr);

    // The layers come from the world's stage tree.
    Write("Map.json", R"({"Data": [{"ID": 102, "WorldID": 1, "StageTreeID": 2, "Layers": 6}]})");
    // The map dictionary needs its tile file too, and an empty list will do.
    Write("MapTile.json", R"({"Data": []})");
    Singleton<MapVODictionary>::Dock();
    Settle();
    // Tree 2 of world 1 has Layers 6 in the map table, so the answers match those above, where the
    // 6 was passed in.
    EXPECT_EQ(attributes.GetMonsterAttributeByWidPidSid(1, 2, 6)->ID, 1);
    EXPECT_EQ(attributes.GetMonsterAttributeByWidPidSid(1, 2, 1)->ID, 2);
}

} // namespace
