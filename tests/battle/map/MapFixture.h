/*
 * Sets up the map service on a small, fixed world for the map tests. SetUp writes the JSON tables
 * into a temporary packaged folder, docks the table singletons and gives the map a fake host.
 * Tests steer the map through the host's plain fields and read back what the map wrote to it. Link
 * and OpenStore then run frames until the asynchronous answers have had time to arrive.
 */
#pragma once
#include <cmath>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "battle/map/IMapDataHost.h"
#include "battle/map/MapData.h"
#include "core/hub/SingletonHub.h"
#include "data/store/DataBase.h"
#include "data/store/SaveObject.h"
#include "data/tables/map/MapVODictionary.h"
#include "data/tables/stage/StageRewardVODictionary.h"
#include "data/tables/unit/UnitVODictionary.h"
#include "engine/core/Log.h"
#include "engine/platform/Paths.h"
#include "support/FrameworkTest.h"

namespace testing_support {

// The model and the battle as the map service sees them, all in plain fields.
class FakeMapHost : public KV::IMapDataHost {
public:
    // Clearing hasSave makes the map see no save object at all, rather than an empty one.
    KV::SaveObject* CurSaveObject() override { return hasSave ? &save : nullptr; }
    void SetTileList(const std::string& text) override { tileList = text; }
    void SetMapPreUnits(const std::string& text) override { preUnits = text; }
    void SetPlayerDeployArea(const std::string& text) override { deployArea = text; }
    void SetMapLinked(bool value) override { linked = value; }
    std::int32_t CurBattleType() override { return battleType; }
    std::optional<std::int32_t> CurNodeRewardGroup() override { return rewardGroup; }
    bool HasBattleManager() override { return hasManager; }
    std::vector<KV::MapUnitPlacement> ActiveUnitPlacements() override { return units; }
    std::vector<KV::MapUnitPlacement> BuildingPlacements() override { return buildings; }
    KV::MapModifyLimits ModifyLimits() override { return limits; }
    // Rows are 1.5 world units deep and columns 1 wide. Rounding is downwards, so z = 4.4 gives
    // row 2 (4.4 / 1.5 is about 2.9) and a point just below zero gives -1 instead of 0.
    // LocationPosition returns the lower corner of the cell, which maps back to the same indices.
    void LocationIndex(const glm::vec3& p, int& x, int& z) override {
        x = static_cast<int>(std::floor(p.x));
        z = static_cast<int>(std::floor(p.z / 1.5f));
    }
    glm::vec3 LocationPosition(int x, int z) override { return {float(x), 0.f, float(z) * 1.5f}; }

    KV::SaveObject save{"Save"};
    bool hasSave = true;
    // The word "unset" tells a setter that was never called from one that was given an empty text.
    std::string tileList = "unset", preUnits = "unset", deployArea = "unset";
    bool linked = false;
    std::int32_t battleType = 1;
    // Matches the RewardGroup of the StageReward rows written in SetUp; another number would find
    // no prices there.
    std::optional<std::int32_t> rewardGroup = 500;
    bool hasManager = true;
    std::vector<KV::MapUnitPlacement> units;
    std::vector<KV::MapUnitPlacement> buildings;
    KV::MapModifyLimits limits{2, 1, 2};  // rows 2 .. 20 open to pieces
};

// Lets info lines through to the log while it lives (tests show warnings and errors only).
struct InfoLines {
    InfoLines() { engine::log::SetLevel(spdlog::level::info); }
    // Goes back to warn, not to the level found on entry, so when two of these overlap, the first
    // to end silences info lines for both.
    ~InfoLines() { engine::log::SetLevel(spdlog::level::warn); }
};

// The map service over a small set of tables in a temporary packaged folder.
//   tile types 1..5 pieces (4 has appearance 2 and carries the path-blocking unit
//   20002, the others are plain); 30 appearance 3 carrying unit 8001; 31 appearance 2
//   carrying the path-blocking unit 20002; 40 a unit tile of unit 8002 (HP 120);
//   6 a pre-unit tile. Reward group 500 prices tile types 2 (5 stars) and 3 (7 stars).
class MapTest : public FrameworkTest {
protected:
    void SetUp() override {
        FrameworkTest::SetUp();
        std::filesystem::create_directories(packaged_.Path() / "Config");
        // The folders are set and the files written before the tables are docked further down, so
        // a load finds its file from the first frame on.
        engine::Paths::SetPackagedFolder(packaged_.Path());
        engine::Paths::SetPersistentFolder(persistent_.Path());
        Write("Map.json", R"({"Data": []})");
        Write("MapTile.json", R"({"Data": [
            {"ID": 1, "TileType": 1}, {"ID": 2, "TileType": 2}, {"ID": 3, "TileType": 3},
            {"ID": 4, "TileType": 4, "Foundation": 2, "Unit": 20002}, {"ID": 5, "TileType": 5}, {"ID": 6, "TileType": 6},
            {"ID": 30, "TileType": 30, "Foundation": 3, "Unit": 8001},
            {"ID": 31, "TileType": 31, "Foundation": 2, "Unit": 20002},
            {"ID": 40, "TileType": 40, "Foundation": -1, "Unit": 8002}]})");
        Write("Unit.json", R"({"Data": [{"ID": 8001, "HP": 50}, {"ID": 8002, "HP": 120}, {"ID": 20002, "HP": 1}]})");
        Write("StageReward.json", R"({"Data": [
            {"ID": 1, "RewardGroup": 500, "DropID": 2, "Price": 5},
            {"ID": 2, "RewardGroup": 500, "DropID": 3, "Price": 7}]})");
        // Every map group has a single row, so picking by group leaves nothing to chance. Group 9
        // has a birth area that leads on to group 90. The other rows hold gaps on purpose: group 8
        // names ground group 99, group 10 uses tile 77 and group 11 points to map group 55, none
        // of which exist in these tables, and group 12 has an empty monster list.
        Write("MapPackage.json", R"({"Data": [
            {"ID": 1, "MapGroup": 7, "Probability": 1, "Theme": 2, "GroundGroup": 1, "GameTime": 90,
             "MapTile": [{"X": 4, "Y": 6, "Tile": 30}, {"X": 2, "Y": 3, "Tile": 5}, {"X": 2, "Y": 3, "Tile": 4},
                         {"X": 7, "Y": 8, "Tile": 40}],
             "MapUnit": [{"X": 6, "Y": 1, "Tile": 6, "Point": 0}, {"X": 2, "Y": 22, "Tile": 6, "Point": 1}],
             "BirthArea": [{"X": 0, "Y": 0, "Width": 14, "Length": 8, "MapGroupID": 0}],
             "MonsterGroup": [101, 102]},
            {"ID": 2, "MapGroup": 8, "Probability": 1, "Theme": 3, "GroundGroup": 99,
             "BirthArea": [{"X": 1, "Y": 2, "Width": 3, "Length": 4, "MapGroupID": 0}], "MonsterGroup": [103]},
            {"ID": 3, "MapGroup": 9, "Probability": 1, "GroundGroup": 1,
             "MapTile": [{"X": 3, "Y": 3, "Tile": 5}, {"X": 8, "Y": 12, "Tile": 5}],
             "BirthArea": [{"X": 2, "Y": 3, "Width": 4, "Length": 2, "MapGroupID": 0},
                           {"X": 0, "Y": 10, "Width": 14, "Length": 4, "MapGroupID": 90}],
             "MonsterGroup": [1]},
            {"ID": 4, "MapGroup": 90, "Probability": 1, "GroundGroup": 1,
             "MapTile": [{"X": 2, "Y": 3, "Tile": 2}, {"X": 5, "Y": 4, "Tile": 3}, {"X": 6, "Y": 4, "Tile": 3}],
             "MonsterGroup": [1]},
            {"ID": 5, "MapGroup": 10, "Probability": 1, "GroundGroup": 1,
             "MapTile": [{"X": 1, "Y": 1, "Tile": 77}], "MonsterGroup": [1]},
            {"ID": 6, "MapGroup": 11, "Probability": 1, "GroundGroup": 1,
             "BirthArea": [{"X": 0, "Y": 0, "Width": 1, "Length": 1, "MapGroupID": 55}], "MonsterGroup": [1]},
            {"ID": 7, "MapGroup": 12, "Probability": 1, "GroundGroup": 1, "MonsterGroup": []}]})");
        Write("MapGround.json", R"({"Data": [{"ID": 1, "GroundGroup": 1, "Probability": 1,
            "GroundTile": [0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19]}]})");
        KV::Singleton<KV::MapVODictionary>::Dock();
        KV::Singleton<KV::UnitVODictionary>::Dock();
        KV::Singleton<KV::StageRewardVODictionary>::Dock();
        Frames(2);
        auto fake = std::make_unique<FakeMapHost>();
        // The raw pointer is taken before the move, because the map owns the host from then on. It
        // is good only as long as the map keeps this host.
        host = fake.get();
        map().SetHost(std::move(fake));
    }
    void TearDown() override {
        // The folders stay set while the base class tears down, and are reset only afterwards.
        FrameworkTest::TearDown();
        engine::Paths::Reset();
    }

    static KV::MapData& map() { return KV::Singleton<KV::MapData>::Dock(); }
    void Write(const std::string& name, const std::string& text) {
        // The stream is a temporary, so the file is flushed and closed before Write returns. It
        // does not create folders, which is why SetUp makes Config first.
        std::ofstream(packaged_.Path() / "Config" / name, std::ios::binary) << text;
    }
    // Links and lets the table loads come in; the callback's answer, none when it did not run.
    std::optional<bool> Link() {
        // The answer lives in a shared pointer because the callback may come frames later, or even
        // after this method has returned. An empty result means it did not run, which differs from
        // an answer of false.
        auto answer = std::make_shared<std::optional<bool>>();
        map().Link([answer](bool ok) { *answer = ok; });
        Frames(6);
        return *answer;
    }
    // Opens the store as the start-up does.
    KV::DataBase& OpenStore() {
        bool ready = false;
        KV::DataBase::On([&ready] { ready = true; });
        // Waits ten frames at most, so a store that never opens fails the test instead of hanging
        // it. The check below is an EXPECT because ASSERT cannot be used in a function that
        // returns a value.
        for (int i = 0; i < 10 && !ready; ++i) Frames(1);
        EXPECT_TRUE(ready) << "the store did not open";
        return KV::Singleton<KV::DataBase>::Dock();
    }

    FakeMapHost* host = nullptr;

private:
    // Destroyed with the fixture, which gtest does after TearDown, so the files are there for the
    // whole test.
    TempDir packaged_;
    TempDir persistent_;
};

} // namespace testing_support
