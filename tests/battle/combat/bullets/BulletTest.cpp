/*
 * Fires single bullets of different types at fake units, steps the battle frame by frame, and
 * compares the damage the units recorded, the bullet's own state and the factory's count of active
 * bullets. A test fills in a record and passes it to Fire with a shooter and a target, a point,
 * both or neither, then calls Frames, whose default step is a sixtieth of a second. Where a record
 * sets DelayDestroy to a second, the bullet stays out after arriving, so its pointer can still be
 * read. Within a test, a target's damage list carries over from shot to shot.
 */
#include <gtest/gtest.h>

#include "tests/battle/combat/CombatFakes.h"
#include "battle/combat/bullets/BulletFlight.h"
#include "battle/combat/bullets/BulletKinds.h"
#include "core/helpers/TriggerEvent.h"
#include "data/model/Model.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"

using namespace KV;
using namespace KV::doubles;

namespace {

class BulletTest : public BulletTestBase {};

TEST_F(BulletTest, MeleeStrikesAtItsHitTimeAndNeverAfterAnEarlyRelease) {
    FakeBodyUnit& shooter = Unit(Combater::Player, {0.f, 0.f, 0.f});
    FakeBodyUnit& target = Unit(Combater::Enemy, {1.f, 0.f, 0.f});
    BulletVO vo = Bullet(0);
    vo.HitTime = 0.4f;
    Fire(vo, shooter, &target);
    Frames(23);  // 0.383 s
    EXPECT_TRUE(target.damages.empty());
    // Two more frames make 25, or 0.417 s, just past the hit time of 0.4 s. The bullet has to be
    // back in the factory by then as well.
    Frames(2);
    EXPECT_EQ(target.damages, (std::vector<std::int32_t>{10}));
    EXPECT_EQ(BulletFactory::ActiveCount(), 0u);

    Fire(vo, shooter, &target);
    Frames(10);
    // Release comes 10 frames, 0.167 s, into a wait of 0.4 s. The 30 frames after it run well past
    // the hit time, so a strike left pending would add a second entry to the list.
    BulletFactory::Release();  // the battle ends first
    Frames(30);
    EXPECT_EQ(target.damages.size(), 1u);
}

TEST_F(BulletTest, HomingBallHitsALiveTargetAndFliesOnToTheLastPivotOfADeadOne) {
    FakeBodyUnit& shooter = Unit(Combater::Player, {0.f, 0.f, 0.f});
    FakeBodyUnit& target = Unit(Combater::Enemy, {3.f, 0.f, 0.f});
    BulletVO vo = Bullet(1);
    vo.AppearanceType = 3;
    vo.Speed = 6;
    vo.DelayDestroy = 1.f;
    ABullet* live = Fire(vo, shooter, &target);
    // At speed 6, 40 frames cover up to 4 units, enough for the 3 to the target.
    Frames(40);
    EXPECT_TRUE(live->Arrival());
    EXPECT_EQ(target.damages, (std::vector<std::int32_t>{10}));

    ABullet* b = Fire(vo, shooter, &target);
    // 15 frames are 0.25 s, or about 1.5 of the 3 units, so the target dies while the bullet is on
    // its way. If the bullet had already arrived, the rest would prove nothing, hence the
    // assertion.
    Frames(15);
    ASSERT_FALSE(b->Arrival());
    target.SetHP(0);
    target.body->transform().SetPosition({3.f, 0.f, 2.f});  // moves after death; the bullet keeps its last point
    Frames(40);
    EXPECT_TRUE(b->Arrival());
    // The one entry is from the first shot: the second bullet reaches the point but deals the dead
    // target no damage.
    EXPECT_EQ(target.damages.size(), 1u);
    EXPECT_NEAR(b->TF()->position().x, 3.f, 0.35f);
    // A z near 0 instead of 2 shows that the move after death was not followed.
    EXPECT_NEAR(b->TF()->position().z, 0.f, 0.35f);
}

TEST_F(BulletTest, AFlyingBulletThatCannotArriveEndsAfterItsFlightLimit) {
    // A camera that sees the launch point keeps a still straight bullet in view.
    engine::GameObject* eye = engine::GameObject::Create("Main Camera");
    eye->SetTag("MainCamera");
    eye->AddComponent<engine::Camera>();
    eye->transform().SetPosition({0.f, 10.f, -10.f});
    eye->transform().LookAt({0.f, 0.f, 0.f});
    Model::ConfigGameEnvironment();
    struct Case {
        const char* what;
        std::int32_t type;
        std::int32_t shape;
        std::int32_t speed;
        bool targetDies;
    };
    const Case cases[] = {
        {"homing ball without speed, its target dead", 1, 3, 0, true},
        {"homing ball without speed, its target alive", 1, 3, 0, false},
        {"arcing ball without speed", 2, 3, 0, false},
        {"straight bullet of a still shape", 3, 0, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        FakeBodyUnit& shooter = Unit(Combater::Player, {0.f, 0.f, 0.f});
        FakeBodyUnit& target = Unit(Combater::Enemy, {3.f, 0.f, 0.f});
        BulletVO vo = Bullet(c.type);
        vo.AppearanceType = c.shape;
        vo.Speed = c.speed;
        ABullet* b = Fire(vo, shooter, &target, glm::vec3(3.f, 0.f, 0.f));
        EXPECT_FLOAT_EQ(b->MaxLifeTime(), BulletFlight::NoSpeedLimit);
        if (c.targetDies) target.SetHP(0);
        // The limit is checked from both sides: 6 frames, 0.1 s, before it the bullet must still
        // be flying, and 12 frames later, 0.1 s beyond it, it must have ended. Ending this way
        // deals no damage, even when the target is alive.
        Frames(static_cast<int>(BulletFlight::NoSpeedLimit * 60.f) - 6);
        EXPECT_FALSE(b->Arrival());
        Frames(12);
        EXPECT_TRUE(b->Arrival());
        EXPECT_TRUE(target.damages.empty());
        // Two more seconds let the ended bullet go back, so the next case starts with none active.
        Frames(120);
        EXPECT_EQ(BulletFactory::ActiveCount(), 0u);
    }
    // With speed, the limit follows the reach: the record's range, else the shooter's.
    FakeBodyUnit& shooter = Unit(Combater::Player, {0.f, 0.f, 0.f});
    BulletVO vo = Bullet(1);
    vo.Speed = 10;
    vo.RangeMax = 5.f;
    // The limit is twice the reach over the speed, plus one second: 2 * 5 / 10 + 1 = 2. On the
    // next line the reach is 0, and FieldReach takes its place.
    EXPECT_FLOAT_EQ(Fire(vo, shooter, nullptr)->MaxLifeTime(), 2.f);
    EXPECT_FLOAT_EQ(BulletFlight::Limit(0.f, 10), 2.f * BulletFlight::FieldReach / 10.f + 1.f);
    EXPECT_FLOAT_EQ(Fire(Bullet(0), shooter, nullptr)->MaxLifeTime(), 0.f) << "a melee bullet does not fly";
}

TEST_F(BulletTest, BulletsWatchOnlyTheirCurrentTargetAndDropItWhenItLeaves) {
    FakeBodyUnit& shooter = Unit(Combater::Player, {0.f, 0.f, 0.f});
    FakeBodyUnit& first = Unit(Combater::Enemy, {3.f, 0.f, 0.f});
    FakeBodyUnit& second = Unit(Combater::Enemy, {0.f, 0.f, 3.f});
    BulletVO vo = Bullet(1);
    vo.AppearanceType = 3;
    vo.Speed = 6;
    ABullet* b = Fire(vo, shooter, &first);
    ASSERT_EQ(first.watchers.size(), 1u);
    // A change of target must move the registration too: the bullet leaves the first unit's
    // watchers and joins the second's.
    b->SetTarget(&second);
    EXPECT_TRUE(first.watchers.empty());
    EXPECT_EQ(second.watchers.size(), 1u);
    Frames(5);
    // After 5 frames at speed 6 the bullet has covered about 0.5 of its 3 units. Its target
    // pointer must be cleared within this call, before another frame can aim at a unit that is
    // gone.
    second.Leave();  // handed back in flight
    EXPECT_EQ(b->Target(), nullptr);
    Frames(60);
    EXPECT_TRUE(first.damages.empty());
    EXPECT_TRUE(second.damages.empty());
    EXPECT_EQ(BulletFactory::ActiveCount(), 0u);
}

TEST_F(BulletTest, ArcOfAStillShapeStrikesOnItsTenthUpdateWhileItsObjectStaysAtTheLaunchPoint) {
    FakeBodyUnit& shooter = Unit(Combater::Player, {0.f, 0.f, 0.f});
    FakeBodyUnit& target = Unit(Combater::Enemy, {2.f, 0.f, 3.f});
    BulletVO vo = Bullet(2);
    vo.AppearanceType = 1;
    vo.RangeType = 1;
    vo.RangeValue = 0.6f;
    vo.DelayDestroy = 1.f;
    // No target is passed, so the strike has to find the enemy by area: it stands at the aimed
    // point, inside the RangeValue of 0.6.
    ABullet* b = Fire(vo, shooter, nullptr, glm::vec3(2.f, 0.f, 3.f));
    EXPECT_FLOAT_EQ(b->TargetPos().y, 0.2f);
    EXPECT_EQ(b->Path.size(), 10u);
    Frames(9);
    EXPECT_TRUE(target.damages.empty());
    Frames(1);
    EXPECT_EQ(target.damages, (std::vector<std::int32_t>{10}));
    // The object is still at (0, 1, 0), one unit above the shooter's pivot, although the strike
    // landed at x 2, z 3.
    const glm::vec3 at = b->TF()->position();
    EXPECT_FLOAT_EQ(at.x, 0.f);
    EXPECT_FLOAT_EQ(at.y, 1.f);
}

TEST_F(BulletTest, ReflectableStraightBulletIsMirroredOnceAtTheSideBorder) {
    FakeBodyUnit& shooter = Unit(Combater::Player, {5.9f, -1.f, 0.f});  // fire point at (5.9, 0, 0)
    BulletVO vo = Bullet(3);
    vo.AppearanceType = 3;
    vo.Rebound = 1;
    vo.SubType = 1;
    vo.RangeMax = 100.f;
    vo.Speed = 4;
    ABullet* b = Fire(vo, shooter, nullptr, glm::vec3(10.f, 0.f, 0.f));
    // One step of 0.1 s at speed 4 takes the bullet from 5.9 to 6.3. Mirrored at a border of 6,
    // that becomes 12 - 6.3 = 5.7, and the direction now points left.
    Frames(1, 0.1f);
    EXPECT_NEAR(b->TF()->position().x, 5.7f, 1e-4f);
    EXPECT_LT(b->TargetDir().x, 0.f);
    // 35 steps of 0.4 are 14 units, from 5.7 to about -8.3. A second mirror would have made the
    // direction positive again.
    Frames(35, 0.1f);  // past the left border: no second mirror
    EXPECT_LT(b->TF()->position().x, -7.f);
    EXPECT_LT(b->TargetDir().x, 0.f);
}

TEST_F(BulletTest, PiercingBulletHitsEveryUnitItPassesAndFliesOn) {
    AddTemplate("FX_Arrow_Bullet");
    FakeBodyUnit& shooter = Unit(Combater::Player, {0.f, 0.f, 0.f});
    std::vector<FakeBodyUnit*> line;
    for (float x : {2.f, 4.f, 6.f}) {
        line.push_back(&Unit(Combater::Enemy, {x, 0.f, 0.f}));
        line.back()->AddBox({0.6f, 3.f, 0.6f});
    }
    BulletVO vo = Bullet(3);
    vo.Appearance = 2253;
    vo.AppearanceType = 3;
    vo.SubType = 3;
    vo.RangeMax = 20.f;
    vo.Speed = 6;
    ABullet* b = Fire(vo, shooter, nullptr, glm::vec3(10.f, 0.f, 0.f));
    // 80 frames at speed 6 are 8 units: past the last enemy at 6 but well short of the range of
    // 20, so the bullet is still flying. It moves 0.1 a frame and spends several frames in a box
    // 0.6 wide, yet each enemy may be hit just once.
    Frames(80);
    for (FakeBodyUnit* u : line) EXPECT_EQ(u->damages, (std::vector<std::int32_t>{10}));
    EXPECT_FALSE(b->Arrival());
}

TEST_F(BulletTest, ContactsCountOnlyForLiveBoxBodiesAndOnlyUntilTheBulletArrives) {
    FakeBodyUnit& shooter = Unit(Combater::Player, {0.f, 0.f, 0.f});
    FakeBodyUnit& first = Unit(Combater::Enemy, {2.f, 0.f, 0.f});
    FakeBodyUnit& second = Unit(Combater::Enemy, {2.5f, 0.f, 0.f});
    first.AddBox();
    second.AddBox();
    auto* sphere = second.body->AddComponent<engine::SphereCollider>();
    BulletVO vo = Bullet(3);
    vo.SubType = 1;
    vo.RangeMax = 10.f;
    vo.DelayDestroy = 1.f;
    ABullet* b = Fire(vo, shooter, nullptr, glm::vec3(5.f, 0.f, 0.f));
    // The test calls the contact handler itself, so neither physics nor movement decides which
    // collider comes first.
    TriggerEvent* relay = b->GO()->GetComponent<TriggerEvent>();
    ASSERT_TRUE(relay && relay->OnTrigger);
    // The sphere sits on the same body as a box, so it is the collider's shape that rules it out,
    // not its unit.
    relay->OnTrigger(*sphere);  // not a box
    EXPECT_TRUE(second.damages.empty());
    relay->OnTrigger(*first.body->GetComponent<engine::BoxCollider>());
    EXPECT_EQ(first.damages, (std::vector<std::int32_t>{10}));
    EXPECT_TRUE(b->Arrival());
    // Waiting to go back to its pool, it hits nothing more.
    relay->OnTrigger(*second.body->GetComponent<engine::BoxCollider>());
    EXPECT_TRUE(second.damages.empty());
}

TEST_F(BulletTest, StraightBulletStartsAtTheLaunchPointOfEveryShooterAndMeasuresItsRange) {
    struct Case {
        UnitType shooterType;
        glm::vec3 at;
    };
    FakeBodyUnit& target = Unit(Combater::Enemy, {0.f, 0.f, 5.f}, 0.75f);
    for (const Case& c : {Case{UnitType::Camp, {1.f, 0.f, 0.f}}, Case{UnitType::Camp, {-2.f, 0.f, 1.f}},
                          Case{UnitType::Tower, {3.f, 0.f, 0.f}}}) {
        FakeBodyUnit& shooter = Unit(Combater::Player, c.at);
        shooter.type = c.shooterType;
        BulletVO vo = Bullet(3);  // no moving shape: nothing to turn
        vo.RangeMax = 0.f;         // the shooter's current range, 4
        ABullet* b = Fire(vo, shooter, &target);
        const glm::vec3 fire = shooter.FireTF(0)->position();
        EXPECT_EQ(b->StartPos(), fire);
        EXPECT_EQ(b->TF()->position(), fire);
        // 4 from the shooter plus the 0.75 given to the target at its creation make 4.75, however
        // far apart the two stand.
        EXPECT_FLOAT_EQ(static_cast<DirectionBullet*>(b)->ShootDist(), 4.f + 0.75f);
        // No frames run here, so the bullet is handed back by hand before the next shooter fires.
        BulletFactory::Recycle(b);
    }
}

TEST_F(BulletTest, TriggerBulletWithoutASceneObjectStrikesInShoot) {
    FakeBodyUnit& shooter = Unit(Combater::Player, {0.f, 0.f, 0.f});
    FakeBodyUnit& target = Unit(Combater::Enemy, {1.f, 0.f, 0.f});
    BulletVO vo = Bullet(5);
    vo.Appearance = 4242;  // no such template
    engine::log::Capture log;
    ABullet* b = Fire(vo, shooter, &target, std::nullopt, std::nullopt);
    EXPECT_TRUE(log.Contains("no bullet template \"4242\""));
    // With no object to carry a trigger, the bullet counts as instant: Shoot deals the damage and
    // hands the bullet back before it returns, without a frame in between.
    ASSERT_TRUE(static_cast<TriggerBullet*>(b)->IsInstant());
    b->Shoot(0);
    EXPECT_EQ(target.damages, (std::vector<std::int32_t>{10}));
    EXPECT_EQ(BulletFactory::ActiveCount(), 0u);
}

TEST_F(BulletTest, EndingReturnsTheBulletAtOnceOrAfterItsDelay) {
    FakeBodyUnit& shooter = Unit(Combater::Player, {0.f, 0.f, 0.f});
    // The two delays lie on either side of the point where waiting begins: 0.005 s counts as no
    // delay and the bullet is back when Fire returns, while 0.01 s goes through the timer.
    for (auto [delay, parkedAtOnce] : {std::pair{0.005f, true}, std::pair{0.01f, false}}) {
        BulletVO vo = Bullet(6);
        vo.DelayDestroy = delay;
        Fire(vo, shooter, nullptr, glm::vec3(0.f));
        EXPECT_EQ(BulletFactory::ActiveCount() == 0u, parkedAtOnce) << delay;
        Frames(2, 0.02f);  // the timer meets a new call from its next pass on
        EXPECT_EQ(BulletFactory::ActiveCount(), 0u) << delay;
    }
}

TEST_F(BulletTest, UnknownTypeBuildsNothing) {
    FakeBodyUnit& shooter = Unit(Combater::Player, {0.f, 0.f, 0.f});
    engine::log::Capture log;
    // An unknown type gives null and a log line instead of a default bullet, so a caller with an
    // arbitrary type has to test the result.
    EXPECT_EQ(Fire(Bullet(7), shooter, nullptr, glm::vec3(0.f)), nullptr);
    EXPECT_TRUE(log.Contains("No bullet of type 7"));
}

} // namespace
