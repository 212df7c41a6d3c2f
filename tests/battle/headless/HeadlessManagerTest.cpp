// The real battle manager fights a battle to its end in a program with no UI library
// linked: the model, the field, the clock, the units and the outcome, and no view.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/units/base/AUnit.h"
#include "contracts/NullBattlePresentation.h"
#include "contracts/Services.h"
#include "support/battle/ManagerTest.h"

namespace {

using KV::BattleManagerMode;
using testing_support::ManagerTest;

class HeadlessManagerTest : public ManagerTest {
protected:
    void SetUp() override {
        ManagerTest::SetUp();
        RecordOutcomes();
    }
};

// One troop of the player and one monster on a map with one enemy base and the player's
// camp: destroying the enemy base wins, leaving it standing until the clock runs out fails.
TEST_F(HeadlessManagerTest, AFightEndsInAWinOrAFailWithNoViewsInstalled) {
    ASSERT_NE(dynamic_cast<KV::NullBattlePresentation*>(&KV::Services::Get<KV::IBattlePresentation>()), nullptr)
        << "the battle shows nothing in this program";
    struct Case {
        bool destroyTheEnemyBase;
        const char* outcome;
        std::int32_t cause;
    };
    for (const Case& c : {Case{true, "win", 0}, Case{false, "fail", 3}}) {
        Outcomes().clear();
        Save().NodeTree = StoredTree(1);
        KV::NormalBattleManager& manager = StartBattle();
        manager.Field().presets.BuildPreUnitPlansFromSaveString("U|7>2>18>0|6>6>2>0");
        manager.Field().presets.BuildEnemyBases();
        manager.Field().presets.BuildSelfBases();
        ASSERT_EQ(manager.enemyBases().size(), 1u);
        ASSERT_NE(manager.Field().units.BuildWarrior(1010, manager.LocationPosition(5, 4), 2), nullptr);
        KV::AUnit* monster = manager.Field().units.BuildWarrior(5001, manager.LocationPosition(5, 22), 1);
        ASSERT_NE(monster, nullptr);
        Battle().SetGameTime(20);
        EnterFight();
        ASSERT_TRUE(manager.IsStartFight());

        clock.Advance(5.f);
        EXPECT_TRUE(Outcomes().empty()) << "both sides still stand";
        EXPECT_EQ(manager.RemainTime(), 15);
        if (c.destroyTheEnemyBase) manager.DestroyBuilding(manager.GetActiveUnitByUniqueID(manager.enemyBases()[0]));
        clock.Advance(20.f);

        EXPECT_EQ(Outcomes(), (std::vector<std::string>{c.outcome})) << c.outcome;
        EXPECT_EQ(manager.State(), BattleManagerMode::Settlement) << c.outcome;
        EXPECT_EQ(Tree().GetCurNode()->isFinish, c.cause) << c.outcome;
        Battle().End();
    }
}

} // namespace
