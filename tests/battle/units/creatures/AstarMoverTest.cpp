/*
 * Drives an AstarMover on a real path graph, frame by frame through the test clock, and checks the
 * answers it gives to the creature code. The fixture writes unit records, builds a creature from
 * one of them and wraps a mover around it; the test then asks for a move, a role switch or a path
 * length and steps the clock until the result is due. Path searches and role switches finish in
 * later frames, so the number of steps between a call and its check is part of what is tested.
 * Movers, creatures and the path map depend on one another, which fixes the order of tear-down.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <optional>
#include <tuple>
#include <vector>

#include "battle/units/creatures/AstarMover.h"
#include "core/helpers/Utils.h"
#include "engine/core/Time.h"
#include "support/battle/FieldPaths.h"
#include "support/battle/UnitsTest.h"
#include "tests/battle/units/creatures/WalkingCreature.h"

namespace {

using namespace KV;
using namespace KV::doubles;
using testing_support::FieldPaths;
using testing_support::UnitsTest;

// The names do not follow the records closely: FlyerId is the unit whose seeker may use water,
// while the creature that flies in these tests is built from WalkerId with its fly flag set.
// BareId names an appearance with no template here, so it ends up without a game object.
constexpr std::int32_t WalkerId = 40, FlyerId = 41, FixedId = 42, TargetId = 43, BareId = 44;

using Answer = std::tuple<std::uint64_t, bool, float>;

// Creatures with their grid movers on the path graph of the 14 x 24 field, in the
// battle flow, at 60 fixed frames a second.
class AstarMoverTest : public UnitsTest {
protected:
    // The records, the kind factory and the path map are in place before the battle flow is
    // entered and before a test builds its first unit. The Warrior kind has to be registered here,
    // because Creature() casts the built unit to WalkingCreature.
    void SetUp() override {
        UnitsTest::SetUp();
        UnitFactory::RegisterKind(UnitKind::Warrior, std::make_unique<FixtureKindFactory<WalkingCreature>>());
        AddWalkerTemplate("Walker");
        AddWalkerTemplate("Swimmer", 1u | AstarMover::WaterGraphMask);
        // The three records share these values first; the lines after the loop then change one
        // field each. Moved above the loop, those changes would be overwritten. The mass of 3 is
        // the value the role test expects back on the body when the creature becomes an agent
        // again.
        for (std::int32_t id : {WalkerId, FlyerId, FixedId}) {
            UnitVO& vo = FixtureTables::Unit(id, UnitVO::FunctionWarrior);
            vo.Appearance = "Walker";
            vo.Mobility = 130;
            vo.Mass = 3.f;
        }
        FixtureTables::Unit(FlyerId, UnitVO::FunctionWarrior).Appearance = "Swimmer";
        FixtureTables::Unit(FixedId, UnitVO::FunctionWarrior).Mobility = 0;
        FixtureTables::Unit(TargetId, UnitVO::FunctionTower);
        FixtureTables::Unit(BareId, UnitVO::FunctionWarrior).Appearance = "None";
        paths = std::make_unique<FieldPaths>(manager.origin);
        // The manager gets a plain pointer while the fixture keeps the ownership, so TearDown has
        // to clear it before it destroys the paths.
        manager.effectMap = paths->map.get();
        EnterBattleFlow();
    }
    void TearDown() override {
        // Movers go first, while the creatures they were built on and the path map still exist.
        // The base tear-down comes last.
        movers.clear();
        manager.effectMap = nullptr;
        paths.reset();
        UnitsTest::TearDown();
    }

    WalkingCreature& Creature(std::int32_t id = WalkerId, glm::ivec2 cell = {2, 2}) {
        auto* creature = dynamic_cast<WalkingCreature*>(Build(id, Combater::Player, cell));
        EXPECT_NE(creature, nullptr);
        return *creature;
    }
    // A tower there; one frame lets its cached positions follow its transform.
    AUnit& Tower(glm::ivec2 cell) {
        AUnit* tower = Build(TargetId, Combater::Enemy, cell);
        EXPECT_NE(tower, nullptr);
        clock.Step();
        return *tower;
    }
    AstarMover& MoverOf(WalkingCreature& creature) {
        // Each mover lives in its own heap object owned by the vector, so a reference handed out
        // earlier stays valid when a later call makes the vector grow.
        movers.push_back(std::make_unique<AstarMover>(creature));
        return *movers.back();
    }
    // Frames until the mover's path is set (at most one second).
    void UntilStarted(AstarMover& mover) {
        for (int i = 0; i < 60 && !mover.IsStarted(); ++i) clock.Step();
        ASSERT_TRUE(mover.IsStarted());
    }
    // The timer service's next visit of an event scheduled now (the frame after next
    // when the timer's list was empty).
    void NextTick() { clock.Step(2); }
    // Seconds of frames until the mover reports blocked, or none within `limit`.
    std::optional<float> SecondsUntilBlocked(AstarMover& mover, float limit) {
        const float start = engine::Time::time();
        // The frame runs before the check, so a mover that is already blocked on entry gives the
        // time of one frame, about 0.017 s, and not zero. An empty result means that the whole
        // limit passed without a block.
        while (engine::Time::time() - start < limit) {
            clock.Step();
            if (mover.IsBlocked()) return engine::Time::time() - start;
        }
        return std::nullopt;
    }

    std::unique_ptr<FieldPaths> paths;
    std::vector<std::unique_ptr<AstarMover>> movers;
};

TEST_F(AstarMoverTest, ConstructionTakesTheAgentOfTheCreatureAndHoldsIt) {
    WalkingCreature& walker = Creature();
    AstarMover& mover = MoverOf(walker);
    auto* agent = walker.GO()->GetComponentInChildren<engine::PathAgentComponent>();
    ASSERT_NE(agent, nullptr);
    EXPECT_TRUE(mover.IsEnable());
    EXPECT_FALSE(mover.CanMove());
    EXPECT_TRUE(walker.GO()->GetComponentInChildren<engine::CapsuleCollider>(true)->enabled());
    EXPECT_FALSE(walker.AUnit::CanWalkInWater);
    EXPECT_FALSE(mover.IsStarted() || mover.IsStopped() || mover.IsBlocked() || mover.HasPath());
    EXPECT_TRUE(mover.IsStatic());
    // Utils::max stands for "no end known". The same value comes back while a search is running,
    // so a caller has to compare against it before using the position as a place.
    EXPECT_EQ(mover.EndPathPosition(), Utils::max);
    // The speed has to reach the path agent as well as the mover's own getter, since the agent's
    // maxSpeed is what limits the walk.
    mover.SetMoveSpeed(1.3f);
    EXPECT_FLOAT_EQ(mover.MoveSpeed(), 1.3f);
    EXPECT_FLOAT_EQ(agent->agent().maxSpeed, 1.3f);
    mover.SetPathPriority(3);
    EXPECT_EQ(mover.PathPriority(), 3);

    // Water: a seeker that may use the fourth graph, or flying.
    WalkingCreature& swimmer = Creature(FlyerId, {4, 2});
    MoverOf(swimmer);
    EXPECT_TRUE(swimmer.AUnit::CanWalkInWater);
    WalkingCreature& flyer = Creature(WalkerId, {6, 2});
    // The flag is set before the mover is built, and the result is read right after construction
    // with no frame in between.
    flyer.fly = true;
    MoverOf(flyer);
    EXPECT_TRUE(flyer.AUnit::CanWalkInWater);
}

TEST_F(AstarMoverTest, AMoverWithoutAgentAnswersItsSentinels) {
    WalkingCreature& bare = Creature(BareId);
    ASSERT_EQ(bare.GO(), nullptr);
    AstarMover& mover = MoverOf(bare);
    EXPECT_FALSE(mover.IsEnable());
    EXPECT_FALSE(mover.HasPath() || mover.CanMove());
    EXPECT_TRUE(mover.IsStatic());
    // The sentinels are huge values and not zeros: code that compares speeds would take a mover
    // without agent for an extremely fast one unless it tests IsEnable first.
    EXPECT_EQ(mover.MoveSpeed(), Utils::maxfloat);
    EXPECT_EQ(mover.AngularSpeed(), Utils::maxfloat);
    EXPECT_EQ(mover.MoveVelocity(), Utils::maxfloat);
    EXPECT_EQ(mover.MoveVectorVelocity(), Utils::max);
    // A move request without an agent changes nothing: the mover is neither started nor stopped
    // afterwards.
    mover.MoveToTarget({3.f, 0.f, 3.f});
    EXPECT_FALSE(mover.IsStarted() || mover.IsStopped());

    // Without an agent the two switches differ. Turning to agent calls back inside the call, while
    // turning to obstacle drops its callback, so a caller must not wait for that one. The two
    // frames are the time in which a scheduled callback would have come.
    int toObstacle = 0, toAgent = 0;
    mover.TurnToObstacle([&] { ++toObstacle; });
    mover.TurnToAgent([&] { ++toAgent; });
    EXPECT_EQ(toAgent, 1);  // at once
    clock.Step(2);
    EXPECT_EQ(toObstacle, 0);
    EXPECT_EQ(toAgent, 1);

    AUnit& target = Tower({5, 5});
    std::vector<Answer> answers;
    mover.CalculatePathLength(&bare, &target, [&](std::uint64_t id, bool able, float length) {
        answers.emplace_back(id, able, length);
    });
    // The refusal is given inside the call, with no frame run, and still carries the target's id
    // so that the asker can match it to its question.
    EXPECT_EQ(answers, (std::vector<Answer>{{target.UniqueID(), false, Utils::maxfloat}}));
}

TEST_F(AstarMoverTest, AWalkingCreatureIsNeverBlockedAndOneHeldStillIsAfterFourRecords) {
    WalkingCreature& walker = Creature(WalkerId, {1, 1});
    AstarMover& mover = MoverOf(walker);
    // From cell (1, 1) this is 11 units across and 21 rows of 1.5, or 31.5 units, in depth: over
    // 33 units in a straight line. At 1.3 a second that takes more than 25 s, so none of the timed
    // walks below can end by arriving and be mistaken for standing still.
    const glm::vec3 far = manager.CellCentre(12, 22);
    mover.MoveToTarget(far);
    EXPECT_EQ(mover.EndPathPosition(), Utils::max);  // while searching
    UntilStarted(mover);
    EXPECT_TRUE(mover.CanMove());
    EXPECT_TRUE(mover.HasPath());
    EXPECT_NEAR(glm::distance(mover.EndPathPosition(), far), 0.f, 1e-3f);
    EXPECT_FALSE(SecondsUntilBlocked(mover, 4.f).has_value());
    EXPECT_FALSE(mover.IsStatic());
    // The velocity is a sum of two axis parts, so it depends on the heading: 1.3 along an axis and
    // 1.3 * 1.414, about 1.84, on the diagonal. The bounds leave room for both.
    EXPECT_GE(mover.MoveVelocity(), 1.3f - 1e-3f);  // |x| + |z| of a 1.3 speed
    EXPECT_LE(mover.MoveVelocity(), 1.3f * std::sqrt(2.f) + 1e-3f);
    EXPECT_EQ(mover.MoveDisRecords().size(), AstarMover::RecordCount);
    for (float record : mover.MoveDisRecords()) EXPECT_GT(record, 0.4f);

    // A slowed creature still walks.
    mover.SetMoveSpeed(0.5f);
    EXPECT_FALSE(SecondsUntilBlocked(mover, 2.f).has_value());

    // Held in place: blocked once four records of standing still are complete, a little
    // more than 1.2 s after the last step.
    mover.SetMoveSpeed(1.3f);
    mover.MoveToTarget(far);
    UntilStarted(mover);
    // The hold comes after the path is set, so the mover counts as started while its creature
    // makes no progress. Held earlier, the wait for the path would mix into the measured time.
    mover.CanMove(false);
    const std::optional<float> after = SecondsUntilBlocked(mover, 3.f);
    ASSERT_TRUE(after.has_value());
    EXPECT_GT(*after, 1.2f);
    EXPECT_LT(*after, 1.5f);
    clock.Advance(0.5f);
    EXPECT_TRUE(mover.IsBlocked());  // it stays

    // A new move clears it and starts again from a fresh baseline.
    mover.MoveToTarget(far);
    EXPECT_FALSE(mover.IsBlocked() || mover.IsStarted());
    EXPECT_TRUE(mover.MoveDisRecords().empty());
    EXPECT_EQ(mover.EndPathPosition(), Utils::max);
    UntilStarted(mover);
    EXPECT_FALSE(SecondsUntilBlocked(mover, 2.f).has_value());

    // The two seconds that follow are longer than the 1.5 s within which a held creature was
    // reported blocked above, so a stuck test still running would show itself.
    mover.StopClear();
    EXPECT_TRUE(mover.IsStopped());
    EXPECT_FALSE(mover.IsStarted() || mover.IsBlocked() || mover.CanMove());
    EXPECT_TRUE(mover.MoveDisRecords().empty());
    clock.Advance(2.f);  // the stuck test is over
    EXPECT_FALSE(mover.IsBlocked());
    EXPECT_TRUE(mover.MoveDisRecords().empty());
}

TEST_F(AstarMoverTest, ArrivalSetsACreatureWithoutLiveTargetIdle) {
    WalkingCreature& walker = Creature(WalkerId, {2, 2});
    WalkingCreature& chaser = Creature(WalkerId, {6, 2});
    AUnit& target = Tower({6, 10});
    // Both creatures walk the same distance under the same state; the live target is the one
    // difference between them that decides the state after arrival.
    chaser.SetTarget(&target);
    AstarMover& mover = MoverOf(walker);
    AstarMover& chaserMover = MoverOf(chaser);
    walker.SetState(UnitState::Moving);
    chaser.SetState(UnitState::Moving);
    mover.MoveToTarget(manager.CellCentre(2, 4));
    chaserMover.MoveToTarget(manager.CellCentre(6, 4));
    // The walk takes 3 / 1.3, about 2.3 s, which leaves some 0.7 s for the path search and the
    // arrival itself.
    clock.Advance(3.f);  // 3 units at 1.3 a second
    EXPECT_EQ(walker.State(), UnitState::Idle);
    EXPECT_EQ(chaser.State(), UnitState::Moving);
}

TEST_F(AstarMoverTest, TheObstacleRoleBlocksTheGraphAndEachSwitchCompletesAtTheNextTick) {
    WalkingCreature& walker = Creature(WalkerId, {3, 3});
    AstarMover& mover = MoverOf(walker);
    auto* agent = walker.GO()->GetComponentInChildren<engine::PathAgentComponent>();
    auto* body = walker.GO()->GetComponentInChildren<engine::Rigidbody>();
    const glm::vec3 at = walker.TF()->position();

    // Each callback adds its own power of ten, so the sum tells which of them ran. The 1011 below
    // is 1 + 10 + 1000: the switch worth 100 was replaced once and cancelled once, and neither
    // left a trace.
    int done = 0;
    // Movement is switched on first so that the false read after the switch is the work of
    // TurnToObstacle and not the state the mover was built with.
    mover.CanMove(true);
    mover.TurnToObstacle([&] { ++done; });
    EXPECT_EQ(done, 0);
    // The agent, the movement flag and the mass change inside the call; the callback alone waits
    // for the tick. Code that needs the finished switch has to act in the callback.
    EXPECT_FALSE(agent->enabled());
    EXPECT_FALSE(mover.CanMove());
    EXPECT_FLOAT_EQ(body->mass, AstarMover::ObstacleMass);
    NextTick();
    EXPECT_EQ(done, 1);
    paths->map->UpdateAbs();
    paths->map->UpdateAbs();
    EXPECT_EQ(paths->map->ObstacleCount(), 1u);
    // The count shows that the map holds the obstacle, and this shows that the graph under the
    // creature is really closed. The position was taken before the switch.
    EXPECT_TRUE(paths->Blocked(at));

    mover.TurnToAgent([&] { done += 10; });
    EXPECT_EQ(done, 1);
    EXPECT_TRUE(agent->enabled());
    EXPECT_FLOAT_EQ(body->mass, 3.f);  // the record's
    NextTick();
    EXPECT_EQ(done, 11);
    paths->map->UpdateAbs();
    paths->map->UpdateAbs();
    EXPECT_EQ(paths->map->ObstacleCount(), 0u);
    EXPECT_FALSE(paths->Blocked(at));

    // A later switch replaces a pending one; release cancels it and leaves the agent role.
    mover.TurnToObstacle([&] { done += 100; });
    mover.TurnToAgent([&] { done += 1000; });
    NextTick();
    EXPECT_EQ(done, 1011);
    mover.TurnToObstacle([&] { done += 100; });
    // Release comes while the obstacle callback is pending. After it the callback must stay silent
    // and the map must hold no obstacle, or a creature that is gone would go on blocking the
    // field.
    mover.Release();
    clock.Step(2);
    EXPECT_EQ(done, 1011);
    EXPECT_FALSE(mover.IsEnable());
    paths->map->UpdateAbs();
    EXPECT_EQ(paths->map->ObstacleCount(), 0u);
}

TEST_F(AstarMoverTest, TheReachQuestionIsAnsweredWithThePathLengthInALaterFrame) {
    WalkingCreature& walker = Creature(WalkerId, {2, 2});
    AstarMover& mover = MoverOf(walker);
    AUnit& tower = Tower({9, 14});
    std::vector<Answer> answers;
    auto record = [&](std::uint64_t id, bool able, float length) { answers.emplace_back(id, able, length); };

    mover.CalculatePathLength(&walker, &tower, record);
    EXPECT_TRUE(answers.empty());
    clock.Step();
    ASSERT_EQ(answers.size(), 1u);
    // The binding is a copy, so it stays valid when later answers make the vector grow.
    const auto [id, able, length] = answers[0];
    EXPECT_EQ(id, tower.UniqueID());
    EXPECT_TRUE(able);
    const glm::vec3 from = walker.TF()->position();
    // The path is aimed at the ground below the tower's pivot, so the goal takes x and z from the
    // pivot and its height from the mover's constant.
    const glm::vec3 goal(tower.PivotPosition().x, AstarMover::GroundGoalHeight, tower.PivotPosition().z);
    // No path is shorter than the straight distance in the same measure, apart from rounding. The
    // upper bound grants the grid path a detour of one fifth.
    EXPECT_GE(length, VectorExtension::NormalDistance(from, goal) - 1e-3f);
    EXPECT_LT(length, VectorExtension::NormalDistance(from, goal) * 1.2f);

    // Out of reach from the path's end: not able.
    walker.reach = -1.f;
    mover.CalculatePathLength(&walker, &tower, record);
    clock.Step();
    ASSERT_EQ(answers.size(), 2u);
    EXPECT_EQ(answers[1], (Answer{tower.UniqueID(), false, Utils::maxfloat}));

    // A creature that cannot move: at once.
    WalkingCreature& fixed = Creature(FixedId, {4, 2});
    AstarMover& fixedMover = MoverOf(fixed);
    fixedMover.CalculatePathLength(&fixed, &tower, record);
    // No frame has run since the question, so the third answer must have been given inside the
    // call. The second one needed a step, because there a path was searched first.
    ASSERT_EQ(answers.size(), 3u);
    EXPECT_EQ(answers[2], (Answer{tower.UniqueID(), false, Utils::maxfloat}));
}

TEST_F(AstarMoverTest, AnAnswerArrivingAfterABreakOrAReleaseIsDropped) {
    WalkingCreature& walker = Creature(WalkerId, {2, 2});
    AstarMover& mover = MoverOf(walker);
    AUnit& tower = Tower({9, 14});
    int answers = 0;
    auto count = [&](std::uint64_t, bool, float) { ++answers; };

    // The creature is handed back before the answer comes.
    mover.CalculatePathLength(&walker, &tower, count);
    // The break begins after the question was put, so it has to be looked at when the answer
    // arrives. The count of reach tests stays 0: the creature is not even asked whether it reaches
    // the target.
    walker.searchBreak = true;
    clock.Step(2);
    EXPECT_EQ(answers, 0);
    EXPECT_EQ(walker.reachTests, 0);
    // Asked during the break: no answer at all.
    mover.CalculatePathLength(&walker, &tower, count);
    clock.Step(2);
    EXPECT_EQ(answers, 0);

    // Released while the question runs.
    walker.searchBreak = false;
    mover.CalculatePathLength(&walker, &tower, count);
    mover.Release();
    clock.Step(2);
    EXPECT_EQ(answers, 0);
}

TEST_F(AstarMoverTest, PathLengthsAddTheGroundDistancesAndTheStepToTheTarget) {
    const glm::vec3 target(4.f, 0.f, 3.f);
    // The length is the sum of the legs between points plus a last leg from the final point to the
    // target, with z differences multiplied by DepthScale. For the points (0, 0, 0) and (3, 5, 0)
    // the leg is 3, the rise of 5 does not count, and the step to (4, 0, 3) adds 1 across and 3
    // scaled in depth. In the last case the path ends on the target and the step adds 0.
    const struct {
        std::vector<glm::vec3> points;
        float length;
    } cases[] = {
        {{}, 0.f},
        {{{1.f, 0.f, 0.f}}, 0.f},  // one point: 0 even when the target is far
        {{{0.f, 0.f, 0.f}, {3.f, 5.f, 0.f}}, 3.f + std::hypot(1.f, 3.f * VectorExtension::DepthScale)},  // height ignored
        {{{0.f, 0.f, 0.f}, {0.f, 0.f, 3.f}, {4.f, 0.f, 3.f}}, 3.f * VectorExtension::DepthScale + 4.f},
    };
    for (const auto& c : cases) EXPECT_NEAR(AstarMover::PathLength(c.points, target), c.length, 1e-4f);
}

TEST_F(AstarMoverTest, ResetSeatsTheCreatureAtItsStandingHeight) {
    WalkingCreature& walker = Creature(WalkerId, {2, 2});
    AstarMover& mover = MoverOf(walker);
    const glm::vec3 at = walker.TF()->position();
    mover.Reset();
    EXPECT_EQ(walker.TF()->position(), glm::vec3(at.x, AstarMover::GroundStandHeight, at.z));
    // The same mover is reset again after the flag changes, so the height follows the creature's
    // state at the time of the call. The exact comparison also demands that x and z stay
    // untouched.
    walker.fly = true;
    mover.Reset();
    EXPECT_EQ(walker.TF()->position(), glm::vec3(at.x, AstarMover::FlyStandHeight, at.z));
}

} // namespace
