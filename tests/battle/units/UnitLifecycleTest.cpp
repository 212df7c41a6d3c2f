/*
 * Follows units from build to recycling: entry into a fight, arming of timed triggers, changes of
 * state and target, hooking, level-up and the link to the scene. A build inside the battle flow
 * gives a view at once but leaves the buffs to a step on a later frame, so the tests move a manual
 * clock before looking at them. Targets keep back-references to the units that aim at them, which
 * have to be undone on release and recycling.
 */
#include <gtest/gtest.h>

#include "battle/units/base/AUnit.h"
#include "core/ecs/MonoMap.h"
#include "core/hub/qo_Timer.h"
#include "engine/physics/Colliders.h"
#include "engine/scene/GameObject.h"
#include "support/battle/UnitsTest.h"

namespace {

using namespace KV;
using namespace KV::doubles;
using testing_support::UnitsTest;

class UnitLifecycleTest : public UnitsTest {
protected:
    void SetUp() override {
        UnitsTest::SetUp();
        FixtureTables::Unit(1, UnitVO::FunctionTower).Buff = {70};
        FixtureTables::Buff(70);
        FixtureTables::Trigger(71, static_cast<int>(TriggerType::Unlimited), 0).FirstTime = 300;
        // Buff(70) has already put the entry there, so operator[] finds it instead of making a
        // blank one.
        Singleton<BuffVODictionary>::Dock().m_MapBuffVO[70].Trigger = {71};
    }
    // The raw pointer is good only while the list keeps the trigger, so the tests ask again after
    // moving the clock. Null means that no Unlimited trigger is filed.
    static const BuffTrigger* FirstTimeTrigger(AUnit& u) {
        const auto& list = u.BuffTriggers().Triggers(TriggerType::Unlimited);
        return list.empty() ? nullptr : list.front().get();
    }
};

TEST_F(UnitLifecycleTest, OutsideTheBattleFlowAUnitHasFullHitPointsButNoViewAndNoInitedStep) {
    AUnit* u = Build(1);
    ASSERT_NE(u, nullptr);
    clock.Step(3);
    EXPECT_EQ(u->GO(), nullptr);
    EXPECT_EQ(u->CurHP(), 200);
    // Record 1 lists buff 70, but the step that would add it does not run outside the battle flow,
    // even after three frames.
    EXPECT_TRUE(u->Buffs().empty());
    EXPECT_EQ(u->PivotPosition(), glm::vec3(AUnit::FarParking));
}

TEST_F(UnitLifecycleTest, MidFightEntryWaitsOneSecondInStateNoneThenArmsAndGoesIdle) {
    EnterBattleFlow();
    manager.fighting = true;
    AUnit* u = Build(1);
    ASSERT_NE(u, nullptr);
    EXPECT_NE(u->GO(), nullptr);
    clock.Step(2);
    ASSERT_EQ(u->Buffs().size(), 1u);
    EXPECT_EQ(u->State(), UnitState::None);
    ASSERT_NE(FirstTimeTrigger(*u), nullptr);
    // The countdown holds this large value until the trigger is armed, which keeps it from firing
    // during the wait.
    EXPECT_EQ(FirstTimeTrigger(*u)->CD, 100000000);
    clock.Advance(0.9f);
    EXPECT_EQ(u->State(), UnitState::None);
    // 0.9 s plus two frames stays under the one second, and another 0.15 s passes it. The bound
    // below is <= 300 because frames after the arming may already have counted.
    clock.Advance(0.15f);
    EXPECT_EQ(u->State(), UnitState::Idle);
    EXPECT_LE(FirstTimeTrigger(*u)->CD, 300);
}

TEST_F(UnitLifecycleTest, UnitsBuiltDuringDeploymentWaitForTheFightToArmThem) {
    EnterBattleFlow();
    AUnit* u = Build(1);
    clock.Advance(2.f);
    EXPECT_EQ(FirstTimeTrigger(*u)->CD, 100000000);
    manager.StartFight();
    // Arming happens within StartFight itself: the full FirstTime is there before another frame
    // runs.
    EXPECT_EQ(FirstTimeTrigger(*u)->CD, 300);
    clock.Step();
    EXPECT_LT(FirstTimeTrigger(*u)->CD, 300);
}

TEST_F(UnitLifecycleTest, DeliverUnitsBuiltDuringTheFightAreNotArmedByTheUnit) {
    FixtureTables::Unit(2, UnitVO::FunctionDeliver).Buff = {70};
    EnterBattleFlow();
    manager.fighting = true;
    AUnit* u = Build(2);
    u->SetState(UnitState::Moving);
    clock.Advance(1.5f);
    EXPECT_EQ(u->State(), UnitState::Moving);
    // A bound instead of equality leaves room for a countdown of some 1500 ms; an armed trigger
    // would have started from 300.
    EXPECT_GT(FirstTimeTrigger(*u)->CD, 99000000);
}

// One transition; listed tells whether the target must name the unit as an attacker once it has
// reached the state in to.
struct StateCase {
    UnitState from;
    UnitState to;
    bool withTarget;
    bool listed;
};

TEST_F(UnitLifecycleTest, SetStateKeepsTheTargetsAttackerList) {
    const StateCase cases[] = {
        {UnitState::Idle, UnitState::Attack, true, true},
        {UnitState::Attack, UnitState::Attack, true, true},
        {UnitState::Attack, UnitState::Idle, true, false},
        {UnitState::AttackTurning, UnitState::Moving, true, false},
        {UnitState::AttackTurning, UnitState::Attack, true, true},
        {UnitState::Idle, UnitState::Attack, false, false},
    };
    AUnit* target = Build(1, Combater::Enemy);
    for (const StateCase& c : cases) {
        AUnit* u = Build(1);
        if (c.withTarget) u->SetTarget(target);
        target->ClearAttackers();
        // Passing through Attack first puts the unit on the target's list, so the rows can check
        // that leaving removes it and that attacking again does not add it twice.
        if (c.from == UnitState::AttackTurning || c.from == UnitState::Attack) {
            u->SetState(UnitState::Attack);
            u->SetState(c.from);
        }
        u->SetState(c.to);
        EXPECT_EQ(target->HasAttacker(), c.listed)
            << static_cast<int>(c.from) << " -> " << static_cast<int>(c.to) << " target " << c.withTarget;
        EXPECT_LE(target->Attackers().size(), 1u);
        u->ReleaseTarget();
        UnitFactory::Recycle(u);
    }
}

// A watcher is a unit that has this one as its target, and it becomes an attacker as well by going
// into Attack. Setting the same target twice gives one watcher, and ReleaseTarget ends both
// relations.
TEST_F(UnitLifecycleTest, TargetsAndWatchers) {
    AUnit* a = Build(1);
    AUnit* b = Build(1, Combater::Enemy);
    a->SetTarget(nullptr);
    EXPECT_EQ(a->Target(), nullptr);
    a->ReleaseTarget();
    a->SetTarget(b);
    a->SetTarget(b);
    ASSERT_EQ(b->Watchers().size(), 1u);
    a->SetState(UnitState::Attack);
    EXPECT_TRUE(b->HasAttacker());
    a->ReleaseTarget();
    EXPECT_FALSE(b->HasAttacker());
    EXPECT_TRUE(b->Watchers().empty());
    EXPECT_EQ(a->Target(), nullptr);
}

TEST_F(UnitLifecycleTest, RecyclingReleasesEveryWatcherAndCancelsEveryTimer) {
    EnterBattleFlow();
    manager.fighting = true;
    // Taken before any build as the baseline, since calls started by the units and by the damage
    // must all be gone at the end.
    const std::size_t idle = qo_Timer::ActiveCount();
    AUnit* victim = Build(1, Combater::Enemy);
    AUnit* w1 = Build(1);
    AUnit* w2 = Build(1);
    w1->SetTarget(victim);
    w2->SetTarget(victim);
    clock.Step(2);
    victim->Damage(5, nullptr, nullptr);
    EXPECT_GT(qo_Timer::ActiveCount(), idle);
    UnitFactory::Recycle(w1);
    UnitFactory::Recycle(w2);
    manager.Remove(*victim);
    UnitFactory::Recycle(victim);
    // Cancelled calls leave the timer's list on its next passes.
    clock.Step(3);
    EXPECT_EQ(qo_Timer::ActiveCount(), idle);
    EXPECT_EQ(w1->Target(), nullptr);
    EXPECT_TRUE(victim->Watchers().empty());
    EXPECT_FALSE(victim->IsAlive());
    EXPECT_EQ(victim->GO(), nullptr);
    EXPECT_TRUE(victim->Buffs().empty());
    // Runs past the one-second entry delay, so a call that had survived would reach the recycled
    // units now.
    clock.Advance(1.5f);
}

TEST_F(UnitLifecycleTest, AnOnInitedStepPendingAtRecyclingNeverRuns) {
    EnterBattleFlow();
    AUnit* u = Build(1);
    // Recycled before the first frame, while the step that adds buff 70 is still waiting.
    UnitFactory::Recycle(u);
    clock.Step(3);
    EXPECT_TRUE(u->Buffs().empty());
}

TEST_F(UnitLifecycleTest, HookTakesTheUnitOffTheFieldAndUnHookPutsItBack) {
    EnterBattleFlow();
    AUnit* u = Build(1);
    u->SetState(UnitState::Attack);
    u->Hook();
    EXPECT_EQ(u->State(), UnitState::None);
    EXPECT_TRUE(u->IsHide());
    u->UnHook();
    // The state from before the hook is not restored: Attack comes back as Idle.
    EXPECT_EQ(u->State(), UnitState::Idle);
    EXPECT_FALSE(u->IsHide());
}

TEST_F(UnitLifecycleTest, LevelUpKeepsHitPointsAndModifiers) {
    FixtureTables::Unit(1, UnitVO::FunctionTower).NextLv = 3;
    FixtureTables::Unit(3, UnitVO::FunctionTower, 500).ATK = 40;
    AUnit* u = Build(1);
    u->SetAttribute(FixtureTables::Attribute(3, 5.f), true);
    u->Damage(0, nullptr, nullptr);
    u->LevelUP();
    EXPECT_EQ(u->VO().ID, 3);
    // The new maximum of 500 does not heal the unit, while the modifier carries over onto the new
    // base: 40 + 5 = 45.
    EXPECT_EQ(u->CurHP(), 200);
    EXPECT_EQ(u->CurAttr().HP(), 500);
    EXPECT_EQ(u->CurAttr().Atk(), 45);
}

} // namespace

namespace {

using namespace KV;
using namespace KV::doubles;

// Uses a tower without buffs, built inside the battle flow so that it has a body with colliders
// and fire points.
class UnitSceneTest : public testing_support::UnitsTest {
protected:
    void SetUp() override {
        UnitsTest::SetUp();
        FixtureTables::Unit(1, UnitVO::FunctionTower);
        EnterBattleFlow();
    }
};

TEST_F(UnitSceneTest, TheBodysCollidersLeadBackToTheUnitUntilItIsHandedBack) {
    AUnit* u = Build(1);
    ASSERT_NE(u->GO(), nullptr);
    // Fetched while the body exists, because GO() is null after recycling; the pointer then serves
    // as a key to show that the link is gone.
    auto* box = u->GO()->GetComponent<engine::BoxCollider>();
    ASSERT_NE(box, nullptr);
    MonoMap& links = Singleton<MonoMap>::Dock();
    EXPECT_EQ(dynamic_cast<ICombatUnit*>(links.LocateComponent<engine::BoxCollider>(box)), u);
    u->Hook();
    EXPECT_FALSE(box->enabled());
    u->UnHook();
    EXPECT_TRUE(box->enabled());
    u->OnUpdate();
    EXPECT_EQ(u->PivotPosition(), u->Position() + glm::vec3(0.f, 0.5f, 0.f));
    ASSERT_NE(u->HitPoint(), nullptr);
    ASSERT_NE(u->FireTF(0), nullptr);
    EXPECT_EQ(u->FireTF(1), nullptr);
    UnitFactory::Recycle(u);
    EXPECT_EQ(links.LocateComponent<engine::BoxCollider>(box), nullptr);
}

TEST_F(UnitSceneTest, AttackTriggerShotsFireTheirBulletWithAHitRecordOfTheShooter) {
    FixtureTables::Bullet(950).Type = 1;
    manager.fighting = true;
    AUnit* shooter = Build(1);
    AUnit* target = Build(1, Combater::Enemy, {5, 12});
    clock.Step(2);
    const std::size_t before = BulletFactory::ActiveCount();
    shooter->TriggerAttack(950, target, false);
    EXPECT_EQ(BulletFactory::ActiveCount(), before + 1);
    // Three calls that add no bullet: no target, no record for 951, and a target whose ViewHPValue
    // is 0. Passing true as the last argument lifts the third refusal.
    shooter->TriggerAttack(950, nullptr, false);
    shooter->TriggerAttack(951, target, false);
    target->ChangeAttr().ViewHPValue.SetProperty(0);
    shooter->TriggerAttack(950, target, false);
    EXPECT_EQ(BulletFactory::ActiveCount(), before + 1);
    shooter->TriggerAttack(950, target, true);
    EXPECT_EQ(BulletFactory::ActiveCount(), before + 2);
    auto hit = shooter->MakeHitRecord(target);
    EXPECT_EQ(hit->AttackerUniqueId, shooter->UniqueID());
    EXPECT_EQ(hit->TargetUniqueId, target->UniqueID());
    EXPECT_EQ(hit->Atk, 10);
    EXPECT_EQ(hit->HP, 200);
    // The target lies straight ahead along z, so the direction is a unit vector with no height in
    // it.
    EXPECT_NEAR(hit->ExecuteDir.z, 1.f, 1e-5f);
    EXPECT_EQ(hit->ExecuteDir.y, 0.f);
}

} // namespace
