#include <gtest/gtest.h>

#include "battle/combat/buffs/BuffType.h"
#include "battle/units/creatures/ACreature.h"
#include "battle/units/base/UnitFactory.h"
#include "battle/units/creatures/CREATURE_AI_CORE.h"
#include "support/battle/CreaturesTest.h"

namespace {

using namespace KV;
using namespace KV::doubles;
using testing_support::CreaturesTest;

// A creature held Stationary (it searches nothing) beside two towers.
class CreatureAICoreTest : public CreaturesTest {
protected:
    void SetUp() override {
        CreaturesTest::SetUp();
        EnterBattleFlow();
        a = Build(1, Combater::Player, {2, 2});
        b = Build(1, Combater::Player, {9, 2});
        creature = Creature(100, Combater::Enemy, {5, 10});
        clock.Step(3);
        creature->actionLimit() |= static_cast<std::int32_t>(ActionLimitType::Stationary);
        creature->SetState(UnitState::Stationary);
    }
    AUnit* a = nullptr;
    AUnit* b = nullptr;
    ScriptedCreature* creature = nullptr;
};

TEST_F(CreatureAICoreTest, TheMemoryForgetsAfterTwentySecondsOfFightTime) {
    creature->Remember(a);
    creature->Remember(a);
    EXPECT_EQ(creature->AICore().GetAllRememberUnitID().size(), 1u);
    clock.Advance(30.f);  // before the fight: no ageing
    EXPECT_TRUE(creature->AICore().IsRemember(a));
    StartFight();
    clock.Advance(10.f);
    creature->Remember(b);
    clock.Advance(9.9f);
    EXPECT_TRUE(creature->AICore().IsRemember(a));
    clock.Advance(0.2f);
    EXPECT_FALSE(creature->AICore().IsRemember(a));
    EXPECT_TRUE(creature->AICore().IsRemember(b));
    clock.Advance(10.f);
    EXPECT_FALSE(creature->AICore().HasMemory());
}

TEST_F(CreatureAICoreTest, PopSkipsAForgottenEntryAndTheCoreIsGatedAfterClear) {
    CREATURE_AI_CORE& core = creature->AICore();
    core.Remember(a);
    core.Remember(b);
    core.Forget(a);
    core.Forget(a);
    EXPECT_EQ(core.Pop(), nullptr);
    EXPECT_EQ(core.Pop(), b);
    EXPECT_EQ(core.Pop(), nullptr);
    core.Clear();
    core.Remember(a);
    EXPECT_FALSE(core.IsRemember(a));
    EXPECT_FALSE(core.Inited());
}

TEST_F(CreatureAICoreTest, ATargetInReachIsReportedAtTheNextTickWithoutAnyMove) {
    creature->actionLimit() = 0;
    creature->SetActorPosition(a->PivotPosition() + glm::vec3(0.f, -0.5f, 1.f));
    clock.Step();
    int arrived = 0, gaveUp = 0;
    creature->AUnit::SetTarget(a);
    creature->AICore().SetTarget(a, [&] { ++arrived; }, [&] { ++gaveUp; });
    EXPECT_EQ(arrived, 0);
    clock.Step(2);
    EXPECT_EQ(arrived, 1);
    EXPECT_EQ(gaveUp, 0);
    EXPECT_TRUE(creature->mover->moveTargets.empty());
    clock.Step(3);
    EXPECT_EQ(arrived, 1) << "called once";
}

TEST_F(CreatureAICoreTest, ThePlannerReAimsEveryOneAndAHalfSecondsAndStopsAfterClear) {
    StartFight();
    creature->AUnit::SetTarget(b);
    creature->mover->endPath = b->PivotPosition();  // the path ends in reach: no giving up
    creature->AICore().SetTarget(b, {}, {});
    clock.Step(2);
    ASSERT_EQ(creature->mover->moveTargets.size(), 1u);
    clock.Advance(1.55f);
    EXPECT_EQ(creature->mover->moveTargets.size(), 2u);
    creature->AICore().ClearMovePlan(true);
    clock.Advance(4.f);
    EXPECT_EQ(creature->mover->moveTargets.size(), 2u);
}

// A path that went where it was aimed, from whose end the target is out of reach only
// because the target walked on, is followed at once; a path cut short of its aim (an
// obstacle in the way) is still given up on, once.
TEST_F(CreatureAICoreTest, AWalkingTargetIsFollowedAndAPathCutShortIsGivenUpOnce) {
    StartFight();
    creature->AUnit::SetTarget(b);
    int gaveUp = 0;
    creature->AICore().SetTarget(b, {}, [&] { ++gaveUp; });
    clock.Step(2);
    auto& mover = *creature->mover;
    ASSERT_EQ(mover.moveTargets.size(), 1u);
    const glm::vec3 aimed = creature->AICore().Planner()->StepTarget();
    mover.endPath = aimed;  // the walk reaches the aimed point
    clock.Step(2);
    ASSERT_EQ(mover.moveTargets.size(), 1u) << "no new aim while the target stands";

    // The target walks on, well out of reach of the aimed point.
    b->SetActorPosition(b->Position() + glm::vec3(0.f, 0.f, 6.f));
    clock.Step();
    EXPECT_EQ(gaveUp, 0);
    ASSERT_EQ(mover.moveTargets.size(), 2u) << "aimed again where the target stands now";
    EXPECT_GT(mover.moveTargets.back().z, aimed.z + 5.f);
    clock.Step(3);
    EXPECT_EQ(mover.moveTargets.size(), 2u) << "one new aim, not one a frame";

    // The new path ends far short of its aim: given up on, once.
    mover.endPath = creature->Position();
    clock.Step(3);
    EXPECT_EQ(gaveUp, 1);
    EXPECT_EQ(mover.moveTargets.size(), 2u);
}

} // namespace

namespace {

// A creature walking to a tower that leaves the field (its pool takes it back, and with
// it every unit watching it lets go) stops aiming at it: the plan keeps no pointer to a
// unit that is gone, and the planner's next step does not touch it.
TEST_F(CreatureAICoreTest, APlanLetsGoOfATargetThatLeavesTheField) {
    StartFight();
    creature->actionLimit() = 0;
    creature->SetTarget(b);
    creature->AICore().SetTarget(b, {}, {});
    ASSERT_EQ(creature->AICore().Planner()->PlanTarget(), b);
    UnitFactory::Recycle(b);
    b = nullptr;
    EXPECT_EQ(creature->Target(), nullptr);
    EXPECT_EQ(creature->AICore().Planner()->PlanTarget(), nullptr);
    clock.Step(3);
}

} // namespace
