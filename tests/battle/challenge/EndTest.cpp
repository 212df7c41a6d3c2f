// The end of a challenge fight: the clock's fail, the surrender, the win, and a fight
// that ends once however many ends reach it; each with its save point and its records
// under the challenge tag.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "battle/challenge/ChallengeBattle.h"
#include "core/define/Define.h"
#include "data/store/DataBase.h"
#include "data/store/RecordCentre.h"
#include "data/store/SaveObject.h"
#include "platform/SDK.h"
#include "progression/run/NodeTree.h"
#include "progression/run/NodeTreeJson.h"
#include "progression/run/TreeGenerator.h"
#include "contracts/ISettlementPage.h"
#include "contracts/Services.h"
#include "support/NullScreenServices.h"
#include "support/RecordingSdk.h"
#include "tests/battle/challenge/ChallengeTest.h"

namespace {

using KV::BattleManagerMode;
using KV::RecordCentre;
using KV::RecordType;
using testing_support::ChallengeTest;

constexpr std::int32_t Tag = 2;

class EndTest : public ChallengeTest {
protected:
    // The analytics events the fight sends, as "key/subKey/value".
    std::vector<std::string>& Events() {
        if (!sdk_) {
            auto sdk = std::make_unique<testing_support::RecordingSdk>();
            sdk_ = sdk.get();
            KV::SingletonHub::Instance().Register(typeid(KV::SDK), std::make_unique<KV::SDK>(std::move(sdk)));
        }
        return sdk_->events;
    }
    // A fight on a node of that type: the manager in play, a troop of the player and a
    // monster (an enemy creature, `monster`) on the field, the clock at `seconds`.
    KV::ChallengeBattleManager& Fight(std::int32_t nodeType, std::int32_t seconds = 60) {
        Save().NodeTree = StoredTree(nodeType);
        KV::ChallengeBattleManager& manager = StartBattle();
        EXPECT_NE(manager.Field().units.BuildWarrior(1010, manager.Grid().LocationPosition(5, 4), 2), nullptr);
        monster = manager.Field().units.BuildWarrior(5001, manager.Grid().LocationPosition(5, 22), 1);
        EXPECT_NE(monster, nullptr);
        Battle().SetGameTime(seconds);
        manager.SetState(BattleManagerMode::Playing);
        manager.DefineWinCondition();
        manager.StartFight();
        clock.Step(1);
        EXPECT_TRUE(manager.IsStartFight());
        return manager;
    }
    KV::Node& Node() { return *Tree().GetCurNode(); }
    void PaidMarkLeavesWithTheOutcome(bool won);
    testing_support::RecordingSdk* sdk_ = nullptr;
    KV::IUnit* monster = nullptr;
    // The current node of the tree stored in the challenge save.
    KV::Node StoredNode() {
        auto tree = KV::NodeTreeJson::Parse(Stored("NodeTree"));
        EXPECT_TRUE(tree);
        KV::Node* node = tree ? tree->GetCurNode() : nullptr;
        return node ? *node : KV::Node{};
    }
};

// A fight paid, then ended won or lost: the file gives up the paid mark only together
// with the fight's outcome. A start after a kill in between finds the fight still paid
// and to be fought, never unfought and to be paid again.
void EndTest::PaidMarkLeavesWithTheOutcome(bool won) {
    KV::ChallengeBattleManager& manager = Fight(1);
    RecordCentre::SetRecord(RecordType::Physical, KV::Define::Setting::SpeceMissionPhysicalCost, 0);
    ASSERT_TRUE(KV::ChallengeBattle::PayFight(false));
    ASSERT_EQ(StoredInt(KV::ChallengeBattle::PaidKey), 1);
    const std::string before = Stored("NodeTree");
    manager.End(won);
    // Ended; its outcome is saved on the next frame.
    EXPECT_EQ(Stored("NodeTree"), before);
    EXPECT_EQ(StoredInt(KV::ChallengeBattle::PaidKey), 1);
    clock.Step(2);
    EXPECT_EQ(Outcomes(), (std::vector<std::string>{won ? "win" : "fail"}));
    EXPECT_EQ(Stored("NodeTree"), KV::NodeTreeJson::Write(Tree()));
    EXPECT_EQ(StoredInt(KV::ChallengeBattle::PaidKey), 0) << "the next fight of the node is paid anew";
}

TEST_F(EndTest, AWonFightGivesUpItsPaidMarkInTheFileOnlyWithItsWin) { PaidMarkLeavesWithTheOutcome(true); }

TEST_F(EndTest, ALostFightGivesUpItsPaidMarkInTheFileOnlyWithItsLoss) { PaidMarkLeavesWithTheOutcome(false); }

TEST_F(EndTest, TheClockRunningOutFailsTheNodeWithCauseThreeAndStoresIt) {
    Events();
    KV::ChallengeBattleManager& manager = Fight(1, 3);
    RecordCentre::SetRecord(RecordType::BattleCampBullet, 7, Tag);
    clock.Advance(2.5f);
    EXPECT_EQ(manager.RemainTime(), 1);
    EXPECT_TRUE(Outcomes().empty());
    clock.Advance(1.2f);
    EXPECT_EQ(manager.RemainTime(), 0);
    EXPECT_EQ(manager.State(), BattleManagerMode::Settlement);
    EXPECT_FALSE(manager.IsStartFight());
    clock.Step(2);
    EXPECT_EQ(Outcomes(), (std::vector<std::string>{"fail"}));
    EXPECT_EQ(Node().isFinish, 3);
    // Reported under the challenge world's stage number (40 and the gate in play).
    const std::string stage = std::to_string(40 + Battle().ToPlayGate());
    EXPECT_NE(std::find_if(Events().begin(), Events().end(),
                           [&stage](const std::string& e) { return e.rfind("FailDeploy/" + stage + "/F", 0) == 0; }),
              Events().end());
    EXPECT_NE(std::find(Events().begin(), Events().end(), "ChallengeLevel/ChallengeFailBattle/" + stage),
              Events().end());
    // The fail process is a save point: the node's cause is in the stored tree.
    EXPECT_EQ(StoredNode().isFinish, 3);
    EXPECT_EQ(Save().MapGroup, 0);
    // The clock is gone: later seconds change nothing.
    clock.Advance(5.f);
    EXPECT_EQ(Outcomes().size(), 1u);
    // The fight's records stay the challenge's: the normal battle's camp is untouched.
    EXPECT_EQ(RecordCentre::CheckRecord(RecordType::BattleCampHP, Tag), 3);
    EXPECT_EQ(RecordCentre::CheckRecord(RecordType::BattleCampHP, 1), 0);
}

TEST_F(EndTest, OnABonusNodeTheClockRunningOutWins) {
    Fight(8, 2);
    clock.Advance(2.2f);
    clock.Step(2);
    EXPECT_EQ(Outcomes(), (std::vector<std::string>{"win"}));
    EXPECT_EQ(Node().isFinish, 0);
}

// The surrender ends the fight without a result page, and the node's cause is 1.
TEST_F(EndTest, ASurrenderSettlesTheFightWithoutAResultPage) {
    KV::ChallengeBattleManager& manager = Fight(1);
    ASSERT_EQ(manager.warriors().size(), 2u);
    manager.Capitulate();
    EXPECT_EQ(manager.State(), BattleManagerMode::Settlement);
    EXPECT_FALSE(manager.IsStartFight());
    EXPECT_EQ(Node().isFinish, 1);
    EXPECT_TRUE(manager.warriors().empty()) << "the fight's units are torn down";
    clock.Step(2);
    EXPECT_TRUE(Outcomes().empty());
    // A give-up after it, or the clock, ends nothing more.
    manager.End(false);
    clock.Advance(70.f);
    EXPECT_TRUE(Outcomes().empty());
}

// The HUD's give-up writes cause 4 and ends the fight as lost: the node's offers are
// recorded in the stored tree before the fail panel shows.
TEST_F(EndTest, AGiveUpFailsTheNodeAndStoresItsOffers) {
    KV::ChallengeBattleManager& manager = Fight(1);
    Node().isFinish = 4;
    manager.End(false);
    clock.Step(2);
    EXPECT_EQ(Outcomes(), (std::vector<std::string>{"fail"}));
    EXPECT_EQ(StoredNode().isFinish, 4);
}

// With no enemy base on the map the fight is won once no enemy creature stands; the
// win opens the reward page and stores the tree, and the camp's records go under tag 2.
TEST_F(EndTest, TheLastEnemyCreatureGoneWinsOnceAndOpensTheRewardPage) {
    Events();
    KV::ChallengeBattleManager& manager = Fight(1);
    ASSERT_NE(monster, nullptr);
    EXPECT_FALSE(manager.WinTest());
    manager.Field().units.DestroyCreature(monster);
    EXPECT_EQ(manager.State(), BattleManagerMode::Settlement);
    EXPECT_TRUE(manager.Ended());
    // Further ends of the same fight (the clock, a late removal, a give-up) are ignored.
    manager.End(false);
    manager.End(true);
    EXPECT_FALSE(manager.WinTest());
    clock.Step(2);
    EXPECT_EQ(Outcomes(), (std::vector<std::string>{"win"}));
    EXPECT_EQ(StoredNode().isFinish, 0);
    EXPECT_EQ(Events(), (std::vector<std::string>{"ChallengeLevel/SuccessBattle/" +
                                                  std::to_string(40 + Battle().ToPlayGate())}));
    EXPECT_EQ(Stored("NodeTree"), KV::NodeTreeJson::Write(Tree()));

    // Leaving the win panel opens the reward page, even with nothing on offer.
    auto* results = testing_support::InstalledNullBattleResultPage();
    ASSERT_TRUE(results->lastCallback);
    results->lastCallback();
    EXPECT_EQ(
        dynamic_cast<testing_support::NullBattleRewardPage&>(KV::Services::Get<KV::IBattleRewardPage>()).shown.size(),
        1u);
}

// The clock and the last removal in the same frame: the fight ends once, as the first
// end decided it.
TEST_F(EndTest, TheClockAndAWinInOneFrameEndTheFightOnce) {
    KV::ChallengeBattleManager& manager = Fight(1, 1);
    manager.Field().units.DestroyCreature(monster);
    clock.Advance(1.5f);
    clock.Step(3);
    EXPECT_EQ(Outcomes(), (std::vector<std::string>{"win"}));
    EXPECT_EQ(Node().isFinish, 0);
}

// A tree whose progress points at no node (a stored tree of an older build): the clock's
// end and the win each end the fight as their own, with no node to write into or offer.
TEST_F(EndTest, WithoutACurrentNodeTheFightStillEndsOnce) {
    for (const bool win : {false, true}) {
        SCOPED_TRACE(win);
        Outcomes().clear();
        KV::NodeTree tree = KV::Singleton<KV::TreeGenerator>::Dock().GenerateTree(1, 1);
        tree.progressNode = 9999;
        Save().NodeTree = KV::NodeTreeJson::Write(tree);
        KV::ChallengeBattleManager& manager = StartBattle();
        ASSERT_EQ(Tree().GetCurNode(), nullptr);
        monster = manager.Field().units.BuildWarrior(5001, manager.Grid().LocationPosition(5, 22), 1);
        Battle().SetGameTime(2);
        manager.SetState(BattleManagerMode::Playing);
        manager.DefineWinCondition();
        manager.StartFight();
        if (win) manager.Field().units.DestroyCreature(monster);
        clock.Advance(2.5f);
        clock.Step(2);
        EXPECT_EQ(Outcomes(), (std::vector<std::string>{win ? "win" : "fail"}));
        EXPECT_TRUE(manager.Rewards().empty());
        Battle().End();
        KV::Model::ContinuePlayBattleWorld(KV::BattleType::ChallengeBattle);
    }
}

// The last world's last node (no challenge world follows 1001 here) completes the run as
// every world's last node does: the settlement page shows once, won, and the run ends
// (a new run is asked for) instead of the node being played again.
TEST_F(EndTest, TheLastNodeOfTheLastChallengeWorldSettlesAndEndsTheRun) {
    auto settlement = std::make_unique<testing_support::NullSettlementPage>();
    testing_support::NullSettlementPage* page = settlement.get();
    KV::Services::Install<KV::ISettlementPage>(std::move(settlement));
    KV::NodeTree tree = KV::Singleton<KV::TreeGenerator>::Dock().GenerateTree(1001, 2);
    tree.progressNode = 1;
    ASSERT_NE(tree.GetCurNode(), nullptr);
    ASSERT_TRUE(tree.IsInLastNode());
    Save().Level = 2;
    Save().NodeTree = KV::NodeTreeJson::Write(tree);
    StartBattle();
    Battle().SetCurNodeComplete();
    EXPECT_EQ(page->settled, std::vector<bool>{true});
    EXPECT_TRUE(Save().NodeTree.empty());
    EXPECT_EQ(Save().NeedStrength, 1);
    EXPECT_EQ(Save().MapID, 1001);
}

} // namespace
