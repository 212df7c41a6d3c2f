/*
 * Fires bullets at fake units and checks whom they reach and what follows: damage per skill,
 * effect timers, trigger occasions and screen flashes. The first test asks a flying bullet
 * directly whether a unit may be hit; most others read the damage lists the fake units keep. Kind
 * 6 bullets do their work inside Fire, so their results are checked without running frames, while
 * kind 0 bullets need frames to arrive.
 */
#include <gtest/gtest.h>

#include "tests/battle/combat/CombatFakes.h"
#include "battle/combat/bullets/BulletKinds.h"
#include "core/hub/qo_Timer.h"

using namespace KV;
using namespace KV::doubles;

namespace {

class BulletCollectTest : public BulletTestBase {};

// Camp is a bit mask read relative to the shooter: 1 the opposing side, 2 its own side including
// itself, 4 units of no side. Mask 3 therefore still misses a unit of side None. Object must share
// a bit with the unit's type, and a unit in state None or without hit points is refused whatever
// the masks say.
TEST_F(BulletCollectTest, RelationAndTypeMasksDecideWhoMayBeHit) {
    struct Case {
        Combater shooter, unit;
        std::int32_t camp, object;
        bool self;
        UnitState state;
        bool alive, expected;
    };
    const Case cases[] = {
        {Combater::Player, Combater::Enemy, 1, 1, false, UnitState::Idle, true, true},
        {Combater::Enemy, Combater::Player, 1, 1, false, UnitState::Idle, true, true},
        {Combater::Player, Combater::Player, 1, 1, false, UnitState::Idle, true, false},
        {Combater::Player, Combater::Player, 2, 1, false, UnitState::Idle, true, true},
        {Combater::Player, Combater::Player, 2, 1, true, UnitState::Idle, true, true},  // the shooter itself
        {Combater::Player, Combater::None, 4, 1, false, UnitState::Idle, true, true},
        {Combater::Player, Combater::None, 3, 1, false, UnitState::Idle, true, false},
        {Combater::Player, Combater::Enemy, 4, 1, false, UnitState::Idle, true, false},
        {Combater::Player, Combater::Enemy, 1, 2, false, UnitState::Idle, true, false},  // no common type bit
        {Combater::Player, Combater::Enemy, 1, 1, false, UnitState::None, true, false},
        {Combater::Player, Combater::Enemy, 1, 1, false, UnitState::Idle, false, false},
    };
    for (const Case& c : cases) {
        FakeBodyUnit& shooter = Unit(c.shooter, {0.f, 0.f, 0.f});
        // In the self row shooter and unit are one object, and the row's unit side is not used.
        FakeBodyUnit& unit = c.self ? shooter : Unit(c.unit, {1.f, 0.f, 0.f});
        unit.state = c.state;
        if (!c.alive) unit.SetHP(0);
        BulletVO vo = Bullet(0);
        // Long enough that the bullet is still in flight when it is questioned.
        vo.HitTime = 5.f;
        vo.Camp = c.camp;
        vo.Object = c.object;
        ABullet* b = Fire(vo, shooter, nullptr, glm::vec3(0.f));
        EXPECT_EQ(b->CheckTargetEffectable(&unit), c.expected)
            << static_cast<int>(c.shooter) << " " << static_cast<int>(c.unit) << " camp " << c.camp;
        manager.Remove(shooter);  // the shooter leaves: nothing can be hit
        EXPECT_FALSE(b->CheckTargetEffectable(&unit));
        // This bullet never arrives, so it is handed back here instead of staying active into the
        // next row.
        BulletFactory::Recycle(b);
    }
}

// A unit is reached when its distance is within the range plus its hit radius, and range 0 acts as
// 0.5: 0.9 lies inside 0.5 + 0.5 and 1.1 does not. Depth is scaled by two thirds, so 1.4 along z
// counts as 0.93 and 1.6 as 1.07. In the sector rows the second and third units stand about 34 and
// 63 degrees off +z seen from the origin, either side of the 45 degree half angle.
TEST_F(BulletCollectTest, CollectionReachesByRadiusSectorAndHeight) {
    struct Case {
        const char* name;
        std::int32_t rangeType;
        float rangeValue, angle;
        std::int32_t skill;
        std::vector<glm::vec3> at;  // unit bodies; the first is the aimed target
        std::vector<std::int32_t> terrestrial;
        std::vector<bool> hit;
    };
    // Units have hit radius 0.5; the shooter stands at the origin facing +z, the bullet
    // aims at (0, 0, 4).
    const Case cases[] = {
        {"radius 0 collects within 0.5 beyond each hit radius", 1, 0.f, 0.f, 1,
         {{0.f, 0.f, 4.f}, {0.9f, 0.f, 4.f}, {1.1f, 0.f, 4.f}}, {1, 1, 1}, {true, true, false}},
        {"depth counts two thirds", 1, 0.f, 0.f, 1, {{0.f, 0.f, 4.f}, {0.f, 0.f, 5.4f}, {0.f, 0.f, 5.6f}}, {1, 1, 1},
         {true, true, false}},
        {"sector of 90 degrees seen from the bullet", 2, 3.f, 90.f, 1,
         {{0.f, 0.f, 4.f}, {2.f, 0.f, 3.f}, {3.f, 0.f, 1.5f}}, {1, 1, 1}, {true, true, false}},
        {"sector of 360 degrees is the circle", 2, 3.f, 360.f, 1,
         {{0.f, 0.f, 4.f}, {2.f, 0.f, 3.f}, {3.f, 0.f, 1.5f}}, {1, 1, 1}, {true, true, true}},
        {"height 1 reaches units that are not ground units", 1, 2.f, 0.f, 3, {{0.f, 0.f, 4.f}, {1.f, 0.f, 4.f}},
         {1, 0}, {false, true}},
        {"height 2 reaches ground units", 1, 2.f, 0.f, 4, {{0.f, 0.f, 4.f}, {1.f, 0.f, 4.f}}, {1, 0}, {true, false}},
        {"single target", 0, 2.f, 0.f, 1, {{0.f, 0.f, 4.f}, {0.5f, 0.f, 4.f}}, {1, 1}, {true, false}},
        // The aimed target is filed by its height class as well: a skill of its class
        // reaches it, a skill of the other class does not.
        {"single target of height 2 reaches a ground target", 0, 2.f, 0.f, 4, {{0.f, 0.f, 4.f}}, {1}, {true}},
        {"single target of height 1 reaches a target that is no ground unit", 0, 2.f, 0.f, 3, {{0.f, 0.f, 4.f}},
         {0}, {true}},
        {"single target of height 1 misses a ground target", 0, 2.f, 0.f, 3, {{0.f, 0.f, 4.f}}, {1}, {false}},
        {"single target of height 2 misses a target that is no ground unit", 0, 2.f, 0.f, 4, {{0.f, 0.f, 4.f}}, {0},
         {false}},
    };
    for (const Case& c : cases) {
        // Units of the previous row leave the manager before they are destroyed; otherwise they
        // would still be candidates for this row's bullet.
        for (auto& u : units) manager.Remove(*u);
        units.clear();
        FakeBodyUnit& shooter = Unit(Combater::Player, {0.f, -1.f, 0.f});  // fires from y 0
        std::vector<FakeBodyUnit*> targets;
        // A unit's pivot sits 0.5 above the position given to Unit, so the shift puts it exactly
        // where the table says.
        for (std::size_t i = 0; i < c.at.size(); ++i)
            targets.push_back(&Unit(Combater::Enemy, c.at[i] - glm::vec3(0.f, 0.5f, 0.f), 0.5f, c.terrestrial[i]));
        BulletVO vo = Bullet(6);
        vo.RangeType = c.rangeType;
        vo.RangeValue = c.rangeValue;
        vo.AttackAngle = c.angle;
        vo.Skill = {c.skill};
        Fire(vo, shooter, targets[0], glm::vec3(0.f, 0.f, 4.f));
        for (std::size_t i = 0; i < targets.size(); ++i)
            EXPECT_EQ(!targets[i]->damages.empty(), c.hit[i]) << c.name << " unit " << i;
    }
}

TEST_F(BulletCollectTest, TwoSkillsOnThreeUnitsDamageSixTimesAndShowTheDamageEffectOnce) {
    FakeBodyUnit& shooter = Unit(Combater::Player, {0.f, 0.f, 0.f});
    std::vector<FakeBodyUnit*> near;
    for (float x : {-1.f, 0.f, 1.f}) near.push_back(&Unit(Combater::Enemy, {x, 0.f, 4.f}));
    BulletVO vo = Bullet(6);
    vo.RangeType = 1;
    vo.RangeValue = 2.f;
    vo.Skill = {1, 2};
    vo.Effect = {224};  // damage moment
    // Other timers may already be running, so only the difference counts: six damages, yet one
    // timer call for the effect.
    const std::size_t before = qo_Timer::ActiveCount();
    Fire(vo, shooter, nullptr, glm::vec3(0.f, 0.f, 4.f));
    for (FakeBodyUnit* u : near) EXPECT_EQ(u->damages, (std::vector<std::int32_t>{10, 5}));
    EXPECT_EQ(qo_Timer::ActiveCount() - before, 1u);
}

TEST_F(BulletCollectTest, ArrivalBuildsModifiedSkillsOnlyWhileTheShooterIsOnTheField) {
    FakeBodyUnit& shooter = Unit(Combater::Player, {0.f, 0.f, 0.f});
    FakeBodyUnit& target = Unit(Combater::Enemy, {1.f, 0.f, 0.f});
    shooter.type = UnitType::Creature;
    manager.modifySkill = [](SkillVO& vo) { vo.Value *= 2; };
    // Skill values are in ten-thousandths, so this adds 1 x attack. The manager's doubling has to
    // come first: 1 x 2 + 1 gives 30, while the other order would give (1 + 1) x 2 and 40.
    shooter.editSkill = [](SkillVO& vo) { vo.Value += 10000; };
    BulletVO vo = Bullet(0);
    vo.HitTime = 0.1f;
    Fire(vo, shooter, &target);
    Frames(10);
    EXPECT_EQ(target.damages, (std::vector<std::int32_t>{30}));  // (1 x 2 + 1) x attack 10

    Fire(vo, shooter, &target);
    // The shooter leaves between firing and arrival. The second bullet then does no damage but
    // must still go back to the factory.
    manager.Remove(shooter);
    Frames(10);
    EXPECT_EQ(target.damages.size(), 1u);
    EXPECT_EQ(BulletFactory::ActiveCount(), 0u);
}

TEST_F(BulletCollectTest, OnlyBulletsShotByTheirShooterFireItsBulletTagTriggers) {
    FakeBodyUnit& shooter = Unit(Combater::Player, {0.f, 0.f, 0.f});
    BulletVO vo = Bullet(6);
    // The two shots differ only in the last argument. Neither has a target, so the occasion comes
    // from the shot itself and not from a hit.
    Fire(vo, shooter, nullptr, glm::vec3(0.f), -1);
    EXPECT_TRUE(shooter.occasions.empty());
    Fire(vo, shooter, nullptr, glm::vec3(0.f), 0);
    EXPECT_EQ(shooter.occasions, (std::vector<std::pair<std::int32_t, std::int32_t>>{{1, 5}}));
}

TEST_F(BulletCollectTest, SelfBulletAppliesToTheShooter) {
    FakeBodyUnit& shooter = Unit(Combater::Player, {0.f, 0.f, 0.f});
    BulletVO vo = Bullet(4);
    // Mask 2 admits the shooter itself. The aim at (5, 5, 5) is far from it, which shows that this
    // kind does not search around its aim.
    vo.Camp = 2;
    Fire(vo, shooter, nullptr, glm::vec3(5.f));
    EXPECT_EQ(shooter.damages, (std::vector<std::int32_t>{10}));
}

TEST_F(BulletCollectTest, DeliverShooterFlashesTheScreenForItsBulletsLife) {
    FakeBodyUnit& shooter = Unit(Combater::Player, {0.f, 0.f, 0.f});
    const_cast<UnitVO&>(shooter.VO()).FunctionType = UnitVO::FunctionDeliver;
    Unit(Combater::Enemy, {1.f, 0.f, 0.f});
    Fire(Bullet(6), shooter, nullptr, glm::vec3(1.f, 0.f, 0.f));
    // All calls are recorded in order before Fire returns, since a kind 6 bullet starts and ends
    // within it.
    EXPECT_EQ(manager.flushes, (std::vector<float>{0.3f, 0.5f, -1.f}));
    EXPECT_EQ(manager.flicks, (std::vector<float>{0.3f}));
}

} // namespace
