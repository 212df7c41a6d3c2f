// The challenge battle manager from the pool's hand-out through deployment to the fight:
// its states, its save points and its records under the challenge tag.
#include <gtest/gtest.h>

#include "contracts/IBattleController.h"
#include "core/define/Define.h"
#include "data/store/RecordCentre.h"
#include "data/store/SaveObject.h"
#include "progression/run/NodeTree.h"
#include "progression/run/NodeTreeJson.h"
#include "tests/battle/challenge/ChallengeTest.h"

namespace {

using KV::BattleManagerMode;
using KV::RecordCentre;
using KV::RecordType;
using testing_support::ChallengeTest;

constexpr std::int32_t Tag = 2;

class ManagerLifecycleTest : public ChallengeTest {};

TEST_F(ManagerLifecycleTest, TheChallengeModelTakesAChallengeManagerOnTheChallengeSave) {
    KV::ChallengeBattleManager& manager = StartBattle();
    EXPECT_EQ(Battle().BattleType(), KV::BattleType::ChallengeBattle);
    EXPECT_EQ(&KV::Model::SaveObject(), &KV::Model::ChallengeSave());
    EXPECT_NE(Battle().Controller(), nullptr);
    // The battle model's Init ends with StandBy: the node map waits.
    EXPECT_EQ(manager.State(), BattleManagerMode::Default);
    EXPECT_EQ(manager.HpLevelVals(), (std::vector<std::int32_t>{40, 80, 120}));
    EXPECT_EQ(manager.M_targetFinder(), nullptr);
    // The stage tree of the challenge world is made and stored in the challenge save.
    EXPECT_FALSE(Save().NodeTree.empty());
    EXPECT_EQ(Stored("NodeTree"), Save().NodeTree);

    // Leaving the battle flow hands the manager back; entering again makes a new one.
    KV::IBattleModel* challenge = &Battle();
    challenge->End();
    EXPECT_EQ(challenge->Manager(), nullptr);
    KV::Model::ContinuePlayBattleWorld(KV::BattleType::ChallengeBattle);
    KV::ChallengeBattleManager& again = StartBattle();
    EXPECT_EQ(again.State(), BattleManagerMode::Default);
}

TEST_F(ManagerLifecycleTest, SetAndUnSetExchangeTheStates) {
    KV::ChallengeBattleManager& manager = StartBattle();
    Battle().Set();
    EXPECT_EQ(manager.State(), BattleManagerMode::Set);
    Battle().UnSet();
    EXPECT_EQ(manager.State(), BattleManagerMode::Default);
    // UnSet swaps back: a second one returns to Set.
    Battle().UnSet();
    EXPECT_EQ(manager.State(), BattleManagerMode::Set);
    manager.SetState(BattleManagerMode::Change);
    Battle().UnSet();
    EXPECT_EQ(manager.State(), BattleManagerMode::Set);
}

// The go action's road: Deploy loads the tables, links the map and runs the deployment
// step; the weight rebuild's completion on a later tick puts the field in play and the
// merge after it is the battle's first save point.
TEST_F(ManagerLifecycleTest, DeploymentReachesPlayWithTheDeployResourceAndASavePoint) {
    Save().NodeTree = StoredTree(1);
    KV::ChallengeBattleManager& manager = StartBattle();
    Battle().Set();
    Battle().UnSet();
    Save().MapGroup = 5;
    CountWrites("Save02", "Property");
    Battle().Deploy();
    for (int i = 0; i < 5 && manager.State() != BattleManagerMode::Playing; ++i) clock.Step(1);
    ASSERT_EQ(manager.State(), BattleManagerMode::Playing);
    EXPECT_FALSE(manager.IsStartFight());
    EXPECT_FALSE(manager.Ended());
    EXPECT_NE(manager.UnitEffectMapManager(), nullptr);
    // The deploy resource starts full under the challenge tag and grows once spent.
    EXPECT_EQ(RecordCentre::CheckRecord(RecordType::BattleQi, Tag), KV::Define::Setting::DefaultQi);
    RecordCentre::ConsumeRecord(RecordType::BattleQi, 3, Tag);
    clock.Advance(1.1f);
    EXPECT_EQ(RecordCentre::CheckRecord(RecordType::BattleQi, Tag), KV::Define::Setting::DefaultQi - 2);
    EXPECT_EQ(RecordCentre::CheckRecord(RecordType::BattleQi, 1), 0) << "the normal battle's record is not touched";

    // The merge runs on the next tick: the tree reaches the store, the controller deploys.
    clock.Step(2);
    EXPECT_EQ(Stored("NodeTree"), KV::NodeTreeJson::Write(Tree()));
    ASSERT_NE(Battle().Controller(), nullptr);
    EXPECT_EQ(Battle().Controller()->GetControllerMode(), KV::ControllerMode::Deploy);
    EXPECT_EQ(testing_support::InstalledNullFightHud()->Count("OnDeploy"), 1);
}

// The fight's stamina is paid when the fight starts, in the save point that records the
// start, and once: a second start (a double tap, a second camera arrival) pays nothing.
TEST_F(ManagerLifecycleTest, TheFightPaysItsStaminaOnceWhenItStarts) {
    Save().NodeTree = StoredTree(1);
    KV::ChallengeBattleManager& manager = StartBattle();
    const std::int32_t cost = KV::Define::Setting::SpeceMissionPhysicalCost;
    // Outside play a start is refused and costs nothing.
    manager.StartFight();
    EXPECT_FALSE(manager.IsStartFight());
    EXPECT_EQ(RecordCentre::CheckRecord(RecordType::Physical, 0), 5);

    manager.SetState(BattleManagerMode::Playing);
    manager.DefineWinCondition();
    manager.StartFight();
    EXPECT_TRUE(manager.IsStartFight());
    EXPECT_EQ(RecordCentre::CheckRecord(RecordType::Physical, 0), 5 - cost);
    EXPECT_EQ(StoredRecord(RecordType::Physical, 0), 5 - cost);
    manager.StartFight();
    clock.Step(2);
    EXPECT_EQ(RecordCentre::CheckRecord(RecordType::Physical, 0), 5 - cost);
    EXPECT_EQ(StoredRecord(RecordType::Physical, 0), 5 - cost);
    EXPECT_EQ(manager.RemainTime(), Battle().GameTime());
}

// A fight the stamina does not pay for does not start, whoever asks: nothing is paid,
// no clock runs, and the fight starts once the stamina is there.
TEST_F(ManagerLifecycleTest, AFightWithoutItsStaminaDoesNotStart) {
    Save().NodeTree = StoredTree(1);
    KV::ChallengeBattleManager& manager = StartBattle();
    const std::int32_t cost = KV::Define::Setting::SpeceMissionPhysicalCost;
    RecordCentre::SetRecord(RecordType::Physical, cost - 1, 0);
    manager.SetState(BattleManagerMode::Playing);
    manager.DefineWinCondition();
    manager.StartFight();
    clock.Step(2);
    EXPECT_FALSE(manager.IsStartFight());
    EXPECT_EQ(RecordCentre::CheckRecord(RecordType::Physical, 0), cost - 1);

    RecordCentre::SetRecord(RecordType::Physical, cost, 0);
    manager.StartFight();
    EXPECT_TRUE(manager.IsStartFight());
    EXPECT_EQ(RecordCentre::CheckRecord(RecordType::Physical, 0), 0);
}

TEST_F(ManagerLifecycleTest, PausePauseContinueResumesAtTheEarlierScale) {
    KV::ChallengeBattleManager& manager = StartBattle();
    engine::Time::setTimeScale(2.f);
    manager.PauseFight();
    manager.PauseFight();
    EXPECT_TRUE(manager.IsFightPause());
    EXPECT_EQ(engine::Time::timeScale(), 0.f);
    manager.ContinueFight();
    EXPECT_FALSE(manager.IsFightPause());
    EXPECT_EQ(engine::Time::timeScale(), 2.f);
    engine::Time::setTimeScale(1.f);
}

} // namespace
