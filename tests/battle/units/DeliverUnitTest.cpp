/*
 * Checks the deliverer units: which class the factory builds, how damage is counted, how delivery
 * cycles fire, where shots start and aim, and what save strings restore. Damage and save tests use
 * units built by the factory. Firing tests use recording subclasses, which run the real delivery
 * cycle but store each shot at the point of launch. Those recorders are created directly in the
 * unit hub, so the fixture must release them itself.
 */
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "battle/units/base/AUnitComponent.h"
#include "battle/units/camps/ADeliverUnit.h"
#include "battle/units/CampsTest.h"
#include "contracts/UnitInterActiveObject.h"
#include "core/ecs/Hub.h"
#include "engine/scene/Transform.h"

namespace {

using namespace KV;
using namespace KV::doubles;
using testing_support::CampsTest;

constexpr std::int32_t StaticId = 6000;
constexpr std::int32_t ParabolaId = 6001;

// A deliverer that keeps its shots instead of building bullets.
template <typename Base>
class RecordingDeliverer : public Base {
public:
    KV_FRAMEWORK_PARENT(RecordingDeliverer, Base)
    struct Shot {
        std::int32_t number;
        glm::vec3 dir;
        std::vector<std::int32_t> skills;
    };
    std::vector<Shot> shots;

protected:
    // The hit object is owned by this call and is gone when it returns, so the values the tests
    // need are copied out. No bullet is built, and the shots can be read after the cycle.
    void Launch(std::unique_ptr<UnitInterActiveObject> hit, std::int32_t shot) override {
        shots.push_back({shot, hit->ExecuteDir, hit->AddSkills});
    }
};
using StaticRecorder = RecordingDeliverer<StaticTargetDeliverUnit>;
using ParabolaRecorder = RecordingDeliverer<ParabolaTargetDeliverUnit>;

class DeliverUnitTest : public CampsTest {
protected:
    void SetUp() override {
        CampsTest::SetUp();
        FixtureTables::Unit(StaticId, UnitVO::FunctionDeliver, 1);
        FixtureTables::Unit(ParabolaId, UnitVO::FunctionDeliver, 1).Subclass = 1;
        // Asks for the static record again to give it bullet 80, which the next line files.
        FixtureTables::Unit(StaticId, UnitVO::FunctionDeliver, 1).Bullet = 80;
        FixtureTables::Bullet(80);
        FixtureTables::Component(301, {FixtureTables::Attribute(1, 0.f)});
        FixtureTables::Component(302, {FixtureTables::Attribute(1, 0.f)});
    }
    // A recording deliverer of the record, placed at a cell and filed as active.
    template <typename T>
    T* Recorder(std::int32_t id) {
        // Does by hand what the factory would do for a stock class: takes the record, ties the
        // unit to the fight, then initialises it. Adding it to the manager comes last, once it has
        // its place on the field.
        UnitVO vo = Singleton<UnitVODictionary>::Dock().GetUnitVOByID(id);
        T* unit = &Singleton<Hub<AUnit>>::Dock().Create<T>([&](T& u) {
            u.SetFight(&manager.Body());
            u.Init(vo);
        });
        unit->SetActorPosition(manager.CellCentre(5, 7));
        manager.Add(*unit);
        return unit;
    }
    void TearDown() override {
        // The recorder types have their own storage in the hub, and both are released before the
        // parent takes down the rest of the battle.
        Singleton<Hub<AUnit>>::Dock().Release<StaticRecorder>();
        Singleton<Hub<AUnit>>::Dock().Release<ParabolaRecorder>();
        CampsTest::TearDown();
    }
};

TEST_F(DeliverUnitTest, TheFactoryBuildsADelivererByTheRecordsSubclass) {
    AUnit* s = Build(StaticId);
    AUnit* p = Build(ParabolaId);
    ASSERT_NE(dynamic_cast<StaticTargetDeliverUnit*>(s), nullptr);
    ASSERT_NE(dynamic_cast<ParabolaTargetDeliverUnit*>(p), nullptr);
    EXPECT_EQ(s->CurHP(), 1);
    FixtureTables::Unit(6002, UnitVO::FunctionDeliver).Subclass = 3;
    EXPECT_EQ(Build(6002), nullptr);
}

TEST_F(DeliverUnitTest, AHitOf350CostsOneHitPointAndEndsTheDeliverer) {
    EnterBattleFlow();
    auto* d = dynamic_cast<ADeliverUnit*>(Build(StaticId));
    ASSERT_NE(d, nullptr);
    // Damage here counts hits and not strength: 350 takes one hit point, which is all this record
    // has.
    d->Damage(350, nullptr, nullptr);
    EXPECT_EQ(d->CurHP(), 0);
    EXPECT_FALSE(d->IsAlive());
    // Die leaves it waiting in Searching; on the next tick it is Dead and removed.
    EXPECT_EQ(d->State(), UnitState::Searching);
    // The steps let the waiting unit pass through Dead to removal; by then its state is None.
    clock.Step(3);
    ASSERT_FALSE(manager.destroyedDelivers.empty());
    EXPECT_EQ(manager.destroyedDelivers.front(), d);
    EXPECT_EQ(d->State(), UnitState::None);
}

TEST_F(DeliverUnitTest, AHitCorrectedToNothingLeavesTheDelivererAlive) {
    auto* d = dynamic_cast<ADeliverUnit*>(Build(StaticId));
    ASSERT_NE(d, nullptr);
    auto hit = UnitInterActiveObject::Get();
    // A correction of -100 percent brings 350 down to 0, and a hit worth nothing doesn't cost the
    // hit point.
    hit->AttackCorrect = -100.f;
    d->Damage(350, hit.get(), nullptr);
    EXPECT_EQ(d->CurHP(), 1);
    EXPECT_TRUE(d->IsAlive());
}

TEST_F(DeliverUnitTest, ADeliveryFiresItsAttackCountOfShotsAtItselfAndEnds) {
    EnterBattleFlow();
    auto* d = Recorder<StaticRecorder>(StaticId);
    d->ChangeAttr().AtkCount(1);  // two shots a cycle
    d->SetState(UnitState::Idle);
    clock.Step(2);
    // One cycle is one delivery, however many shots it fires. Shot numbers start at 1, and the
    // deliverer is its own target.
    d->Deliver();
    clock.Step(30);
    ASSERT_EQ(d->shots.size(), 2u);
    EXPECT_EQ(d->shots[0].number, 1);
    EXPECT_EQ(d->shots[1].number, 2);
    EXPECT_EQ(d->Target(), d);
    EXPECT_EQ(d->DeliverCount(), 1);
    EXPECT_FALSE(d->AttackLock);
    EXPECT_EQ(d->State(), UnitState::Searching);
}

TEST_F(DeliverUnitTest, ADeliveryAskedForDuringACycleRunsOnceTheCycleEnds) {
    EnterBattleFlow();
    auto* d = Recorder<StaticRecorder>(StaticId);
    // Two extra attacks make three shots a cycle, so the two deliveries give six.
    d->ChangeAttr().AtkCount(2);
    d->Deliver();
    clock.Step(2);
    // The lock shows that the first cycle is still running. The second request arrives during it
    // and must be kept, not dropped or merged, even though the state was set to Idle in between.
    ASSERT_TRUE(d->AttackLock);
    d->SetState(UnitState::Idle);
    d->Deliver();
    clock.Step(30);
    EXPECT_EQ(d->shots.size(), 6u);
    EXPECT_EQ(d->DeliverCount(), 2);
    EXPECT_EQ(d->State(), UnitState::Searching);
}

TEST_F(DeliverUnitTest, AParabolaDelivererLaunchesFromBehindTheFieldAndAFarLaunchPointAimsFromTheOrigin) {
    EnterBattleFlow();
    auto* p = Recorder<ParabolaRecorder>(ParabolaId);
    p->Deliver();
    ASSERT_NE(p->FireTF(0), nullptr);
    // Read straight after Deliver with no frame stepped, so the launch point must already have
    // moved.
    EXPECT_EQ(p->FireTF(0)->position(), ParabolaTargetDeliverUnit::LaunchFrom);

    // Set before the second deliverer is created and fires, since it changes where that shot is
    // aimed from.
    FixtureTables::Bullet(80).LaunchPoint = 5;
    auto* s = Recorder<StaticRecorder>(StaticId);
    const glm::vec3 own = s->FireTF(0)->position();
    s->Deliver();
    clock.Step(3);
    ASSERT_FALSE(s->shots.empty());
    // The expected direction runs from the world origin to the hit point, flattened to the ground.
    // A dot product of 1 between unit vectors means the same direction. The unit's own fire point
    // must not move, unlike the parabola's.
    glm::vec3 fromOrigin = s->HitPoint()->position();
    fromOrigin.y = 0.f;
    EXPECT_NEAR(glm::dot(s->shots[0].dir, glm::normalize(fromOrigin)), 1.f, 1e-5f);
    EXPECT_EQ(s->FireTF(0)->position(), own);
}

TEST_F(DeliverUnitTest, SaveStringsCarryTheComponentsAndTheHitPoints) {
    // Unknown component 999 is skipped and 302 after it still mounts. A text without the leading
    // props, or an empty one, mounts nothing.
    const std::pair<const char*, std::vector<std::int32_t>> cases[] = {
        {"props,301,302,hp:1", {301, 302}},
        {"props,hp:1", {}},
        {"props,999,302,hp:1", {302}},
        {"hp:1", {}},
        {"", {}},
    };
    for (const auto& [text, mounted] : cases) {
        SCOPED_TRACE(text);
        AUnit* d = Build(StaticId);
        ASSERT_NE(d, nullptr);
        d->FromSaveValue(text);
        std::vector<std::int32_t> ids;
        for (const AUnitComponent* c : d->PickedUnitComponents()) ids.push_back(c->ID());
        EXPECT_EQ(ids, mounted);
        UnitFactory::Recycle(d);
    }
    // A fresh unit checks the round trip. Unlike a base's text, a deliverer's carries no cell.
    AUnit* d = Build(StaticId);
    d->FromSaveValue("props,301,hp:1");
    EXPECT_EQ(d->ToSaveValue(), "props,301,hp:1");
}

} // namespace
