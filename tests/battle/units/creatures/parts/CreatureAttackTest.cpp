#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "battle/combat/bullets/BulletFactory.h"
#include "battle/units/creatures/ACreature.h"
#include "battle/units/creatures/parts/CreatureAttack.h"
#include "support/battle/CreaturesTest.h"

namespace {

using namespace KV;
using namespace KV::doubles;
using testing_support::CreaturesTest;

// A player creature beside an enemy tower, attack clip 2 s, cooldown 1 s, interval 0.5 s,
// bullet born time 0.2 s.
class CreatureAttackTest : public CreaturesTest {
protected:
    void SetUp() override {
        CreaturesTest::SetUp();
        EnterBattleFlow();
        tower = Build(1, Combater::Enemy, {5, 7});
        tower->SetState(UnitState::Idle);
        creature = Creature(100, Combater::Player, {5, 8});
        clock.Step(3);
        creature->SetTarget(tower);
    }
    void Shots(std::int32_t count) {
        creature->ChangeAttr().AtkCount(count - 1);
        creature->CurAttr().RefreshValue();
    }

    // Runs an attack of `count` shots to its end, the fight not started (only the
    // attack's own timers run, at the clock's 60 frames a second); answers the seconds
    // after the start at which each shot left.
    std::vector<float> ShotTimes(std::int32_t count) {
        Shots(count);
        creature->Attack();
        std::vector<float> times;
        // Each shot moves the shot index on: to the next one, or to -1 after the last.
        std::int32_t shot = creature->ShootIdx();
        for (int frame = 1; frame <= 240 && shot != -1; ++frame) {
            clock.Step();
            if (creature->ShootIdx() == shot) continue;
            times.push_back(static_cast<float>(frame) * clock.Frame());
            shot = creature->ShootIdx();
        }
        return times;
    }

    AUnit* tower = nullptr;
    ScriptedCreature* creature = nullptr;
};

TEST_F(CreatureAttackTest, TheAttackIsFittedToAClipLongerThanTheCooldown) {
    struct Case {
        std::int32_t shots;
        float speed, interval, delay;
    };
    // One shot: s = max(0.5, 1) / 2; three: s = max(0.5, 0.5 x 2 / 3) / 2.
    for (const Case& c : {Case{1, 2.f, 0.25f, 0.25f}, Case{3, 4.f, 0.125f, 0.125f}}) {
        SCOPED_TRACE(c.shots);
        Shots(c.shots);
        creature->CD(0.f);
        creature->Attack();
        EXPECT_TRUE(creature->AttackLock);
        EXPECT_FLOAT_EQ(creature->CD(), 1.f);
        EXPECT_EQ(creature->AttackCount(), c.shots);
        EXPECT_FLOAT_EQ(creature->AttackAnimaSpeed(), c.speed);
        EXPECT_FLOAT_EQ(creature->FitInterval(), c.interval);
        EXPECT_FLOAT_EQ(creature->BulletDelay(), c.delay);
        // Each shot: its animation at the next tick, its bullet the delay later.
        ASSERT_TRUE(StepUntil([&] { return creature->ShootIdx() == -1; }, 120));
        EXPECT_FALSE(creature->AttackLock);
    }
}

TEST_F(CreatureAttackTest, AShortClipKeepsTheScaleAndNoShotsAtAllStillMeansOne) {
    AddCreatureTemplate("FixtureCreature", 0.5f);
    UnitFactory::Recycle(creature);
    creature = Creature(100, Combater::Player, {5, 8});
    clock.Step(3);
    creature->SetTarget(tower);
    Shots(0);  // a modifier that takes away the only shot
    creature->Attack();
    EXPECT_EQ(creature->AttackCount(), 1);
    EXPECT_FLOAT_EQ(creature->AttackAnimaSpeed(), 1.f);
    EXPECT_FLOAT_EQ(creature->BulletDelay(), 0.5f) << "max(interval, born time)";
    EXPECT_TRUE(std::isfinite(creature->FitInterval()));
    ASSERT_TRUE(StepUntil([&] { return creature->ShootIdx() == -1; }, 120));
}

TEST_F(CreatureAttackTest, ATargetThatChangesBetweenShotsIsAimedAtByTheNextShot) {
    AUnit* other = Build(1, Combater::Enemy, {6, 7});
    other->SetState(UnitState::Idle);
    Shots(3);
    creature->Attack();
    ASSERT_TRUE(StepUntil([&] { return creature->ShootIdx() == 2; }, 60));
    creature->AUnit::ReleaseTarget();
    creature->AUnit::SetTarget(other);
    ASSERT_TRUE(StepUntil([&] { return creature->ShootIdx() == -1; }, 120));
    EXPECT_FALSE(creature->AttackLock);
}

TEST_F(CreatureAttackTest, ATargetLostBetweenStepsEndsTheAttack) {
    Shots(3);
    creature->Attack();
    creature->AUnit::ReleaseTarget();
    clock.Step(3);
    EXPECT_EQ(creature->ShootIdx(), -1);
    EXPECT_FALSE(creature->AttackLock);
}

TEST_F(CreatureAttackTest, APausedFrameKeepsTheWalkBlendFinite) {
    StartFight();
    testing_support::ManualClock::TimeScale(0.f);
    clock.Step(3);
    testing_support::ManualClock::TimeScale(1.f);
    EXPECT_TRUE(std::isfinite(creature->LastSetSpeed()));
}

TEST_F(CreatureAttackTest, EachShotLeavesOneBulletDelayAfterTheTurnToTheTarget) {
    struct Case {
        std::int32_t shots;
        float delay;
    };
    // One shot: s = max(0.5, 1) / 2, the delay max(0.25, 0.2 x 0.5); three: s = 0.25,
    // the delay max(0.125, 0.2 x 0.25 / 3).
    for (const Case& c : {Case{1, 0.25f}, Case{3, 0.125f}}) {
        SCOPED_TRACE(c.shots);
        creature->CD(0.f);
        const std::vector<float> times = ShotTimes(c.shots);
        ASSERT_EQ(times.size(), static_cast<std::size_t>(c.shots));
        EXPECT_FLOAT_EQ(creature->BulletDelay(), c.delay);
        // The turn waits out fit - delay (0 here), the shot the delay after it; each
        // timer lands on a frame: each shot a delay and at most three frames after the
        // one before.
        float previous = 0.f;
        for (float t : times) {
            EXPECT_GE(t - previous, c.delay - 1e-4f);
            EXPECT_LE(t - previous, c.delay + 3.f * clock.Frame() + 1e-4f);
            previous = t;
        }
        EXPECT_FALSE(creature->AttackLock) << "the attack ends with its last shot";
    }
}

TEST_F(CreatureAttackTest, AStoppedCycleFiresNoMoreShots) {
    Shots(3);
    creature->Attack();
    ASSERT_TRUE(StepUntil([&] { return creature->ShootIdx() == 2; }, 60));
    creature->AttackPart().Stop();
    clock.Advance(1.f);
    EXPECT_EQ(creature->ShootIdx(), 1) << "back to the first shot, none fired";
}

} // namespace
