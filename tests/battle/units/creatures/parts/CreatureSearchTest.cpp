#include <gtest/gtest.h>

#include <cstdint>

#include "battle/units/base/UnitComponentFactory.h"
#include "battle/units/base/UnitFactory.h"
#include "battle/units/creatures/CREATURE_AI_CORE.h"
#include "battle/units/creatures/ACreature.h"
#include "battle/units/creatures/parts/CreatureSearch.h"
#include "engine/core/Time.h"
#include "support/battle/CreaturesTest.h"

namespace {

using namespace KV;
using namespace KV::doubles;
using testing_support::CreaturesTest;

// An enemy melee creature at (5, 10) whose reach questions are held for the test.
class CreatureSearchTest : public CreaturesTest {
protected:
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
        creature->SetActorPosition(pivot - glm::vec3(0.f, 0.5f, 0.f));
        clock.Step();
    }

    // Readies a held search from the pacing alone: a tower three rows off that the
    // creature can reach only by walking, so that each search asks the mover (the fight
    // is not started, so the creature's own states pace nothing).
    AUnit* PacingTarget() {
        AUnit* tower = Target(1, {5, 7});
        clock.Step(3);
        creature->mover->holdAnswers = true;
        creature->SearchPart().RestartPacing();
        return tower;
    }
    // Paces `c` once a frame for at most `frames` frames; answers the number of the
    // frame whose pacing started a search, 0 for none.
    std::uint64_t PaceUntilASearch(ScriptedCreature* c, int threshold, bool needNoLiveTarget, int frames) {
        const std::size_t asked = c->mover->asked.size();
        for (int i = 0; i < frames; ++i) {
            clock.Step();
            c->SearchPart().Pace(threshold, needNoLiveTarget);
            if (c->mover->asked.size() > asked) return engine::Time::frameCount();
        }
        return 0;
    }
    // The frame a search must start on: the first past `threshold` paced frames whose
    // number ends in the same digit as the creature's unique id.
    static std::uint64_t ExpectedFrame(const ScriptedCreature* c, int threshold) {
        std::uint64_t frame = engine::Time::frameCount() + static_cast<std::uint64_t>(threshold) + 1;
        while (frame % 10 != c->UniqueID() % 10) ++frame;
        return frame;
    }
    // Ends a held search so that the next one can start.
    static void EndSearch(ScriptedCreature* c) {
        c->mover->questions.clear();
        c->ClearGoalResult();
    }

    ScriptedCreature* creature = nullptr;
};

TEST_F(CreatureSearchTest, CandidatesAreAskedNearestFirstAndEqualDistancesInRegistryOrder) {
    // From (5, 12): the near tower 4.5 deep (9.0 squared), the other two 3 aside and
    // 1.5 deep (10.0); none in reach from there.
    AUnit* right = Target(1, {8, 11});
    AUnit* left = Target(1, {2, 11});
    AUnit* near = Target(1, {5, 9});
    clock.Step(3);
    PivotAt(manager.CellCentre(5, 12) + glm::vec3(0.f, 0.5f, 0.f));
    creature->mover->holdAnswers = true;
    creature->FindGoal();
    ASSERT_EQ(creature->mover->asked.size(), 1u);
    EXPECT_EQ(creature->mover->asked[0], near->UniqueID());
    creature->mover->AnswerFirst(false, 10000.f);
    creature->mover->AnswerFirst(false, 10000.f);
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
    creature->mover->answer = [](AUnit*) { return std::pair<bool, float>{true, 9.f}; };
    ASSERT_EQ(creature->GetSearchState(), SearchState::Passive);
    creature->FindGoal();
    EXPECT_TRUE(creature->mover->asked.empty());
    EXPECT_EQ(creature->FindResult(), nullptr);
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
    PivotAt(near->PivotPosition() + glm::vec3(0.f, 0.f, 1.f));
    creature->FindGoal();
    EXPECT_TRUE(creature->mover->asked.empty());
    EXPECT_EQ(creature->FindResult(), near);
}

TEST_F(CreatureSearchTest, MeleeReachOnAThreeByOneTargetAddsHalfAndThreeQuartersOfTheOwnRadius) {
    AUnit* wall = Target(3, {5, 6});
    clock.Step(3);
    creature->AUnit::SetTarget(wall);
    const glm::vec3 p = wall->PivotPosition();
    // R = 1, W = 3, D = 1, own hit radius 0.5: x under 2.5 (2.75 with the radius),
    // z under 2.25 (2.625 with the radius).
    struct Case {
        glm::vec3 offset;
        bool plain, withRadius;
    };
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
    for (AUnit* u : {farCarrier, nearCarrier})
        u->MountUnitComponent(UnitComponentFactory::BuildCannonComponent(2002), false, false, true);
    clock.Step(3);
    creature->ChangeSearchStateToActive();
    creature->FindGoal();  // every question answered "not able"
    EXPECT_EQ(creature->mover->asked.size(), 3u);
    EXPECT_EQ(creature->FindResult(), nearCarrier);
    EXPECT_EQ(creature->mover->Count("Reset"), 1u);
    EXPECT_NE(creature->FindResult(), nearPlain);

    for (AUnit* u : {farCarrier, nearCarrier}) u->Damage(100000, nullptr, nullptr);
    creature->Remember(nearPlain);
    creature->ClearGoalResult();
    creature->FindGoal();
    EXPECT_EQ(creature->FindResult(), nullptr);
    EXPECT_EQ(creature->GetFindState(), KV::FindState::Finished);
    EXPECT_FALSE(creature->AICore().IsRemember(nearPlain));
}

TEST_F(CreatureSearchTest, AnEmptySequenceGoesStraightToTheLastPass) {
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
    auto question = std::move(mover->questions.front());
    UnitFactory::Recycle(creature);
    EXPECT_EQ(creature->GetFindState(), KV::FindState::Break);
    question.callback(question.id, true, 1.f);
    EXPECT_EQ(creature->FindResult(), nullptr);
    EXPECT_EQ(creature->GetFindState(), KV::FindState::Break);
}

TEST_F(CreatureSearchTest, PacingStartsASearchPastTheThresholdOnTheFrameTheUniqueIdPicks) {
    PacingTarget();
    ScriptedCreature* other = Creature(100, Combater::Enemy, {6, 10});
    clock.Step(3);
    other->mover->holdAnswers = true;
    other->ChangeSearchStateToActive();  // the tower is past its search range
    // The walking pace (30) and the searching pace (10), twice each, so that the count
    // starts afresh after each search whatever frame of ten it ended on; a second
    // creature searches on the frames of its own id.
    for (ScriptedCreature* c : {creature, other}) {
        c->SearchPart().RestartPacing();
        for (int threshold : {10, 30, 10, 30}) {
            SCOPED_TRACE(threshold);
            const std::uint64_t expected = ExpectedFrame(c, threshold);
            EXPECT_EQ(PaceUntilASearch(c, threshold, false, 60), expected);
            EXPECT_EQ(c->GetFindState(), KV::FindState::Waiting);
            EndSearch(c);
        }
    }
}

TEST_F(CreatureSearchTest, PacingStartsNoSearchWhileOneWaitsOrForACreatureWithALiveTarget) {
    AUnit* tower = PacingTarget();
    ASSERT_NE(PaceUntilASearch(creature, 10, true, 30), 0u);
    ASSERT_EQ(creature->GetFindState(), KV::FindState::Waiting);
    EXPECT_EQ(PaceUntilASearch(creature, 10, true, 60), 0u) << "the held search is still waiting";
    EndSearch(creature);
    creature->SetTarget(tower);
    EXPECT_EQ(PaceUntilASearch(creature, 10, true, 60), 0u) << "a live target needs no search";
    EXPECT_NE(PaceUntilASearch(creature, 30, false, 60), 0u) << "the walking pace looks past a live target";
}

} // namespace

namespace {

// A search may finish frames before its result is used. A found unit that leaves the
// field in between (its pool takes it back, and may hand the same object out again as
// another unit or free it) is not the result any more: the creature takes no target
// from it and its plan aims at nothing.
TEST_F(CreatureSearchTest, AFoundUnitThatLeavesBeforeTheResultIsUsedIsNotTaken) {
    ScriptedCreature* warrior = Creature(100, Combater::Player, {5, 20});
    AUnit* far = Target(1, {5, 2}, Combater::Enemy);
    clock.Step(3);
    warrior->mover->answer = [](AUnit*) { return std::pair<bool, float>{true, 18.f}; };
    warrior->FindGoal();
    ASSERT_EQ(warrior->GetFindState(), KV::FindState::Finished);
    ASSERT_EQ(warrior->FindResult(), far);
    // Off the field as the battle manager takes it: out of the active units, back to its pool.
    manager.Remove(*far);
    UnitFactory::Recycle(far);
    EXPECT_EQ(warrior->FindResult(), nullptr);
    warrior->UseGoalResult();
    EXPECT_EQ(warrior->Target(), nullptr);
    EXPECT_EQ(warrior->AICore().Planner()->PlanTarget(), nullptr);
}

} // namespace
