#include <gtest/gtest.h>

#include "battle/units/base/AUnit.h"
#include "data/tables/monster/MonsterGroupDataVODictionary.h"
#include "data/tables/monster/MonsterGroupVODictionary.h"
#include "contracts/ILineUp.h"
#include "progression/run/NodeTreeJson.h"
#include "progression/run/Reward.h"
#include "progression/run/RunNeighbours.h"
#include "progression/run/TreeGenerator.h"
#include "support/battle/ManagerTest.h"

namespace {

using KV::BattleManagerMode;
using testing_support::ManagerTest;

class NormalBattleManagerTest : public ManagerTest {
protected:
    void SetUp() override {
        ManagerTest::SetUp();
        RecordOutcomes();
    }
    std::string Stored(const std::string& property) {
        KV::Singleton<KV::DataBase>::Dock().Flush();
        auto rows = Peek(DbFile())->Query("select Value from Save where Property = ?", {property});
        return rows.empty() ? std::string("<none>") : rows[0][0].AsText();
    }
};

TEST_F(NormalBattleManagerTest, InitGeneratesAndStoresATreeWhenTheSaveHoldsNone) {
    ASSERT_TRUE(Save().NodeTree.empty());
    KV::NormalBattleManager& manager = StartBattle();
    EXPECT_EQ(Tree().layerCnt, 3);
    EXPECT_EQ(Stored("NodeTree"), KV::NodeTreeJson::Write(Tree()));
    EXPECT_EQ(manager.State(), BattleManagerMode::Default);
    EXPECT_EQ(manager.HpLevelVals(), (std::vector<std::int32_t>{30, 60, 90}));
}

TEST_F(NormalBattleManagerTest, InitReadsAStoredTreeBackAndKeepsATextThatDoesNotRead) {
    const std::string text = StoredTree();
    Save().NodeTree = text;
    StartBattle();
    EXPECT_EQ(KV::NodeTreeJson::Write(Tree()), text);
    Battle().End();

    Save().NodeTree = "{\"nodes\":";
    Save().Save();
    StartBattle();
    EXPECT_EQ(Tree().layerCnt, 3);
    EXPECT_EQ(Save().NodeTree, "{\"nodes\":");
    EXPECT_EQ(Stored("NodeTree"), "{\"nodes\":");
}

// The run's placement bonuses above the unit records (units a placement puts down,
// placements of a unit, its cost) stay in the save when the battle flow is left: the
// next visit of the run reads every one of them back.
TEST_F(NormalBattleManagerTest, TheRunsPlacementBonusesSurviveLeavingTheBattleFlow) {
    Save().BuildingUnitsSetCountAdd = "BUC|1010:1";
    Save().BuildingUnitsSetTimesAdd = "BUT|1010:2";
    Save().BuildingUnitsSetCostAdd = "BUCS|1010:3";
    KV::NormalBattleManager& manager = StartBattle();
    const std::int32_t count = manager.QueryUnitSetCount(1010);
    const std::int32_t times = manager.unitsSetTimesLimit().at(1010);
    const std::int32_t cost = manager.QueryUnitSetCost(1010);
    Battle().End();
    EXPECT_EQ(Save().BuildingUnitsSetCountAdd, "BUC|1010:1");
    EXPECT_EQ(Save().BuildingUnitsSetTimesAdd, "BUT|1010:2");
    KV::Model::ContinuePlayBattleWorld(KV::BattleType::NormalBattle);
    KV::NormalBattleManager& next = StartBattle();
    EXPECT_EQ(next.QueryUnitSetCount(1010), count);
    EXPECT_EQ(next.unitsSetTimesLimit().at(1010), times);
    EXPECT_EQ(next.QueryUnitSetCost(1010), cost);
}

TEST_F(NormalBattleManagerTest, SetAndUnSetExchangeTheStates) {
    KV::NormalBattleManager& manager = StartBattle();
    manager.Set();
    EXPECT_EQ(manager.State(), BattleManagerMode::Set);
    manager.UnSet();
    EXPECT_EQ(manager.State(), BattleManagerMode::Default);
    manager.UnSet();  // without Set: the two states are exchanged again
    EXPECT_EQ(manager.State(), BattleManagerMode::Set);
    manager.StandBy();
    EXPECT_EQ(manager.State(), BattleManagerMode::Default);
}

TEST_F(NormalBattleManagerTest, GatesCountTheFinishedTreesAndTheLayersDone) {
    struct Case {
        std::int32_t level;
        KV::NodePhaseType phase;
        std::int32_t finished;
    };
    // Stage tree 1 has 3 layers; the current node stands on the outermost layer.
    for (const Case& c : {Case{1, KV::NodePhaseType::Prepare, 0}, Case{1, KV::NodePhaseType::Finish, 1},
                          Case{2, KV::NodePhaseType::Finish, 4}}) {
        Save().Level = c.level;
        Save().MaxMission = 0;
        Save().NodeTree = StoredTree(1, c.phase);
        StartBattle();
        EXPECT_EQ(Battle().FinishGate(), c.finished) << c.level;
        EXPECT_EQ(Battle().ToPlayGate(), c.finished + 1);
        EXPECT_EQ(KV::RecordCentre::CheckRecord(KV::RecordType::BattleCoin, 1), 5 * c.finished);
        EXPECT_EQ(Save().MapFinishNodeCount, c.finished);
        EXPECT_EQ(Save().MaxMission, c.finished);
        Battle().End();
    }
}

TEST_F(NormalBattleManagerTest, PresetLineUpIsReducedToItsHeroAndSortedIntoTheDeployLists) {
    KV::doubles::FixtureTables::Unit(110, 100).Subclass = 4;
    ASSERT_TRUE(KV::Singleton<KV::UnitVODictionary>::Dock().GetUnitVOByID(110).isHeroCreatureUnitVO());
    Save().PreSetDeployTroops = "1010_110_1030_110";
    StartBattle();
    EXPECT_EQ(Save().PreSetDeployTroops, "110_110");
    EXPECT_EQ(KV::Define::Setting::DefaultDeployHero, 110);
    EXPECT_EQ(KV::Define::Setting::DefaultDeployMilitary, (std::vector<std::int32_t>{110}));
    // The reward offers and the shop read the same line-up through the run's neighbours.
    const KV::ILineUp* lineUp = KV::RunNeighbours::LineUp();
    ASSERT_NE(lineUp, nullptr);
    EXPECT_EQ(lineUp->HeroId(), 110);
    EXPECT_EQ(lineUp->MilitaryIds(), (std::vector<std::int32_t>{110}));
    Battle().End();
    Save().PreSetDeployTroops = "1010_2002_1030";
    StartBattle();
    EXPECT_EQ(Save().PreSetDeployTroops, "");
    Battle().End();
    // An entry that only starts with a hero's id names no hero: it is skipped, as the
    // deploy lists skip it, and the hero entry after it is the one kept.
    for (const char* text : {"110x_1030_110", "1010_110x_110"}) {
        Save().PreSetDeployTroops = text;
        StartBattle();
        EXPECT_EQ(Save().PreSetDeployTroops, "") << text;
        Battle().End();
    }
    Save().PreSetDeployTroops = "110x_110_1030_110";
    StartBattle();
    EXPECT_EQ(Save().PreSetDeployTroops, "110_110");
    KV::Define::Setting::DefaultDeployMilitary = {1010, 1030, 1100};
    KV::Define::Setting::DefaultDeployBuildings.clear();
    KV::Define::Setting::DefaultDeployHero = -1;
}

// A second pause keeps the scale of the first, so one continue resumes at it.
TEST_F(NormalBattleManagerTest, PausePauseContinueResumesAtTheEarlierScale) {
    KV::NormalBattleManager& manager = StartBattle();
    engine::Time::setTimeScale(1.5f);
    manager.PauseFight();
    manager.PauseFight();
    EXPECT_EQ(engine::Time::timeScale(), 0.f);
    EXPECT_TRUE(manager.IsFightPause());
    manager.ContinueFight();
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.5f);
    EXPECT_FALSE(manager.IsFightPause());
    engine::Time::setTimeScale(1.f);
}

class BattleEndTest : public NormalBattleManagerTest {
protected:
    // A battle on a node of that type, in the fight, with the map's preset units built
    // and (unless told otherwise) one troop of the player and one monster on the field
    // (a fight with nothing to fight is won as it starts).
    KV::NormalBattleManager& Fight(std::int32_t nodeType, const std::string& presets, std::int32_t seconds = 60,
                                bool troop = true, bool monster = true) {
        Save().NodeTree = StoredTree(nodeType);
        KV::NormalBattleManager& manager = StartBattle();
        manager.Field().presets.BuildPreUnitPlansFromSaveString(presets);
        manager.Field().presets.BuildEnemyBases();
        manager.Field().presets.BuildSelfBases();
        if (troop) {
            EXPECT_NE(manager.Field().units.BuildWarrior(1010, manager.LocationPosition(5, 4), 2), nullptr);
        }
        if (monster) {
            EXPECT_NE(manager.Field().units.BuildWarrior(5001, manager.LocationPosition(5, 22), 1), nullptr);
        }
        Battle().SetGameTime(seconds);
        EnterFight();
        EXPECT_TRUE(manager.IsStartFight());
        return manager;
    }
    KV::Node& Node() { return *Tree().GetCurNode(); }
};

TEST_F(BattleEndTest, DestroyingTheLastEnemyBaseWins) {
    KV::NormalBattleManager& manager = Fight(1, "U|7>2>18>0|7>8>18>0|6>6>2>0");
    ASSERT_EQ(manager.enemyBases().size(), 2u);
    EXPECT_EQ(KV::RecordCentre::CheckRecord(KV::RecordType::BattleEnemyHp, 1), 2);
    manager.DestroyBuilding(manager.GetActiveUnitByUniqueID(manager.enemyBases()[0]));
    clock.Step(2);
    EXPECT_TRUE(Outcomes().empty());
    EXPECT_TRUE(manager.IsStartFight());
    manager.DestroyBuilding(manager.GetActiveUnitByUniqueID(manager.enemyBases()[0]));
    EXPECT_EQ(manager.State(), BattleManagerMode::Settlement);
    EXPECT_FALSE(manager.IsStartFight());
    clock.Step(2);
    EXPECT_EQ(Outcomes(), (std::vector<std::string>{"win"}));
    EXPECT_EQ(Node().isFinish, 0);
}

// The camp slot holds the player's cannon only: a plain base of the map is one of the
// run's lives, and the slot's users (aiming, ammunition, the camp's hit points) leave it.
TEST_F(BattleEndTest, APlainPlayerBaseLeavesTheCampSlotEmpty) {
    KV::NormalBattleManager& manager = Fight(1, "U|7>2>18>0|6>6>2>0");
    ASSERT_EQ(manager.bases().size(), 1u);
    KV::IUnit* base = manager.GetActiveUnitByUniqueID(manager.bases()[0]);
    ASSERT_NE(base, nullptr);
    EXPECT_EQ(base->VO().FunctionType, KV::UnitVO::FunctionCamp);
    EXPECT_EQ(manager.Camp(), nullptr);
}

TEST_F(BattleEndTest, TheMainCampLostAndTheTimeOverFail) {
    KV::NormalBattleManager& manager = Fight(1, "U|7>2>18>0|6>6>2>0", 3);
    // The main camp's death: cause 2 and a lost fight.
    Battle().SetCurNodeFinish(2);
    EXPECT_EQ(Node().isFinish, 2);
    manager.End(false);
    clock.Step(2);
    EXPECT_EQ(Outcomes(), (std::vector<std::string>{"fail"}));
    Battle().End();
    Outcomes().clear();

    Fight(1, "U|7>2>18>0|6>6>2>0", 3);
    clock.Advance(2.5f);
    EXPECT_TRUE(Outcomes().empty());
    EXPECT_EQ(Manager().RemainTime(), 1);
    clock.Advance(1.2f);
    EXPECT_EQ(Manager().RemainTime(), 0);
    EXPECT_EQ(Node().isFinish, 3);
    EXPECT_EQ(Outcomes(), (std::vector<std::string>{"fail"}));
}

TEST_F(BattleEndTest, OnTheBonusNodeTimeOverAndNoTroopsLeftWin) {
    Fight(8, "U|6>6>2>0", 2);
    clock.Advance(2.2f);
    EXPECT_EQ(Node().isFinish, 0);
    EXPECT_EQ(Outcomes(), (std::vector<std::string>{"win"}));
    Battle().End();

    struct Case {
        std::int32_t nodeType;
        const char* outcome;
        std::int32_t cause;
    };
    for (const Case& c : {Case{8, "win", 0}, Case{1, "fail", 5}}) {
        Outcomes().clear();
        KV::NormalBattleManager& manager = Fight(c.nodeType, "U|6>6>2>0", 60, false);
        // A monster stands on the field and no troop of the player is left.
        manager.GameAccelerateTest();
        clock.Step(2);
        EXPECT_EQ(Outcomes(), (std::vector<std::string>{c.outcome})) << c.nodeType;
        EXPECT_EQ(Node().isFinish, c.cause);
        Battle().End();
    }
}

// "No creature left" loses the fight only when the player's last creature falls: a
// monster that falls, or a building that is lost, on a field where the player has no
// creature leaves the fight running.
TEST_F(BattleEndTest, OnlyTheFallOfThePlayersLastCreatureLosesTheFight) {
    enum class Falls { Monster, Troop, PlayerBase };
    struct Case {
        bool troop;
        Falls falls;
        bool lost;
    };
    for (const Case& c : {Case{false, Falls::Monster, false}, Case{false, Falls::PlayerBase, false},
                          Case{true, Falls::Monster, false}, Case{true, Falls::Troop, true}}) {
        Outcomes().clear();
        KV::NormalBattleManager& manager = Fight(1, "U|7>2>18>0|6>6>2>0", 60, c.troop);
        const int label = static_cast<int>(c.falls) + (c.troop ? 10 : 0);
        // The creature of that side on the field.
        const auto creature = [&manager](KV::Combater side) -> KV::IUnit* {
            for (const auto& [id, unit] : manager.ActiveUnits())
                if (unit->UType() == KV::UnitType::Creature && unit->Side() == side) return unit;
            return nullptr;
        };
        ASSERT_NE(creature(KV::Combater::Enemy), nullptr);
        switch (c.falls) {
            case Falls::Monster: manager.Field().units.DestroyCreature(creature(KV::Combater::Enemy)); break;
            case Falls::Troop: manager.Field().units.DestroyCreature(creature(KV::Combater::Player)); break;
            case Falls::PlayerBase:
                ASSERT_EQ(manager.bases().size(), 1u);
                manager.DestroyBuilding(manager.GetActiveUnitByUniqueID(manager.bases()[0]));
                break;
        }
        clock.Step(2);
        if (c.lost) {
            EXPECT_EQ(Outcomes(), (std::vector<std::string>{"fail"})) << label;
            EXPECT_EQ(Node().isFinish, 5) << label;
        } else {
            EXPECT_TRUE(Outcomes().empty()) << label;
            EXPECT_TRUE(manager.IsStartFight()) << label;
            EXPECT_EQ(Node().isFinish, 0) << label;
        }
        Battle().End();
    }
}

// Without enemy bases the fight is won once no spawn is pending and no enemy stands;
// a fight with nothing to fight is won as it starts, and a wave whose last monster
// cannot stand is won when that spawn fires: neither waits for the clock to run out.
TEST_F(BattleEndTest, WithoutEnemyBasesTheFightIsWonOnceNothingIsPendingOrStanding) {
    bool loaded = false;
    KV::Singleton<KV::MonsterGroupDataVODictionary>::Dock().Load([&loaded] { loaded = true; });
    clock.Step(3);
    ASSERT_TRUE(loaded);
    // A deployed battle whose wave (one monster, 30 s in) has its timers started.
    auto deployed = [this](bool waves) -> KV::NormalBattleManager& {
        Save().NodeTree = StoredTree(1);
        KV::NormalBattleManager& manager = StartBattle();
        manager.Field().presets.BuildPreUnitPlansFromSaveString("U|6>6>2>0");
        manager.Field().presets.BuildSelfBases();
        EXPECT_NE(manager.Field().units.BuildWarrior(1010, manager.LocationPosition(5, 4), 2), nullptr);
        if (waves) {
            KV::WaveSchedule::Stage stage;
            stage.mapId = 1;
            stage.level = 1;
            stage.firstLoad = true;
            manager.Field().waves.InitLevelSchedule(stage);
            manager.Field().waves.StartNextBatchEnemyWarriors();
        }
        Battle().SetGameTime(60);
        EnterFight();
        return manager;
    };

    KV::NormalBattleManager& manager = deployed(true);
    ASSERT_TRUE(manager.IsStartFight());
    ASSERT_TRUE(manager.Field().waves.HasPendingSpawn());
    EXPECT_FALSE(manager.WinTest());
    manager.Field().waves.CancelSpawns();
    EXPECT_TRUE(manager.WinTest());
    Battle().End();

    Outcomes().clear();
    deployed(false);
    clock.Step(2);
    EXPECT_EQ(Outcomes(), (std::vector<std::string>{"win"}));
    EXPECT_EQ(Node().isFinish, 0);
    Battle().End();

    Outcomes().clear();
    KV::NormalBattleManager& empty = deployed(true);
    ASSERT_TRUE(empty.IsStartFight());
    // The monster's record is gone: its spawn builds nothing.
    KV::Singleton<KV::UnitVODictionary>::Dock().m_MapUnitVO.erase(5001);
    clock.Advance(32.f);
    EXPECT_FALSE(empty.Field().waves.HasPendingSpawn());
    EXPECT_EQ(Outcomes(), (std::vector<std::string>{"win"}));
}

TEST_F(BattleEndTest, TheClockAndTheDeployResourceRunPastAThousandSeconds) {
    KV::NormalBattleManager& manager = Fight(1, "U|7>2>18>0|6>6>2>0", 1005);
    manager.Clock().StartQi(1);
    KV::RecordCentre::SetRecord(KV::RecordType::BattleQi, 0, 1);
    testing_support::ManualClock seconds(0.5f);
    seconds.Advance(1002.f);
    EXPECT_EQ(manager.RemainTime(), 1005 - 1002);
    EXPECT_TRUE(manager.Clock().QiRunning());
    EXPECT_TRUE(Outcomes().empty());
    seconds.Advance(5.f);
    EXPECT_EQ(Outcomes(), (std::vector<std::string>{"fail"}));
    EXPECT_EQ(KV::RecordCentre::CheckRecord(KV::RecordType::BattleQi, 1), 10);
}

TEST_F(BattleEndTest, TheLootOfALostFightIsNotPaidWithTheNextWin) {
    KV::NormalBattleManager& manager = Fight(1, "U|7>2>18>0|6>6>2>0");
    manager.EnTreasureBoxTreasure(2, 5, glm::vec3(0.f));
    manager.End(false);
    clock.Step(2);
    EXPECT_TRUE(manager.Loot().Empty());
    manager.EnTreasureBoxTreasure(2, 5, glm::vec3(0.f));
    manager.EnTreasureBoxTreasure(2, 10, glm::vec3(0.f));
    manager.EnTreasureBoxTreasure(2, 1, glm::vec3(0.f));
    manager.End(true);
    clock.Step(2);
    ASSERT_EQ(manager.Rewards().size(), 1u);
    EXPECT_EQ(manager.Rewards()[0]->RewardWealthValue, 16);
    EXPECT_EQ(Node().icons, (std::vector<std::int32_t>{1}));
}

TEST_F(BattleEndTest, SavePointsWriteTheTreeAtDeploymentWinLossAndPauseAndResetTheRunInFinish) {
    KV::NormalBattleManager& manager = Fight(1, "U|7>2>18>0|6>6>2>0");
    auto stored = [this] { return Stored("NodeTree"); };
    // Deployment ready.
    Node().isFinish = 0;
    manager.CombineBattleObject();
    EXPECT_EQ(stored(), KV::NodeTreeJson::Write(Tree()));
    // A win.
    manager.End(true);
    clock.Step(2);
    EXPECT_EQ(stored(), KV::NodeTreeJson::Write(Tree()));
    // A loss.
    Node().isFinish = 4;
    manager.End(false);
    clock.Step(2);
    EXPECT_NE(stored().find("\"isFinish\":4"), std::string::npos);
    // The application paused.
    Node().isFinish = 3;
    manager.OnAppPause();
    EXPECT_NE(stored().find("\"isFinish\":3"), std::string::npos);
    // The settlement page: the run's fields go back to a new run's.
    Save().MapFinishNodeCount = 7;
    manager.SetState(BattleManagerMode::Finish);
    manager.OnAppPause();
    EXPECT_EQ(Save().NodeTree, "");
    EXPECT_EQ(Stored("NodeTree"), "");
    EXPECT_EQ(Stored("MapFinishNodeCount"), "0");
}

} // namespace
