// Field units of a challenge battle: the win test after a removal runs only in a
// running fight with a win test chosen, the last enemy base wins once, and a spawn
// whose point has no born area is skipped and counted.
#include <gtest/gtest.h>

#include "data/store/RecordCentre.h"
#include "engine/core/Log.h"
#include "tests/battle/challenge/ChallengeFieldTest.h"

namespace {

using KV::RecordCentre;
using KV::RecordType;

class FieldUnitsTest : public testing_support::ChallengeFieldTest {
protected:
    // A tower set at a cell of the deploy area, as a drag drops one, and its removal,
    // as a drag picks it up again.
    void DragATower(KV::ChallengeBattleManager& manager) {
        KV::IUnit* tower = manager.BuildBuildingNoSet(2300, manager.LocationPosition(3, 3), Player, "");
        ASSERT_NE(tower, nullptr);
        manager.SetBuilding(tower, 3, 3);
        manager.DestroyBuilding(tower);
    }
};

TEST_F(FieldUnitsTest, TheLastEnemyBaseGivesExactlyOneWin) {
    RecordOutcomes();
    KV::ChallengeBattleManager& manager = Deploy(33);
    const std::int32_t campHp = RecordCentre::CheckRecord(RecordType::BattleCampHP, Tag);
    Troop(manager);
    manager.StartFight();
    ASSERT_TRUE(manager.IsStartFight());
    ASSERT_EQ(manager.enemyBases().size(), 2u);
    // A player base lost in the fight counts against the camp's life when it is won.
    manager.DestroyBuilding(Unit(manager.bases().front()));
    EXPECT_EQ(manager.BattleDamage(), 1);

    manager.DestroyBuilding(Unit(manager.enemyBases().front()));
    EXPECT_EQ(RecordCentre::CheckRecord(RecordType::BattleEnemyHp, Tag), 1);
    EXPECT_FALSE(manager.Ended());
    manager.DestroyBuilding(Unit(manager.enemyBases().front()));
    EXPECT_EQ(RecordCentre::CheckRecord(RecordType::BattleEnemyHp, Tag), 0);
    EXPECT_TRUE(manager.Ended());
    // Removals after the win test nothing again.
    manager.DestroyCreature(nullptr);
    manager.DestroyBuilding(nullptr);
    clock.Step(3);
    EXPECT_EQ(Outcomes(), (std::vector<std::string>{"win"}));
    EXPECT_EQ(RecordCentre::CheckRecord(RecordType::BattleCampHP, Tag), campHp - 1);
}

TEST_F(FieldUnitsTest, ADragBeforeTheFightOrAfterAWinTestsNoWin) {
    RecordOutcomes();
    // On the node map and while the assign panel is open no win test is chosen yet.
    Save().NodeTree = TreeAtLevel(1);
    KV::ChallengeBattleManager& manager = StartBattle();
    Battle().Set();
    ASSERT_EQ(manager.State(), KV::BattleManagerMode::Set);
    DragATower(manager);
    Battle().UnSet();
    EXPECT_FALSE(manager.Ended());

    // Deployed on a map without enemy bases: no enemy creature stands, yet a drag
    // during deployment wins nothing.
    DeployAgain(manager, 34);
    ASSERT_TRUE(manager.enemyBases().empty());
    DragATower(manager);
    EXPECT_FALSE(manager.Ended());
    Troop(manager);
    manager.StartFight();
    manager.DestroyCreature(nullptr);
    ASSERT_TRUE(manager.Ended());
    clock.Step(3);

    // The next fight is won by its enemy base: the enemy's life record stays at 0, yet a
    // drag while the next node's assign panel is open wins nothing again.
    DeployAgain(manager, 31);
    Troop(manager);
    manager.StartFight();
    manager.DestroyBuilding(Unit(manager.enemyBases().front()));
    ASSERT_TRUE(manager.Ended());
    clock.Step(3);
    ASSERT_EQ(KV::RecordCentre::CheckRecord(KV::RecordType::BattleEnemyHp, Tag), 0);
    Battle().Set();
    DragATower(manager);
    clock.Step(3);
    EXPECT_EQ(Outcomes(), (std::vector<std::string>{"win", "win"}));
}

TEST_F(FieldUnitsTest, ASpawnWithoutABornAreaIsSkippedLoggedAndCounted) {
    // Level 2 plans point 3, which the map gives no born area.
    KV::ChallengeBattleManager& manager = Deploy(31, 2);
    ASSERT_EQ(manager.Field().waves.monsterPointsPlans().count(3), 1u);
    InfoLines info;
    engine::log::Capture log;
    Troop(manager);
    manager.StartFight();
    clock.Advance(5.f);
    EXPECT_EQ(log.Count("point 3 has no born area"), 1);
    EXPECT_EQ(manager.Field().units.missedSpawns(), 1);
    EXPECT_EQ(manager.Field().waves.monsterPointsPlans().at(3), 0);
    // The spawn of point 1 in the same sub-schedule stands on the field.
    ASSERT_EQ(manager.enemyWarriors().size(), 1u);
    EXPECT_EQ(Unit(manager.enemyWarriors().front())->AutoBornID(), 1);
}

} // namespace
