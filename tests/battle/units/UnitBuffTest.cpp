/*
 * Checks how buffs on a unit stack, coexist, get refused and drive triggers. UnitBuffTest supplies
 * a tower record and a Dead trigger, and its tests write further records into the fixture tables
 * before they make the unit or buff that uses them. UnlimitedTriggerTest extends it with a timed
 * trigger and steps a manual clock to see on which frames shots appear.
 */
#include <gtest/gtest.h>

#include "battle/units/base/AUnit.h"
#include "support/battle/UnitsTest.h"

namespace {

using namespace KV;
using namespace KV::doubles;
using testing_support::UnitsTest;

class UnitBuffTest : public UnitsTest {
protected:
    void SetUp() override {
        UnitsTest::SetUp();
        FixtureTables::Unit(1, UnitVO::FunctionTower);
        FixtureTables::Trigger(60, static_cast<int>(TriggerType::Dead), 900);
    }
    static int Count(const AUnit& u, std::int32_t buff) {
        int n = 0;
        for (const ABuff* b : u.Buffs()) n += b->VO().ID == buff;
        return n;
    }
    static std::size_t Triggers(AUnit& u, TriggerType t) { return u.BuffTriggers().Triggers(t).size(); }
};

TEST_F(UnitBuffTest, StackAndCoexistence) {
    struct Case {
        std::int32_t coexist;
        std::int32_t maxStack;
        int adds;
        int buffs;
        std::int32_t stack;
        std::size_t triggers;
    };
    // The first row reaches stack 3 on the third add, so the fourth changes neither the stack nor
    // the number of triggers. With CoexistNum above 0 the stack stays at 1 and the triggers grow
    // with every add: 2 + 1 = 3 in the third row.
    const Case cases[] = {
        {0, 3, 4, 1, 3, 1},  // stacks to its limit, triggers not duplicated
        {0, 1, 2, 1, 1, 1},  // refreshes only
        {2, 0, 3, 2, 1, 3},  // two instances; the third add files the triggers without owner
        {1, 0, 1, 1, 1, 1},
    };
    std::int32_t id = 50;
    for (const Case& c : cases) {
        BuffVO& vo = FixtureTables::Buff(++id, 1);
        vo.CoexistNum = c.coexist;
        vo.MaxStack = c.maxStack;
        vo.Value.AttributeID = 3;
        vo.Value.Value = 1.f;
        vo.Trigger = {60};
        AUnit* u = Build(1);
        for (int i = 0; i < c.adds; ++i) u->AddBuff(id, nullptr);
        EXPECT_EQ(Count(*u, id), c.buffs) << "case " << id;
        EXPECT_EQ(u->Buffs().front()->BuffStack, c.stack) << "case " << id;
        EXPECT_EQ(Triggers(*u, TriggerType::Dead), c.triggers) << "case " << id;
        UnitFactory::Recycle(u);
    }
}

TEST_F(UnitBuffTest, TriggersWithoutOwnerSurviveTheRemovalOfTheirBuffs) {
    BuffVO& vo = FixtureTables::Buff(52);
    vo.CoexistNum = 1;
    vo.Trigger = {60};
    AUnit* u = Build(1);
    u->AddBuff(52, nullptr);
    // CoexistNum 1 leaves no room for a second instance, so this add files only its trigger: one
    // entry with an owner, one without.
    u->AddBuff(52, nullptr);
    ASSERT_EQ(Triggers(*u, TriggerType::Dead), 2u);
    u->RemoveBuff(52);
    // No instance is left for this second removal, and the trigger without owner does not go with
    // it, which leaves 2 - 1 = 1.
    u->RemoveBuff(52);
    u->OnUpdate();
    EXPECT_TRUE(u->Buffs().empty());
    EXPECT_EQ(Triggers(*u, TriggerType::Dead), 1u);
}

// One instance keeps the highest attack offered so far: a null attacker counts as 0, the unit with
// ATK 30 lifts the value to 30, and the weaker unit 1 leaves it there.
TEST_F(UnitBuffTest, StrongestValueBuffsTakeTheAttackersAttackAndTreatNoAttackerAsZero) {
    BuffVO& vo = FixtureTables::Buff(53, 1);
    vo.MaxStack = -1;
    vo.Value.AttributeID = 21;
    vo.Value.Value = 0.f;
    AUnit* u = Build(1);
    u->AddBuff(53, nullptr);
    ASSERT_EQ(u->Buffs().size(), 1u);
    u->AddBuff(53, nullptr);
    EXPECT_FLOAT_EQ(u->Buffs().front()->CompObj.Value, 0.f);
    FixtureTables::Unit(2, UnitVO::FunctionTower).ATK = 30;
    AUnit* strong = Build(2);
    u->AddBuff(53, strong);
    EXPECT_FLOAT_EQ(u->Buffs().front()->CompObj.Value, 30.f);
    u->AddBuff(53, Build(1));
    EXPECT_FLOAT_EQ(u->Buffs().front()->CompObj.Value, 30.f);
    EXPECT_EQ(u->Buffs().size(), 1u);
}

TEST_F(UnitBuffTest, BuffsOfAnotherTagOrWithoutRecordAreIgnored) {
    FixtureTables::Buff(54).Tag = 5;
    AUnit* u = Build(1);
    u->AddBuff(54, nullptr);
    u->AddBuff(999, nullptr);
    EXPECT_TRUE(u->Buffs().empty());
}

class UnlimitedTriggerTest : public UnitBuffTest {
protected:
    void SetUp() override {
        UnitBuffTest::SetUp();
        BuffTriggerVO& t = FixtureTables::Trigger(61, static_cast<int>(TriggerType::Unlimited), 910);
        t.FirstTime = 500;
        t.Cooldown = 2000;
        FixtureTables::Buff(55).Trigger = {61};
        FixtureTables::Unit(1, UnitVO::FunctionTower).Buff = {55};
        // The battle flow has to be entered before the build, since a unit built outside it does
        // not get the buffs of its record; the two frames then let the deferred step add buff 55.
        EnterBattleFlow();
        unit = static_cast<FixtureTower*>(Build(1));
        clock.Step(2);
    }
    // Frame numbers (from the start of the fight) at which the trigger fired.
    std::vector<int> Fire(int frames) {
        std::vector<int> at;
        for (int i = 1; i <= frames; ++i) {
            const std::size_t before = unit->shots.size();
            clock.Step();
            if (unit->shots.size() > before) at.push_back(i);
        }
        return at;
    }
    FixtureTower* unit = nullptr;
};

TEST_F(UnlimitedTriggerTest, FirstFiresAfterItsFirstTimeThenEveryCooldown) {
    EXPECT_TRUE(Fire(120).empty()) << "not armed during deployment";
    manager.StartFight();
    const std::vector<int> at = Fire(5 * 60);
    // The shots fall on frames 32, 157 and 282; the next would come on 407, beyond the 300 frames
    // run here.
    ASSERT_EQ(at.size(), 3u);
    // Frames count 16 whole ms: 500 ms are reached on the 32nd frame, 2000 ms every 125 frames.
    EXPECT_EQ(at[0], 32);
    EXPECT_EQ(at[1] - at[0], 125);
    EXPECT_EQ(at[2] - at[1], 125);
}

TEST_F(UnlimitedTriggerTest, APausedGameDoesNotCountDown) {
    manager.StartFight();
    testing_support::ManualClock::TimeScale(0.f);
    EXPECT_TRUE(Fire(120).empty());
    testing_support::ManualClock::TimeScale(1.f);
    // 40 frames count 640 ms, enough for the first shot on frame 32 and far short of the second.
    EXPECT_EQ(Fire(40).size(), 1u);
}

TEST_F(UnlimitedTriggerTest, ABulletTagFiringHoldsBackTheTimeTriggers) {
    BuffTriggerVO& tag = FixtureTables::Trigger(62, static_cast<int>(TriggerType::BulletTag), 911);
    tag.ActivateValue = {7};
    FixtureTables::Buff(56).Trigger = {62};
    manager.StartFight();
    unit->AddBuff(56, nullptr);
    BuffTrigger& time = *unit->BuffTriggers().Triggers(TriggerType::Unlimited).front();
    time.VO.AttackTime = 1000;
    // 18 frames of 16 ms take 288 off the 500, which leaves about 212.
    Fire(18);
    EXPECT_GT(time.CD, 200);
    EXPECT_LT(time.CD, 300);
    // Value 7 is in ActivateValue, so trigger 62 fires and the timed trigger's countdown is raised
    // to its AttackTime of 1000.
    unit->TriggerAttack(TriggerType::BulletTag, unit, false, 7);
    EXPECT_EQ(time.CD, 1000);
    unit->TriggerAttack(TriggerType::BulletTag, unit, false, 8);
    EXPECT_EQ(unit->shots.back().first, 911);
}

// MaxTime 3 caps the shots, so the fourth and fifth hit add none, yet the trigger keeps its place
// in the list.
TEST_F(UnitBuffTest, ExhaustedTriggersStayRegistered) {
    FixtureTables::Trigger(63, static_cast<int>(TriggerType::BeDamage), 920).MaxTime = 3;
    FixtureTables::Buff(57).Trigger = {63};
    auto* u = static_cast<FixtureTower*>(Build(1));
    u->AddBuff(57, nullptr);
    manager.fighting = true;
    for (int i = 0; i < 5; ++i) u->Damage(1, nullptr, nullptr);
    EXPECT_EQ(u->shots.size(), 3u);
    EXPECT_EQ(Triggers(*u, TriggerType::BeDamage), 1u);
}

} // namespace
