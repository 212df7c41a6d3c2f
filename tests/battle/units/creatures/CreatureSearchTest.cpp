/*
 * Checks how a creature picks its next target, with a scripted mover standing in for path finding:
 * it records which units it is asked about and answers as the test tells it, or holds the question
 * back. Apart from the melee reach test, the tests place targets, step the clock, call FindGoal
 * and then read FindResult and GetFindState. A search first takes a unit already in reach, then
 * asks the mover about candidates one by one, and ends with a last pass that looks for carriers of
 * a component. The clock has to be stepped after placing or moving a unit, because pivots follow
 * their transforms on a step.
 */
#include <gtest/gtest.h>

#include "battle/units/base/UnitComponentFactory.h"
#include "battle/units/creatures/ACreature.h"
#include "support/battle/CreaturesTest.h"

namespace {

using namespace KV;
using namespace KV::doubles;
using testing_support::CreaturesTest;

// An enemy melee creature at (5, 10) whose reach questions are held for the test.
class CreatureSearchTest : public CreaturesTest {
protected:
    // The tables are changed before any unit is built, so the wall of the reach test and the
    // cannon component of the last-pass test find their records ready.
    void SetUp() override {
        CreaturesTest::SetUp();
        EnterBattleFlow();
        FixtureTables::Unit(3, UnitVO::FunctionWall).Type = 2;  // 3 x 1
        FixtureTables::Component(2002, {});
        creature = Creature(100, Combater::Enemy, {5, 10});
    }
    AUnit* Target(std::int32_t id, glm::ivec2 cell, Combater side = Combater::Player) {
        AUnit* u = Build(id, side, cell);
        u->SetState(UnitState::Idle);
        return u;
    }
    // Places the creature so that its pivot stands at `pivot`.
    void PivotAt(const glm::vec3& pivot) {
        // The pivot sits 0.5 above the actor's position, so that height is taken off first; the
        // step then brings the pivot up to date.
        creature->SetActorPosition(pivot - glm::vec3(0.f, 0.5f, 0.f));
        clock.Step();
    }

    ScriptedCreature* creature = nullptr;
};

TEST_F(CreatureSearchTest, CandidatesAreAskedNearestFirstAndEqualDistancesInRegistryOrder) {
    // From (5, 12): the near tower 4.5 deep (9.0 squared), the other two 3 aside and
    // 1.5 deep (10.0); none in reach from there.
    AUnit* right = Target(1, {8, 11});
    // Depth weighs less than width: 4.5 deep counts as 3, squared 9, while 1.5 deep counts as 1,
    // so 3 aside gives 9 + 1 = 10 for both outer towers.
    AUnit* left = Target(1, {2, 11});
    AUnit* near = Target(1, {5, 9});
    clock.Step(3);
    PivotAt(manager.CellCentre(5, 12) + glm::vec3(0.f, 0.5f, 0.f));
    // With answers held, the search stops at its first question, which shows that candidates are
    // asked one at a time and not in a batch.
    creature->mover->holdAnswers = true;
    creature->FindGoal();
    ASSERT_EQ(creature->mover->asked.size(), 1u);
    EXPECT_EQ(creature->mover->asked[0], near->UniqueID());
    // Each refusal makes the search ask about the next candidate, so two of them bring the count
    // from one to three.
    creature->mover->AnswerFirst(false, 10000.f);
    creature->mover->AnswerFirst(false, 10000.f);
    // Equal distances are settled by the lower unique id. Taking min and max keeps the test
    // independent of which tower was given the lower one.
    const auto first = std::min(right->UniqueID(), left->UniqueID());
    const auto second = std::max(right->UniqueID(), left->UniqueID());
    ASSERT_EQ(creature->mover->asked.size(), 3u);
    EXPECT_EQ(creature->mover->asked[1], first);
    EXPECT_EQ(creature->mover->asked[2], second);
    creature->mover->AnswerFirst(true, 3.f);
    EXPECT_EQ(creature->GetFindState(), KV::FindState::Finished);
    EXPECT_EQ(creature->FindResult(), creature->ActiveUnitOf(second));
}

TEST_F(CreatureSearchTest, APassiveCreatureIgnoresAUnitOutOfSearchRangeUntilItIsHit) {
    AUnit* far = Target(1, {5, 4});  // 6 rows away: 6.0 against 3 + 0.5
    clock.Step(3);
    // The mover would call the tower reachable, so an empty list of questions can come only from
    // the range check.
    creature->mover->answer = [](AUnit*) { return std::pair<bool, float>{true, 9.f}; };
    ASSERT_EQ(creature->GetSearchState(), SearchState::Passive);
    creature->FindGoal();
    EXPECT_TRUE(creature->mover->asked.empty());
    EXPECT_EQ(creature->FindResult(), nullptr);
    // One point of damage without an attacker is enough to wake the creature; the same tower in
    // the same place is then found.
    creature->Damage(1, nullptr, nullptr);
    EXPECT_EQ(creature->GetSearchState(), SearchState::Active);
    creature->FindGoal();
    EXPECT_EQ(creature->FindResult(), far);
}

TEST_F(CreatureSearchTest, APlayerCreatureHuntsAFoeBeyondItsSearchRange) {
    // The player's army is dropped far from the stage's monsters: it must go after them.
    ScriptedCreature* warrior = Creature(100, Combater::Player, {5, 20});
    AUnit* far = Target(1, {5, 2}, Combater::Enemy);
    clock.Step(3);
    // Unlike the enemy creature above, this one is Active without having been hit, so a foe 18
    // rows away is still a candidate.
    ASSERT_EQ(warrior->GetSearchState(), SearchState::Active);
    warrior->mover->answer = [](AUnit*) { return std::pair<bool, float>{true, 18.f}; };
    warrior->FindGoal();
    ASSERT_EQ(warrior->mover->asked.size(), 1u);
    EXPECT_EQ(warrior->mover->asked[0], far->UniqueID());
    EXPECT_EQ(warrior->FindResult(), far);
}

TEST_F(CreatureSearchTest, AUnitInReachIsTakenWithoutAQuestion) {
    AUnit* near = Target(1, {5, 9});
    clock.Step(3);
    // No answer is scripted here, so the result cannot come from the mover: the tower is taken
    // because it already stands within reach.
    PivotAt(near->PivotPosition() + glm::vec3(0.f, 0.f, 1.f));
    creature->FindGoal();
    EXPECT_TRUE(creature->mover->asked.empty());
    EXPECT_EQ(creature->FindResult(), near);
}

TEST_F(CreatureSearchTest, MeleeReachOnAThreeByOneTargetAddsHalfAndThreeQuartersOfTheOwnRadius) {
    AUnit* wall = Target(3, {5, 6});
    clock.Step(3);
    // The qualified call runs AUnit's own SetTarget, whatever the creature overrides. The overload
    // of IsTargetAttackable without arguments needs this target.
    creature->AUnit::SetTarget(wall);
    const glm::vec3 p = wall->PivotPosition();
    // R = 1, W = 3, D = 1, own hit radius 0.5: x under 2.5 (2.75 with the radius),
    // z under 2.25 (2.625 with the radius).
    struct Case {
        glm::vec3 offset;
        // The first flag is for the overload without arguments, the second for the three that are
        // given a target, a position or both.
        bool plain, withRadius;
    };
    // Along x the limit is 1 + 3 / 2 = 2.5, plus half the 0.5 radius, 2.75. Along z it is 1.5 * (1
    // + 1 / 2) = 2.25, plus three quarters of the radius, 2.625. So 2.6 aside and 2.4 deep pass
    // only with the radius.
    for (const Case& c : {Case{{2.4f, 0.f, 0.f}, true, true}, Case{{2.6f, 0.f, 0.f}, false, true},
                          Case{{2.8f, 0.f, 0.f}, false, false}, Case{{0.f, 0.f, 2.2f}, true, true},
                          Case{{0.f, 0.f, 2.4f}, false, true}, Case{{0.f, 0.f, 2.7f}, false, false}}) {
        SCOPED_TRACE(c.offset.x + c.offset.z);
        PivotAt(p + c.offset);
        EXPECT_EQ(creature->IsTargetAttackable(), c.plain);
        EXPECT_EQ(creature->IsTargetAttackable(wall), c.withRadius);
        EXPECT_EQ(creature->IsTargetAttackable(p + c.offset), c.withRadius);
        EXPECT_EQ(creature->IsTargetAttackable(p + c.offset, wall), c.withRadius);
    }
}

TEST_F(CreatureSearchTest, TheLastPassTakesTheNearestCarrierOfTheComponentOrClearsTheMemory) {
    AUnit* nearPlain = Target(1, {5, 6});
    AUnit* farCarrier = Target(1, {0, 0});
    AUnit* nearCarrier = Target(1, {9, 2});
    // The nearest tower is left without the component, so distance alone cannot explain the
    // result. Among the carriers, (9, 2) is 4 columns and 8 rows away, (0, 0) 5 columns and 10
    // rows.
    for (AUnit* u : {farCarrier, nearCarrier})
        u->MountUnitComponent(UnitComponentFactory::BuildCannonComponent(2002), false, false, true);
    clock.Step(3);
    // All three towers lie beyond the 3.5 search range, the nearest being 4 rows off, so a passive
    // creature would ask about none of them.
    creature->ChangeSearchStateToActive();
    creature->FindGoal();  // every question answered "not able"
    EXPECT_EQ(creature->mover->asked.size(), 3u);
    EXPECT_EQ(creature->FindResult(), nearCarrier);
    EXPECT_EQ(creature->mover->Count("Reset"), 1u);
    EXPECT_NE(creature->FindResult(), nearPlain);

    // With both carriers dead the last pass has nothing to take. It must still end as Finished and
    // forget the remembered tower, so that a later search can consider it again.
    for (AUnit* u : {farCarrier, nearCarrier}) u->Damage(100000, nullptr, nullptr);
    creature->Remember(nearPlain);
    creature->ClearGoalResult();
    creature->FindGoal();
    EXPECT_EQ(creature->FindResult(), nullptr);
    EXPECT_EQ(creature->GetFindState(), KV::FindState::Finished);
    EXPECT_FALSE(creature->AICore().IsRemember(nearPlain));
}

TEST_F(CreatureSearchTest, AnEmptySequenceGoesStraightToTheLastPass) {
    // Without steps in the sequence no candidate reaches the mover, even with a tower one row
    // away, and the search must still finish.
    creature->MutableVO().SearchSequence.clear();
    Target(1, {5, 9});
    clock.Step(3);
    creature->FindGoal();
    EXPECT_TRUE(creature->mover->asked.empty());
    EXPECT_EQ(creature->GetFindState(), KV::FindState::Finished);
}

TEST_F(CreatureSearchTest, AResultEqualToTheLiveTargetLeavesTargetAndPlanAlone) {
    AUnit* near = Target(1, {5, 8});
    clock.Step(3);
    creature->mover->answer = [](AUnit*) { return std::pair<bool, float>{true, 2.f}; };
    creature->SetTarget(near);
    creature->AICore().SetTarget(near, {}, {});
    clock.Step();
    creature->FindGoal();
    // Without this check the test would also pass when the search found nothing and UseGoalResult
    // had no result to apply.
    ASSERT_EQ(creature->FindResult(), near);
    creature->UseGoalResult();
    EXPECT_EQ(creature->Target(), near);
    EXPECT_EQ(creature->AICore().Planner()->PlanTarget(), near);
}

TEST_F(CreatureSearchTest, AnAnswerAfterTheHandBackIsDropped) {
    Target(1, {5, 6});
    clock.Step(3);
    creature->ChangeSearchStateToActive();
    creature->mover->holdAnswers = true;
    ScriptedMover* mover = creature->mover;
    creature->FindGoal();
    ASSERT_EQ(mover->questions.size(), 1u);
    // The question is moved out of the mover's list first, so its callback can still be run after
    // the creature has been recycled.
    auto question = std::move(mover->questions.front());
    UnitFactory::Recycle(creature);
    EXPECT_EQ(creature->GetFindState(), KV::FindState::Break);
    // The late answer says "able", yet it must neither set a result nor turn Break into Finished,
    // since the creature may already be back in its pool.
    question.callback(question.id, true, 1.f);
    EXPECT_EQ(creature->FindResult(), nullptr);
    EXPECT_EQ(creature->GetFindState(), KV::FindState::Break);
}

} // namespace
