/*
 * Steps an enemy creature through its states frame by frame: idle, searching, walking, turning,
 * attacking, limited and dying. The mover is scripted and does no walking, so the tests move the
 * creature themselves and set the mover's blocked flag or path end to provoke a decision.
 * StepUntil advances the clock until a condition holds or its step limit runs out. Limits that
 * span a search have to leave room for the frame window in which a search may start, one frame in
 * ten.
 */
#include <gtest/gtest.h>

#include <set>

#include "battle/combat/buffs/BuffType.h"
#include "battle/units/creatures/ACreature.h"
#include "engine/core/Time.h"
#include "support/battle/CreaturesTest.h"

namespace {

using namespace KV;
using namespace KV::doubles;
using testing_support::CreaturesTest;

// An enemy melee creature three rows above a player tower it can reach only by walking.
class CreatureStateTest : public CreaturesTest {
protected:
    void SetUp() override {
        CreaturesTest::SetUp();
        EnterBattleFlow();
        tower = Build(1, Combater::Player, {5, 7});
        creature = Creature(100, Combater::Enemy, {5, 10});
        // A fatal failure in SetUp makes GoogleTest skip the test body, so the tests can use the
        // three pointers without checking them again.
        ASSERT_NE(tower, nullptr);
        ASSERT_NE(creature, nullptr);
        tower->SetState(UnitState::Idle);
        clock.Step(3);  // past the set-up's next-tick step
        mover = creature->mover;
        ASSERT_NE(mover, nullptr);
        // The answer is set before the fight starts, so the first search already finds the tower
        // reachable.
        mover->answer = [](AUnit*) { return std::pair<bool, float>{true, 4.5f}; };
        StartFight();
    }
    // Puts the creature right in front of the tower.
    void WalkUp() { creature->SetActorPosition(manager.CellCentre(5, 7) + glm::vec3(0.f, 0.f, 1.f)); }

    AUnit* tower = nullptr;
    ScriptedCreature* creature = nullptr;
    ScriptedMover* mover = nullptr;
};

TEST_F(CreatureStateTest, IdleSearchesFindsWalksArrivesTurnsAndAttacks) {
    ASSERT_TRUE(StepUntil([&] { return creature->State() == UnitState::Searching; }, 3));
    EXPECT_EQ(mover->Count("TurnToAgent"), 1u) << "searching after Idle walks as an agent";
    ASSERT_TRUE(StepUntil([&] { return creature->State() == UnitState::Moving; }, 30));
    EXPECT_EQ(creature->Target(), tower);
    EXPECT_EQ(creature->GetSearchState(), SearchState::Active);
    // Comparing the whole list also proves that the tower was asked about just once.
    EXPECT_EQ(mover->asked, std::vector<std::uint64_t>{tower->UniqueID()});
    // The planner starts at the next tick of the agent switch: it aims beside the tower.
    ASSERT_TRUE(StepUntil([&] { return !mover->moveTargets.empty(); }, 3));
    // The aim has the tower's x but a larger z: a point in front of it on the creature's side, not
    // the pivot itself.
    const glm::vec3 aim = mover->moveTargets.back();
    EXPECT_NEAR(aim.x, tower->PivotPosition().x, 1e-4f);
    EXPECT_GT(aim.z, tower->PivotPosition().z);

    WalkUp();
    // It faces the tower already, so it turns and attacks in the frame it arrives.
    ASSERT_TRUE(StepUntil([&] { return creature->State() == UnitState::Attack; }, 3));
    // Turning and attacking happen within one frame, so StepUntil cannot see AttackTurning;
    // LastState is the proof that it was passed through.
    EXPECT_EQ(creature->LastState(), UnitState::AttackTurning);
    EXPECT_GE(mover->Count("StopClear"), 1u);
    EXPECT_EQ(mover->Count("TurnToObscale"), 1u);
    clock.Step();
    EXPECT_TRUE(creature->AttackLock) << "the cooldown was 0: the first attack starts at the next step";
    EXPECT_FLOAT_EQ(creature->CD(), 1.f);
    EXPECT_EQ(creature->Attackers().size(), 0u);
    // The attacker enters itself in its target's list, while its own list stays empty because
    // nothing targets it.
    EXPECT_EQ(static_cast<AUnit*>(tower)->Attackers(), std::vector<AUnit*>{creature});
}

TEST_F(CreatureStateTest, AStuckWalkGivesUpRemembersTheTargetAndSearchesAgain) {
    ASSERT_TRUE(StepUntil([&] { return creature->State() == UnitState::Moving; }, 40));
    ASSERT_TRUE(StepUntil([&] { return !mover->moveTargets.empty(); }, 3));
    clock.Step(2);  // the give-up tests are armed one tick after the first aim
    mover->blocked = true;
    ASSERT_TRUE(StepUntil([&] { return creature->State() == UnitState::Searching; }, 3));
    EXPECT_EQ(creature->Target(), nullptr);
    EXPECT_TRUE(creature->AICore().IsRemember(tower));
    // The remembered tower is skipped: the next search finds nothing and idles.
    const std::size_t asked = mover->asked.size();
    ASSERT_TRUE(StepUntil([&] { return creature->State() == UnitState::Idle; }, 30));
    // The count was taken after giving up, so an equal count means that the tower was left out
    // before any question was put to the mover.
    EXPECT_EQ(mover->asked.size(), asked);
    EXPECT_FALSE(creature->AICore().IsRemember(tower)) << "a search that finds nothing clears the memory";
}

TEST_F(CreatureStateTest, AnEndOfPathOutOfReachGivesUpOnlyWhileNobodyAttacksTheTarget) {
    ASSERT_TRUE(StepUntil([&] { return !mover->moveTargets.empty(); }, 40));
    // The path now ends at a far corner of the field, from where the tower cannot be attacked.
    mover->endPath = manager.CellCentre(0, 20);
    clock.Step();
    EXPECT_EQ(creature->State(), UnitState::Moving) << "not armed during the first tick";
    FixtureTower* other = dynamic_cast<FixtureTower*>(Build(1, Combater::Enemy, {0, 0}));
    ASSERT_NE(other, nullptr);
    // While another unit is on the tower's attacker list, the walker keeps going although its path
    // ends out of reach. Once that unit leaves the list, a single step is enough to give up.
    static_cast<AUnit*>(tower)->AddAttacker(other);
    clock.Step(3);
    EXPECT_EQ(creature->State(), UnitState::Moving);
    static_cast<AUnit*>(tower)->RemoveAttacker(other);
    clock.Step();
    EXPECT_EQ(creature->State(), UnitState::Searching);
}

TEST_F(CreatureStateTest, LimitsStopTheWalkAndTheAttack) {
    ASSERT_TRUE(StepUntil([&] { return creature->State() == UnitState::Moving; }, 40));
    // The flag is set directly on the creature, without a buff. Stationary lasts as long as the
    // flag does and costs the creature its target, so clearing the flag leads straight back to
    // searching.
    creature->actionLimit() |= static_cast<std::int32_t>(ActionLimitType::Stationary);
    clock.Step();
    EXPECT_EQ(creature->State(), UnitState::Stationary);
    EXPECT_EQ(creature->Target(), nullptr);
    clock.Step(3);
    EXPECT_EQ(creature->State(), UnitState::Stationary);
    creature->actionLimit() = 0;
    clock.Step();
    EXPECT_EQ(creature->State(), UnitState::Searching);

    WalkUp();
    ASSERT_TRUE(StepUntil([&] { return creature->State() == UnitState::Attack; }, 80));
    // The lock is open at this point, so the limit falls between two attacks and not into a
    // running one.
    ASSERT_TRUE(StepUntil([&] { return !creature->AttackLock; }, 120));
    creature->actionLimit() |= static_cast<std::int32_t>(ActionLimitType::Disarm);
    clock.Step();
    EXPECT_EQ(creature->State(), UnitState::Disarm);
    // The limit ending changes nothing while the same live target stays.
    creature->actionLimit() = 0;
    clock.Step(3);
    EXPECT_EQ(creature->State(), UnitState::Disarm);
    // Disarm keeps the target, unlike Stationary. The way out is therefore losing the target, not
    // the end of the limit.
    creature->ReleaseTarget();
    clock.Step();
    EXPECT_EQ(creature->State(), UnitState::Searching);
}

TEST_F(CreatureStateTest, RePlanSendsAWalkerBackToSearchingButKeepsAnAttacker) {
    ASSERT_TRUE(StepUntil([&] { return creature->State() == UnitState::Moving; }, 40));
    // The change is immediate: state and target are checked without a step in between.
    creature->RePlan();
    EXPECT_EQ(creature->State(), UnitState::Searching);
    EXPECT_EQ(creature->Target(), nullptr);
    WalkUp();
    ASSERT_TRUE(StepUntil([&] { return creature->State() == UnitState::Attack; }, 80));
    // In Attack the same call changes neither state nor target, so replanning does not interrupt a
    // fight.
    creature->RePlan();
    EXPECT_EQ(creature->State(), UnitState::Attack);
    EXPECT_EQ(creature->Target(), tower);
}

TEST_F(CreatureStateTest, AFatalHitGoesToDieThenDeadAfterATenthsOfSecondsAndTheManagerDestroysIt) {
    // Earlier entries are dropped, so the single replan expected below belongs to this death, even
    // with the second hit.
    manager.replans.clear();
    creature->Damage(100000, nullptr, nullptr);
    EXPECT_EQ(creature->State(), UnitState::Die);
    EXPECT_EQ(mover->Count("StopClear") > 0, true);
    clock.Advance(0.15f);
    EXPECT_EQ(creature->State(), UnitState::Die);
    // A second hit while dying lowers nothing further into a second death.
    creature->Damage(5, nullptr, nullptr);
    EXPECT_EQ(creature->State(), UnitState::Die);
    ASSERT_TRUE(StepUntil([&] { return !manager.destroyedCreatures.empty(); }, 10));
    EXPECT_EQ(manager.destroyedCreatures, std::vector<ACreature*>{creature});
    EXPECT_EQ(manager.replans, std::vector<IUnit*>{creature});
    // The pointer can still be read after the destruction because the creature goes back to its
    // pool and is not freed.
    EXPECT_FALSE(manager.Units().contains(creature->UniqueID()));
    EXPECT_TRUE(manager.enemyWarriors().empty());
    EXPECT_FALSE(creature->Active()) << "handed back to its pool";
}

TEST_F(CreatureStateTest, SearchesStartOnlyInTheFrameWindowOfTheUniqueId) {
    // Held answers keep a search from finding a target, so the creature goes on searching
    // throughout the loop.
    mover->holdAnswers = true;
    std::set<std::uint64_t> frames;
    std::size_t asked = 0;
    for (int i = 0; i < 200; ++i) {
        clock.Step();
        if (mover->asked.size() > asked) {
            asked = mover->asked.size();
            // A grown list of questions means that a search started in this very frame.
            frames.insert(engine::Time::frameCount());
            mover->questions.clear();
            creature->ClearGoalResult();  // lets the next window start a new search
        }
    }
    // Without a minimum number of frames, the loop below would pass on an empty set.
    ASSERT_GE(frames.size(), 5u);
    // A creature with unique id 23, for example, starts its searches in frames 3, 13, 23 and so
    // on, which spreads the searches of many creatures over ten frames.
    for (std::uint64_t f : frames) EXPECT_EQ(f % 10, creature->UniqueID() % 10);
}

TEST_F(CreatureStateTest, BurningCellsHurtAFireReadyCreatureOncePerInterval) {
    IMapEffectUnit* onMap = creature;
    EXPECT_EQ(onMap->MapCombatIdentify(), static_cast<std::int32_t>(Combater::Enemy));
    EXPECT_EQ(onMap->CreatureKind(), static_cast<std::int32_t>(CreatureType::Warrior));
    EXPECT_FALSE(onMap->CanBeFireBorn());
    // A new creature is not ready to burn at once; readiness comes within the next 70 frames.
    ASSERT_TRUE(StepUntil([&] { return onMap->CanBeFireBorn(); }, 70));
    onMap->FireDamage(3);
    // The creature had 200 points: 200 - 3 = 197.
    EXPECT_EQ(creature->CurHP(), 197);
    EXPECT_FALSE(onMap->CanBeFireBorn());
    // The two advances bracket the interval: still closed 0.9 s after the hit, open again at 1.1
    // s.
    clock.Advance(0.9f);
    EXPECT_FALSE(onMap->CanBeFireBorn());
    clock.Advance(0.2f);
    EXPECT_TRUE(onMap->CanBeFireBorn());
}

TEST_F(CreatureStateTest, AnUnknownStateIsLoggedAndLeftAlone) {
    // The base class's SetState is called by name, which puts the creature in a state that its own
    // update does not handle.
    creature->AUnit::SetState(UnitState::Transforming);
    clock.Step(3);
    EXPECT_EQ(creature->State(), UnitState::Transforming);
}

} // namespace
