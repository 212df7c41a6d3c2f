#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "battle/combat/CombatSystems.h"
#include "battle/combat/bullets/BulletFactory.h"
#include "battle/core/BattleModel.h"
#include "battle/units/base/UnitComponentFactory.h"
#include "battle/units/base/UnitFactory.h"
#include "battle/units/base/UnitSystems.h"
#include "contracts/Services.h"
#include "core/hub/SingletonHub.h"
#include "data/model/Model.h"
#include "data/store/RecordCentre.h"
#include "data/store/SaveObject.h"
#include "data/tables/drop/DropVODictionary.h"
#include "data/tables/item/ComponentVODictionary.h"
#include "data/tables/item/MagicVODictionary.h"
#include "data/tables/map/MapNodeVODictionary.h"
#include "data/tables/map/MapVODictionary.h"
#include "data/tables/monster/MonsterGroupVODictionary.h"
#include "data/tables/stage/StageRewardVODictionary.h"
#include "data/tables/unit/UnitVODictionary.h"
#include "data/tables/world/WorldVODictionary.h"
#include "engine/core/Log.h"
#include "progression/run/NodeTree.h"
#include "progression/run/NodeTreeJson.h"
#include "progression/run/TreeGenerator.h"
#include "support/NullScreenServices.h"
#include "support/NullServices.h"
#include "support/battle/FixtureTables.h"
#include "support/battle/FixtureUnits.h"
#include "support/battle/ManualClock.h"
#include "tests/data/StoreFixture.h"

namespace testing_support {

// The tables and services a battle runs on, over an open store: world 1 of two stage
// trees (3 and 2 layers, 5 coins a gate, 3 placements a battle), units of the fixture
// kinds (troops 1010, 1030 and 1100, camp 2002, enemy base 2003, monster 5001), map
// tiles 6 and 7 presetting the camp and an enemy base, one monster group, the unit
// systems marked and a manual clock. A battle type's fixture adds its manager's systems
// and its battle models.
class BattleTablesTest : public StoreTest {
protected:
    void SetUp() override {
        StoreTest::SetUp();
        engine::log::SetLevel(spdlog::level::off);
        std::filesystem::create_directories(Packaged() / "Config");
        WriteTables();
        OpenStore();
        KV::Singleton<KV::RecordCentre>::Dock().Active();
        KV::Singleton<KV::WorldVODictionary>::Dock();
        KV::Singleton<KV::MapVODictionary>::Dock();
        KV::Singleton<KV::MapNodeVODictionary>::Dock();
        KV::Singleton<KV::UnitVODictionary>::Dock();
        KV::Singleton<KV::ComponentVODictionary>::Dock();
        KV::Singleton<KV::MagicVODictionary>::Dock();
        KV::Singleton<KV::DropVODictionary>::Dock();
        KV::Singleton<KV::StageRewardVODictionary>::Dock();
        KV::Singleton<KV::MonsterGroupVODictionary>::Dock();
        clock.Step(2);
        for (std::int32_t id : {1010, 1030, 1100}) KV::doubles::FixtureTables::Unit(id, 100);
        KV::doubles::FixtureTables::Unit(2002, 10, 500);
        KV::doubles::FixtureTables::Unit(2003, 10, 300);
        KV::doubles::FixtureTables::Unit(5001, 100, 50);
        KV::CombatSystems::Register();
        KV::UnitSystems::Register();
        KV::doubles::RegisterFixtureKinds();
        KV::doubles::AddUnitTemplate("FixtureBody");
    }
    void TearDown() override {
        if (KV::IBattleModel* battle = KV::Model::Battle(); battle && battle->Manager()) battle->End();
        KV::UnitFactory::Release();
        KV::UnitComponentFactory::Release();
        KV::BulletFactory::Release();
        KV::Source::Battle::UnitTowerPrefabs.reset();
        StoreTest::TearDown();
    }

    void Write(const std::string& name, const std::string& text) {
        std::ofstream(Packaged() / "Config" / name, std::ios::binary) << text;
    }
    void WriteTables() {
        Write("World.json", R"({"Data":[{"ID":1,"Coin":5,"HPLevel":[30,60,90],"MilitaryPermission":3}]})");
        Write("Map.json", R"({"Data":[
            {"ID":1,"WorldID":1,"StageTreeID":1,"StartNodeNum":2,"Layers":3,"NodeMin":2,"NodeMax":2},
            {"ID":2,"WorldID":1,"StageTreeID":2,"StartNodeNum":2,"Layers":2,"NodeMin":1,"NodeMax":1}]})");
        Write("MapNode.json", R"({"Data":[
            {"ID":1,"WorldID":1,"StageTreeID":1,"Order":1,"LayerMin":1,"LayerMax":3,"NumMax":-1,"Type":1,"Reward":10},
            {"ID":2,"WorldID":1,"StageTreeID":2,"Order":1,"LayerMin":1,"LayerMax":2,"NumMax":-1,"Type":1,"Reward":10}]})");
        // Tile 6 presets the player's camp 2002, tile 7 an enemy base 2003.
        Write("MapTile.json", R"({"Data":[{"ID":1,"TileType":6,"Foundation":-1,"Unit":2002},
                                          {"ID":2,"TileType":7,"Foundation":-1,"Unit":2003}]})");
        // Monster group 0 at level 0: one monster 5001 of birth point 1, 30 s after the
        // start, in wave group 1 as the shipped data numbers its groups.
        Write("MonsterGroup.json", R"({"Data":[{"ID":1,"GroupID":0,"MonsterGroupLevel":0,"Probability":1,
                                              "Monster":100,"Num":-1}]})");
        Write("MonsterGroupData.json", R"({"Data":[{"ID":100,"Value":[
            {"Group":1,"UnitID":5001,"Point":1,"WaitTime":[30],"Probability":1}]}]})");
        for (const char* empty : {"Unit.json", "Component.json", "Magic.json", "Drop.json", "DropDetail.json",
                                  "StageReward.json", "Campaign.json", "Bullet.json"})
            Write(empty, R"({"Data":[]})");
        WriteMoreTables();
    }
    // A battle type's own rows, written after the shared ones (and over them).
    virtual void WriteMoreTables() {}

    KV::SaveObject& Save() { return KV::Model::SaveObject(); }
    KV::BattleModel& Battle() { return dynamic_cast<KV::BattleModel&>(*KV::Model::Battle()); }
    KV::NodeTree& Tree() { return *Battle().Tree(); }
    // A stored tree whose current node is the first one of the outermost layer.
    std::string StoredTree(std::int32_t nodeType = 1, KV::NodePhaseType phase = KV::NodePhaseType::Prepare) {
        KV::NodeTree tree = KV::Singleton<KV::TreeGenerator>::Dock().GenerateTree(1, 1);
        tree.progressNode = tree.layerIndex.get(tree.layerCnt) ? *tree.layerIndex.get(tree.layerCnt) : 0;
        KV::Node* node = tree.GetCurNode();
        EXPECT_NE(node, nullptr);
        if (node) {
            node->type = nodeType;
            node->nodePhase = phase;
        }
        return KV::NodeTreeJson::Write(tree);
    }
    // The battle's end pages as the outcomes they would show: "win" or "fail", in order,
    // on a fresh null result page (Outcomes).
    void RecordOutcomes() { KV::Services::Install<KV::IBattleResultPage>(std::make_unique<NullBattleResultPage>()); }
    std::vector<std::string>& Outcomes() { return InstalledNullBattleResultPage()->outcomes; }
    // The battle model's Init, then the manager's next-tick set-up.
    void InitBattle() {
        Battle().Init();
        clock.Step(1);
    }

    ManualClock clock;
};

} // namespace testing_support
