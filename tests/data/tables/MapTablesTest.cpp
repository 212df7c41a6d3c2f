/*
 * Checks lookups by world, stage tree and tile kind, the weighted choice of a map package, and the
 * callbacks of a map load when data is missing. SetUp writes the JSON files, docks the map
 * dictionary and lets it settle, so the tests start from a loaded table. Load then drives one map
 * load through its frames and returns the order of its callbacks. The random generator is shared,
 * so the test of weights seeds it again just before loading.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/helpers/RandomHelper.h"
#include "core/hub/SingletonHub.h"
#include "data/tables/TablesFixture.h"
#include "data/tables/map/MapNodeVODictionary.h"
#include "data/tables/map/MapVODictionary.h"
#include "engine/core/Log.h"

using namespace KV;

namespace {

class MapTablesTest : public testing_support::TablesTest {
protected:
    void SetUp() override {
        TablesTest::SetUp();
        // World 1 lists record 102 before 101, so file order and ID order give different answers.
        // Worlds 3 and 4 are left out, which makes a gap between 2 and 5.
        Write("Map.json", R"({"Data": [
            {"ID": 102, "WorldID": 1, "StageTreeID": 2, "Layers": 6, "Theme": 4},
            {"ID": 101, "WorldID": 1, "StageTreeID": 1, "Layers": 5, "Theme": 1},
            {"ID": 103, "WorldID": 1, "StageTreeID": 3, "Layers": 7},
            {"ID": 201, "WorldID": 2, "StageTreeID": 1, "Layers": 4},
            {"ID": 202, "WorldID": 2, "StageTreeID": 2, "Layers": 4},
            {"ID": 203, "WorldID": 2, "StageTreeID": 3, "Layers": 4},
            {"ID": 501, "WorldID": 5, "StageTreeID": 1, "Layers": 4}]})");
        Write("MapTile.json", R"({"Data": [{"ID": 1, "TileType": 20, "Foundation": 1, "Unit": 8001},
                                           {"ID": 2, "TileType": 6}]})");
        // Group 11 weighs package 3 against package 4 at 3 to 1, group 12 holds package 17 alone,
        // and the package of group 13 has weight 0 and can't be drawn.
        Write("MapPackage.json", R"({"Data": [
            {"ID": 3, "MapGroup": 11, "Probability": 3, "GroundGroup": 1, "MapTile": [{"X": 1, "Y": 2, "Tile": 5}]},
            {"ID": 17, "MapGroup": 12, "Probability": 1, "GroundGroup": 2, "GameTime": 90,
             "MapUnit": [{"X": 2, "Y": 22, "Tile": 8, "Point": 1}],
             "BirthArea": [{"X": 0, "Y": 0, "Width": 14, "Length": 8, "MapGroupID": 90}], "MonsterGroup": [101]},
            {"ID": 4, "MapGroup": 11, "Probability": 1, "GroundGroup": 1},
            {"ID": 5, "MapGroup": 13, "Probability": 0, "GroundGroup": 1}]})");
        Write("MapGround.json", R"({"Data": [{"ID": 1, "GroundGroup": 1, "Probability": 1, "GroundTile": [1, 1, 5]},
                                             {"ID": 2, "GroundGroup": 2, "Probability": 1, "GroundTile": [2]}]})");
        maps = &Singleton<MapVODictionary>::Dock();
        Settle();
    }

    // Runs LoadMapData and records every callback in order.
    std::vector<std::string> Load(std::int32_t id, MapVODictionary::Package& package,
                                  MapVODictionary::Ground& ground) {
        std::vector<std::string> calls;
        maps->LoadMapData(
            id, [&](MapVODictionary::Package p) { calls.push_back("map"), package = std::move(p); },
            [&](MapVODictionary::Ground g) { calls.push_back("ground"), ground = std::move(g); },
            [&](const std::vector<MapTileItem>& t) { calls.push_back("tiles " + std::to_string(t.size())); },
            [&](const std::vector<MapUnitItem>& u) { calls.push_back("units " + std::to_string(u.size())); },
            [&](const std::vector<DeployAreaItem>& a) { calls.push_back("areas " + std::to_string(a.size())); });
        // The lambdas refer to calls and to the caller's two variables, so the callbacks have to
        // arrive in these frames; a later one would write to a vector that is gone.
        Frames(4);  // the package file, then the ground file
        return calls;
    }

    MapVODictionary* maps = nullptr;
};

TEST_F(MapTablesTest, StageTreesAndMissionCounts) {
    ASSERT_TRUE(maps->IsLoad());
    EXPECT_EQ(maps->GetWorldMissionsNumByWorldID(1), 18);
    // Counts the layers of stage trees 1 and 2 of world 1, 5 + 6 = 11; tree 3 adds 7 for the 18 of
    // the whole world.
    EXPECT_EQ(maps->GetWorldMissionsNumByWorldIDAndLevel(1, 2), 11);
    EXPECT_EQ(maps->GetAllWorldMissionsNumByWorldID(1), 18);
    EXPECT_EQ(maps->GetWorldMissionsNumByWorldID(3), 0);
    EXPECT_EQ(maps->GetAllWorldMissionsNumByWorldID(3), 0);
    EXPECT_EQ(maps->GetMapVOByWorldID(1)->ID, 102);  // the first in file order
    EXPECT_EQ(maps->GetMapVOByWidAndSid(1, 1)->Theme, 1);
    EXPECT_EQ(maps->GetMapVOByWidAndSid(1, 4), nullptr);
    // World 2 has stage trees 1 to 3, so tree 3 is still inside the world and 4 is past its end.
    EXPECT_TRUE(maps->IsCurrentWorldFinish(2, 4));
    EXPECT_FALSE(maps->IsCurrentWorldFinish(2, 3));
    EXPECT_EQ(maps->GetNextMapID(1), 2);
    EXPECT_EQ(maps->GetNextMapID(3), -1);  // world 5 exists, world 4 does not
    EXPECT_EQ(maps->GetNextMapID(4), 5);
    ASSERT_NE(maps->GetMapTileVOByTileType(20), nullptr);  // keyed by the tile kind
    EXPECT_EQ(maps->GetMapTileVOByTileType(20)->Unit, 8001);
    // 1 is the ID of a tile record, but no record has it as TileType.
    EXPECT_EQ(maps->GetMapTileVOByTileType(1), nullptr);
}

TEST_F(MapTablesTest, ANegativeIdNamesItsPackageWithoutADraw) {
    MapVODictionary::Package package;
    MapVODictionary::Ground ground;
    // The minus sign turns the argument into a package ID: -17 asks for package 17, not for a draw
    // in a group. Its GroundGroup 2 leads to ground 2, and the MapTile list it lacks is reported
    // as empty.
    const auto calls = Load(-17, package, ground);
    EXPECT_EQ(calls, (std::vector<std::string>{"map", "ground", "tiles 0", "units 1", "areas 1"}));
    ASSERT_NE(package, nullptr);
    EXPECT_EQ(package->ID, 17);
    EXPECT_EQ(package->GameTime, 90);
    EXPECT_EQ(package->BirthArea.at(0).MapGroupID, 90);
    ASSERT_NE(ground, nullptr);
    EXPECT_EQ(ground->ID, 2);
    EXPECT_TRUE(maps->IsLoad());
}

TEST_F(MapTablesTest, AGroupDrawsByWeightFromOne) {
    for (std::uint64_t seed = 1; seed <= 20; ++seed) {
        // The number is drawn here once and then repeated from the same seed inside the load.
        // Weights 3 and 1 give draws from 1 to 4: 1 to 3 fall on package 3, and 4 falls on package
        // 4. Another draw before this one in the load would break the match.
        RandomHelper::Seed(seed);
        const int expected = RandomHelper::RandomNumber(1, 5) <= 3 ? 3 : 4;
        RandomHelper::Seed(seed);
        MapVODictionary::Package package;
        MapVODictionary::Ground ground;
        Load(11, package, ground);
        ASSERT_NE(package, nullptr);
        EXPECT_EQ(package->ID, expected);
        EXPECT_EQ(ground->GroundTile, (std::vector<int>{1, 1, 5}));
    }
}

TEST_F(MapTablesTest, AGroupWithoutAPackageStillCallsBack) {
    // Three ways to find nothing: group 13 has no weight, group 77 has no package, and -99 names a
    // package ID that isn't in the file.
    for (std::int32_t group : {13, 77, -99}) {
        SCOPED_TRACE(group);
        // Starting with objects rather than null shows that the callbacks really delivered null.
        MapVODictionary::Package package = std::make_shared<const MapDataVO>();
        MapVODictionary::Ground ground = std::make_shared<const MapGroundVO>();
        engine::log::Capture log;
        const auto calls = Load(group, package, ground);
        EXPECT_EQ(calls, (std::vector<std::string>{"map", "ground", "tiles 0", "units 0", "areas 0"}));
        EXPECT_EQ(package, nullptr);
        EXPECT_EQ(ground, nullptr);
        EXPECT_TRUE(log.Contains("MapPackage"));
    }
    // Turns true only when the callback runs and brings null.
    bool called = false;
    maps->LoadReplacementMapDataByGroupId(13, [&](MapVODictionary::Package p) { called = !p; });
    Settle();
    EXPECT_TRUE(called);
    MapVODictionary::Package replacement;
    maps->LoadReplacementMapDataByGroupId(12, [&](MapVODictionary::Package p) { replacement = std::move(p); });
    Settle();
    ASSERT_NE(replacement, nullptr);
    EXPECT_EQ(replacement->ID, 17);
}

TEST_F(MapTablesTest, GroundsByIdAndMissingFiles) {
    MapVODictionary::Ground ground, missing = std::make_shared<const MapGroundVO>();
    maps->LoadMapGroundVO(2, [&](MapVODictionary::Ground g) { ground = std::move(g); });
    maps->LoadMapGroundVO(9, [&](MapVODictionary::Ground g) { missing = std::move(g); });
    Settle();
    ASSERT_NE(ground, nullptr);
    EXPECT_EQ(ground->GroundGroup, 2);
    EXPECT_EQ(missing, nullptr);

    // A package file that cannot be read still answers the caller.
    Write("MapPackage.json", "{");
    MapVODictionary::Package package = std::make_shared<const MapDataVO>();
    MapVODictionary::Ground none = std::make_shared<const MapGroundVO>();
    EXPECT_EQ(Load(11, package, none).size(), 5u);
    EXPECT_EQ(package, nullptr);
}

TEST_F(MapTablesTest, TwoTilesOfOneKindLeaveTheTableUnloaded) {
    Write("MapTile.json", R"({"Data": [{"ID": 1, "TileType": 20}, {"ID": 2, "TileType": 20}]})");
    // SetUp has already docked a dictionary, so it is unregistered to let the next Dock build one
    // that reads the changed file. maps was set to the old one and isn't used from here on.
    SingletonHub::Instance().UnRegister(std::type_index(typeid(MapVODictionary)));
    engine::log::Capture log;
    auto& fresh = Singleton<MapVODictionary>::Dock();
    Settle();
    EXPECT_FALSE(fresh.IsLoad());
    // The map file loaded by itself, yet the table counts as loaded only when the tile file is
    // good too. The log counts records from 0, so record 1 is the second one.
    EXPECT_TRUE(fresh.isMapLoad);
    EXPECT_EQ(fresh.LoadState(), TableLoadState::Failed);
    EXPECT_TRUE(log.Contains("record 1: duplicate TileType 20"));
}

TEST_F(MapTablesTest, NodeRulesOfATreeByOrder) {
    // Order 2 stands before Order 1 in the file, so looking the rules up by Order gives ID 2 at 1
    // and ID 1 at 2.
    Write("MapNode.json", R"({"Data": [
        {"ID": 1, "WorldID": 1, "StageTreeID": 1, "Order": 2, "Type": 7, "UnitUnlockPermission": {"UnitPermission": [1030]}},
        {"ID": 2, "WorldID": 1, "StageTreeID": 1, "Order": 1, "Type": 1, "MapGroup": 11},
        {"ID": 3, "WorldID": 1, "StageTreeID": 2, "Order": 1, "Type": 1}]})");
    auto& nodes = Singleton<MapNodeVODictionary>::Dock();
    Settle();
    const auto rules = nodes.GetMapNodeVOByStageID(1, 1);
    ASSERT_EQ(rules.size(), 2u);
    EXPECT_EQ(rules.at(1)->ID, 2);
    EXPECT_EQ(rules.at(2)->UnitUnlockPermission.UnitPermission, std::vector<int>{1030});
    EXPECT_TRUE(nodes.GetMapNodeVOByStageID(1, 3).empty());
    EXPECT_EQ(nodes.GetMapNodeVOByID(3)->StageTreeID, 2);
    EXPECT_EQ(nodes.GetMapNodeVOByID(4), nullptr);
}

} // namespace
