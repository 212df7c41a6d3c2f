#pragma once
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "battle/challenge/ChallengeBattleManager.h"
#include "battle/core/BattleMapHost.h"
#include "battle/map/MapData.h"
#include "battle/units/base/AUnit.h"
#include "core/helpers/RandomHelper.h"
#include "core/hub/FlowProcess.h"
#include "data/tables/unit/UnitVO.h"
#include "progression/run/NodeTree.h"
#include "progression/run/NodeTreeJson.h"
#include "progression/run/TreeGenerator.h"
#include "support/battle/UnitsTest.h"
#include "tests/battle/challenge/ChallengeTest.h"

namespace testing_support {

// A challenge battle deployed on a battlefield of the shipped challenge maps' shape:
// map group 31 sets the player's camp 2002 at (6, 1), an enemy base 2003 at (6, 22),
// born areas of points 1 and 2 at (2, 22) and (11, 22), terrain pieces 8001 (tile 23)
// and third-side stones 2200 (tiles 9 and 10) at (4, 17) and (9, 17); one deploy area
// over the lowest 8 rows. Group 33 is the elite map's with a second enemy base at
// (2, 19); group 34 has no preset units and no deploy area; group 35 names a monster
// group the tables do not hold. Monster group 301 at level 1 draws two entries of
// list 3011 and one of list 3012 as the shipped groups do (monster 5001 in place of
// the shipped monsters); level 2 holds wave groups 1 and 5 and a point without a
// born area; level 3 a list whose weights are all 0.
class ChallengeFieldTest : public ChallengeTest {
protected:
    static constexpr std::int32_t Player = static_cast<std::int32_t>(KV::Combater::Player);
    static constexpr std::int32_t Enemy = static_cast<std::int32_t>(KV::Combater::Enemy);
    static constexpr std::int32_t Tag = 2;

    void SetUp() override {
        ChallengeTest::SetUp();
        if (std::getenv("FIELD_LOG")) engine::log::SetLevel(spdlog::level::info);
        // The map is linked from the tables as in the game: through its host of the battle.
        KV::Singleton<KV::MapData>::Dock().SetHost(std::make_unique<KV::BattleMapHost>());
        KV::doubles::FixtureTables::Unit(2200, KV::UnitVO::FunctionWall, 400);
        KV::doubles::FixtureTables::Unit(2300, KV::UnitVO::FunctionTower, 200);
        KV::doubles::FixtureTables::Unit(8001, KV::UnitVO::FunctionTerrainPiece);
        // Units stand in the scene while the battle flow runs.
        KV::FlowProcess::Jump<FixtureBattleFlow>();
        clock.Step(2);
    }
    void WriteMoreTables() override {
        ChallengeTest::WriteMoreTables();
        Write("MapTile.json", R"({"Data":[
            {"ID":6,"TileType":6,"Foundation":-1,"Unit":2002},
            {"ID":7,"TileType":7,"Foundation":-1,"Unit":2003},
            {"ID":8,"TileType":8,"Foundation":0,"Unit":0},
            {"ID":9,"TileType":9,"Foundation":0,"Unit":2200},
            {"ID":10,"TileType":10,"Foundation":0,"Unit":2200},
            {"ID":23,"TileType":23,"Foundation":-1,"Unit":8001}]})");
        const std::string units = R"({"X":6,"Y":1,"Tile":6,"Point":0},{"X":6,"Y":22,"Tile":7,"Point":0},
            {"X":2,"Y":22,"Tile":8,"Point":1},{"X":11,"Y":22,"Tile":8,"Point":2},
            {"X":3,"Y":12,"Tile":23,"Point":0},{"X":10,"Y":12,"Tile":23,"Point":0},{"X":6,"Y":15,"Tile":23,"Point":0},
            {"X":4,"Y":17,"Tile":9,"Point":0},{"X":9,"Y":17,"Tile":10,"Point":0})";
        const std::string area = R"([{"X":0,"Y":0,"Width":14,"Length":8,"MapGroupID":0}])";
        Write("MapPackage.json", R"({"Data":[
            {"ID":9,"MapGroup":31,"Probability":1,"Theme":3,"GroundGroup":0,"GameTime":0,"MapTile":[],
             "MapUnit":[)" + units + R"(],"BirthArea":)" +
                                     area + R"(,"MonsterGroup":[301]},
            {"ID":11,"MapGroup":33,"Probability":1,"Theme":3,"GroundGroup":0,"GameTime":0,"MapTile":[],
             "MapUnit":[)" + units + R"(,{"X":2,"Y":19,"Tile":7,"Point":0}],"BirthArea":)" +
                                     area +
                                     R"(,"MonsterGroup":[301]},
            {"ID":12,"MapGroup":34,"Probability":1,"Theme":3,"GroundGroup":0,"GameTime":0,"MapTile":[],
             "MapUnit":[],"BirthArea":[],"MonsterGroup":[301]},
            {"ID":13,"MapGroup":35,"Probability":1,"Theme":3,"GroundGroup":0,"GameTime":0,"MapTile":[],
             "MapUnit":[)" + units + R"(],"BirthArea":)" +
                                     area + R"(,"MonsterGroup":[309]}]})");
        Write("MonsterGroup.json", R"({"Data":[
            {"ID":31,"GroupID":301,"MonsterGroupLevel":1,"Probability":3,"MonsterNum":40,"PointNum":2,
             "Monster":3011,"Num":2,"Level":1,"Monster2":3012,"Num2":1,"Level2":1,"Monster3":0,"Num3":0,"Level3":1},
            {"ID":32,"GroupID":301,"MonsterGroupLevel":1,"Probability":1,"MonsterNum":40,"PointNum":2,
             "Monster":3012,"Num":2,"Level":1,"Monster2":3011,"Num2":1,"Level2":1,"Monster3":0,"Num3":0,"Level3":1},
            {"ID":33,"GroupID":301,"MonsterGroupLevel":2,"Probability":1,"MonsterNum":50,"PointNum":2,
             "Monster":3015,"Num":-1,"Level":2,"Monster2":0,"Num2":0,"Level2":2,"Monster3":0,"Num3":0,"Level3":2},
            {"ID":34,"GroupID":301,"MonsterGroupLevel":3,"Probability":1,"MonsterNum":50,"PointNum":2,
             "Monster":3016,"Num":2,"Level":3,"Monster2":3012,"Num2":1,"Level2":3,"Monster3":0,"Num3":0,"Level3":3}]})");
        Write("MonsterGroupData.json", R"({"Data":[
            {"ID":3011,"Value":[{"Group":1,"UnitID":5001,"Point":1,"WaitTime":[2.0,4.0],"Probability":3},
                                {"Group":1,"UnitID":5001,"Point":2,"WaitTime":[3.0],"Probability":2},
                                {"Group":2,"UnitID":5001,"Point":2,"WaitTime":[8.0,9.0,10.0],"Probability":3},
                                {"Group":2,"UnitID":5001,"Point":1,"WaitTime":[12.0],"Probability":1},
                                {"Group":3,"UnitID":5001,"Point":1,"WaitTime":[16.0,17.0,18.0,19.0],"Probability":2}]},
            {"ID":3012,"Value":[{"Group":1,"UnitID":5001,"Point":1,"WaitTime":[2.0,3.0],"Probability":2},
                                {"Group":2,"UnitID":5001,"Point":2,"WaitTime":[6.0,7.0],"Probability":2},
                                {"Group":3,"UnitID":5001,"Point":2,"WaitTime":[12.0,13.0,14.0],"Probability":1}]},
            {"ID":3015,"Value":[{"Group":1,"UnitID":5001,"Point":1,"WaitTime":[2.0],"Probability":1},
                                {"Group":5,"UnitID":5001,"Point":2,"WaitTime":[3.0],"Probability":1},
                                {"Group":1,"UnitID":5001,"Point":3,"WaitTime":[4.0],"Probability":1}]},
            {"ID":3016,"Value":[{"Group":1,"UnitID":5001,"Point":1,"WaitTime":[2.0],"Probability":0},
                                {"Group":1,"UnitID":5001,"Point":2,"WaitTime":[3.0],"Probability":0}]}]})");
    }

    // A stored tree whose current node is a fight node of the monster group level.
    std::string TreeAtLevel(std::int32_t level) {
        KV::NodeTree tree = KV::NodeTreeJson::Parse(StoredTree(1)).value();
        tree.GetCurNode()->monsterGroupLevel = level;
        return KV::NodeTreeJson::Write(tree);
    }
    // The go action's road on the map group: the battle's Init, the assign panel's Set
    // and UnSet, Deploy, the weight rebuild's completion and the merge after it.
    KV::ChallengeBattleManager& Deploy(std::int32_t mapGroup = 31, std::int32_t level = 1) {
        Save().NodeTree = TreeAtLevel(level);
        KV::ChallengeBattleManager& manager = StartBattle();
        return DeployAgain(manager, mapGroup);
    }
    // The next deployment of the same manager (the fight before it ended).
    KV::ChallengeBattleManager& DeployAgain(KV::ChallengeBattleManager& manager, std::int32_t mapGroup) {
        Battle().Set();
        Battle().UnSet();
        Save().MapGroup = mapGroup;
        Battle().Deploy();
        for (int i = 0; i < 10 && manager.State() != KV::BattleManagerMode::Playing; ++i) clock.Step(1);
        EXPECT_EQ(manager.State(), KV::BattleManagerMode::Playing);
        clock.Step(2);
        return manager;
    }
    // Lets the info lines through while it lives (the fixture's level is off), for a
    // log capture.
    struct InfoLines {
        InfoLines() { engine::log::SetLevel(spdlog::level::info); }
        ~InfoLines() { engine::log::SetLevel(spdlog::level::off); }
    };
    // Leaves the battle flow as the model's End does and enters the challenge again.
    void LeaveAndReenter() {
        Battle().End();
        KV::Model::ContinuePlayBattleWorld(KV::BattleType::ChallengeBattle);
    }
    // A troop of the player on the field, so that the fight goes on while it stands.
    void Troop(KV::ChallengeBattleManager& manager) {
        ASSERT_NE(manager.Field().units.BuildWarrior(1010, manager.LocationPosition(5, 4), Player), nullptr);
    }
    KV::AUnit* Unit(std::uint64_t id) { return dynamic_cast<KV::AUnit*>(Manager().GetActiveUnitByUniqueID(id)); }
    glm::ivec2 CellOf(std::uint64_t id) {
        auto it = Manager().BuildingPositions().find(id);
        return it == Manager().BuildingPositions().end() ? glm::ivec2(-1, -1) : it->second;
    }
    // Unit and point of every planned monster, in plan order.
    static std::vector<std::pair<std::int32_t, std::int32_t>> Keys(const std::vector<KV::MonsterObj>* plan) {
        std::vector<std::pair<std::int32_t, std::int32_t>> keys;
        if (plan)
            for (const KV::MonsterObj& m : *plan) keys.emplace_back(m.UnitID, m.Point);
        return keys;
    }
};

} // namespace testing_support
