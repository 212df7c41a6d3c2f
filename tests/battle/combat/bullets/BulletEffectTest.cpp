/*
 * Checks where a bullet's effects appear, what they follow and when they are built. The first
 * tests call the placement functions directly with hand-placed transforms. The later ones enter a
 * stub battle flow, fire real bullets and search the effect hub for what was built. There an
 * effect is placed when its moment comes, may wait for its delay on the timer, and looks up the
 * transforms to follow only when it is built.
 */
#include <gtest/gtest.h>

#include "tests/battle/combat/CombatFakes.h"
#include "battle/combat/effects/AEffect.h"
#include "battle/combat/bullets/BulletEffectPlacement.h"
#include "core/ecs/Hub.h"
#include "core/hub/AFlow.h"
#include "core/hub/FlowProcess.h"
#include "engine/render/RenderComponents.h"
#include "engine/resources/Resources.h"

using namespace KV;
using namespace KV::doubles;

namespace {

class BulletEffectTest : public BulletTestBase {
protected:
    static EffectVO Effect(std::int32_t id, std::int32_t startPos) {
        EffectVO vo;
        vo.EffectID = id;
        vo.StartPos = startPos;
        return vo;
    }
};

// StartPos selects the anchor and EffectID the rule for direction and range. An anchor that is
// unknown, or whose unit is absent, falls back to the bullet's aim.
TEST_F(BulletEffectTest, PlacementFollowsTheAnchorAndTheEffectKind) {
    FakeBodyUnit& shooter = Unit(Combater::Player, {1.f, 0.f, 0.f});
    FakeBodyUnit& target = Unit(Combater::Enemy, {4.f, 0.f, 2.f}, 1.2f);
    // Shooter, target and bullet face +x, -z and -x, and world forward is +z, so a wrong direction
    // in a result shows which transform it was taken from.
    shooter.body->transform().LookAt(glm::vec3(2.f, 0.f, 0.f));  // faces +x
    target.body->transform().LookAt(glm::vec3(4.f, 0.f, 0.f));   // faces -z
    engine::GameObject* bulletGO = engine::GameObject::Create("bullet");
    engine::Transform& bulletTF = bulletGO->transform();
    bulletTF.SetPosition({2.f, 1.f, 1.f});
    bulletTF.LookAt(glm::vec3(1.f, 1.f, 1.f));  // faces -x
    // Lies on none of the anchors, so a result equal to it can only be the fallback.
    const glm::vec3 aim{5.f, 0.f, 5.f};

    struct Case {
        const char* name;
        std::int32_t id, startPos;
        bool withShooter, withTarget;
        glm::vec3 position, direction;
        float range;
    };
    const glm::vec3 fwd{0.f, 0.f, 1.f};
    const Case cases[] = {
        {"other kinds face world forward", 3020, 1, true, true, {1.f, 0.5f, 0.f}, fwd, 0.5f},
        {"3008 keeps the shooter's facing", 3008, 1, true, true, {1.f, 0.5f, 0.f}, {1.f, 0.f, 0.f}, 0.5f},
        {"3007 at the bullet keeps its facing", 3007, 0, true, true, {2.f, 1.f, 1.f}, {-1.f, 0.f, 0.f}, 0.5f},
        {"3011 takes the target's hit radius", 3011, 4, true, true, {4.f, 0.5f, 2.f}, fwd, 1.2f},
        {"3011 without a target keeps the bullet's radius", 3011, 4, true, false, aim, fwd, 0.5f},
        {"target hit point", 3009, 5, true, true, {4.f, 0.8f, 2.f}, {0.f, 0.f, -1.f}, 0.5f},
        {"target fire point of a tower", 3009, 6, true, true, {4.f, 1.f, 2.f}, {0.f, 0.f, -1.f}, 0.5f},
        {"shooter fire point", 3009, 3, true, true, {1.f, 1.f, 0.f}, {1.f, 0.f, 0.f}, 0.5f},
        {"shooter HUD point keeps the bullet's facing", 3009, 7, true, true, {1.f, 2.f, 0.f}, {-1.f, 0.f, 0.f}, 0.5f},
        {"no shooter: the bullet's aim", 3009, 2, false, true, aim, {-1.f, 0.f, 0.f}, 0.5f},
        {"unknown anchor: the bullet's aim", 3009, 12, true, true, aim, {-1.f, 0.f, 0.f}, 0.5f},
    };
    for (const Case& c : cases) {
        // The 0.5 is the bullet's own radius. It comes back as the range in every row but the 3011
        // one with a target, which takes that target's 1.2.
        const auto call = BulletEffectPlacement::Place(Effect(c.id, c.startPos), aim, &bulletTF, 0.5f,
                                                       c.withShooter ? &shooter : nullptr,
                                                       c.withTarget ? &target : nullptr);
        EXPECT_NEAR(glm::distance(call.position, c.position), 0.f, 1e-4f) << c.name;
        EXPECT_NEAR(glm::distance(call.direction, c.direction), 0.f, 1e-4f) << c.name;
        EXPECT_FLOAT_EQ(call.range, c.range) << c.name;
        // A unit that is not there is reported as id 0.
        EXPECT_EQ(call.attackerId, c.withShooter ? shooter.UniqueID() : 0u) << c.name;
        EXPECT_EQ(call.targetId, c.withTarget ? target.UniqueID() : 0u) << c.name;
    }

    // A target without hit points is still passed in, but its id is no longer reported.
    target.SetHP(0);
    EXPECT_EQ(BulletEffectPlacement::Place(Effect(3020, 4), aim, &bulletTF, 0.5f, &shooter, &target).targetId, 0u);
    target.type = UnitType::Wall;  // walls have no fire point to show at
    const auto wall = BulletEffectPlacement::Place(Effect(3020, 6), aim, &bulletTF, 0.5f, &shooter, &target);
    EXPECT_EQ(wall.position, aim);
}

// Hit and fire points lend both position and rotation; pivots and HUD points lend only position,
// so an effect there keeps its own rotation. Anchor 9 gives nothing to follow.
TEST_F(BulletEffectTest, PluggedEffectsFollowTheTransformsOfTheirAnchor) {
    FakeBodyUnit& shooter = Unit(Combater::Player, {1.f, 0.f, 0.f});
    FakeBodyUnit& target = Unit(Combater::Enemy, {4.f, 0.f, 2.f});
    engine::Transform* bullet = &engine::GameObject::Create("bullet")->transform();
    struct Case {
        std::int32_t startPos;
        engine::Transform* position;
        engine::Transform* rotation;
    };
    const Case cases[] = {
        {0, bullet, bullet},
        {1, shooter.Pivot(), nullptr},
        {2, shooter.HitPoint(), shooter.HitPoint()},
        {3, shooter.FireTF(0), shooter.FireTF(0)},
        {4, target.Pivot(), nullptr},
        {5, target.HitPoint(), target.HitPoint()},
        {6, target.FireTF(0), target.FireTF(0)},
        {7, shooter.HudPoint(), nullptr},
        {8, target.HudPoint(), nullptr},
        {9, nullptr, nullptr},
    };
    for (const Case& c : cases) {
        const auto f = BulletEffectPlacement::FollowOf(c.startPos, bullet, &shooter, &target);
        EXPECT_EQ(f.position, c.position) << c.startPos;
        EXPECT_EQ(f.rotation, c.rotation) << c.startPos;
    }
    // Placement falls back to the aim, but following has no substitute: a missing target or bullet
    // gives null, not another anchor's transform.
    const auto gone = BulletEffectPlacement::FollowOf(4, nullptr, &shooter, nullptr);
    EXPECT_EQ(gone.position, nullptr);
    EXPECT_EQ(BulletEffectPlacement::FollowOf(0, nullptr, &shooter, &target).position, nullptr);
}

} // namespace

namespace {

// Carries nothing but the BattleFlow state, which is what the tests need the flow process to
// report.
struct BattleFlowStub : AFlow {
    BattleFlowStub() : AFlow(GameState::BattleFlow) {}
};

// Bullets whose effects are built: the game's effect templates and the battle flow.
class BulletEffectBuildTest : public BulletTestBase {
protected:
    void SetUp() override {
        BulletTestBase::SetUp();
        engine::RegisterRenderComponents();
        engine::Resources::SetRoot(testing_support::SourceDir() / "content/Resources");
    }
    // The jump is given two frames to take effect. A failed ASSERT here leaves only this helper,
    // so the calling test would run on.
    void EnterBattle() {
        FlowProcess::Jump<BattleFlowStub>();
        Frames(2);
        ASSERT_TRUE(FlowProcess::IsIn(GameState::BattleFlow));
    }
    // Null when no effect of the kind is live; with several, the one visited last.
    static AEffect* Built(EffectType kind) {
        AEffect* found = nullptr;
        Singleton<Hub<AEffect>>::Dock().DoForeach([&](AEffect& e) {
            if (e.GetEffectType() == kind) found = &e;
        });
        return found;
    }
    static int Live() { return Singleton<Hub<AEffect>>::Dock().GetAllHubCount(); }
};

// The shot fired outside the flow is dropped, not postponed: after entering the battle and firing
// again there is one effect, not two.
TEST_F(BulletEffectBuildTest, EffectsAreBuiltOnlyInTheBattleFlow) {
    FakeBodyUnit& shooter = Unit(Combater::Player, {0.f, 0.f, 0.f});
    BulletVO vo = Bullet(6);
    vo.Effect = {215};
    Fire(vo, shooter, nullptr, glm::vec3(0.f));
    Frames(3);
    EXPECT_EQ(Live(), 0);
    EnterBattle();
    Fire(vo, shooter, nullptr, glm::vec3(0.f));
    Frames(2);
    EXPECT_EQ(Live(), 1);
}

// The delay runs from arrival, not from firing. At 60 frames a second the check after 20 frames
// falls at 0.33 s: counted from firing, the 0.25 s would be over, but from the arrival at 0.1 s
// the effect is due at about 0.35 s. Six more frames pass that point.
TEST_F(BulletEffectBuildTest, SkillStartEffectsWaitTheirDelayAndPluggedOnesFollowTheirAnchor) {
    EnterBattle();
    FakeBodyUnit& shooter = Unit(Combater::Player, {0.f, 0.f, 0.f});
    FakeBodyUnit& target = Unit(Combater::Enemy, {2.f, 0.f, 0.f});
    BulletVO vo = Bullet(0);
    vo.HitTime = 0.1f;
    vo.EffectBornTime = 0.25f;
    vo.Effect = {215, 220, 229};
    Fire(vo, shooter, &target);
    Frames(2);  // the shooting moment's records on the timer's next pass
    ASSERT_NE(Built(EffectType::FX_Universal_Hit), nullptr);
    AEffect* raised = Built(EffectType::ItemSparkleBlue);
    ASSERT_NE(raised, nullptr);
    EXPECT_NEAR(raised->TF()->position().y, 1.f + 1.5f, 1e-4f);  // fire point at 1, plus the offset
    EXPECT_EQ(target.damages.size(), 0u);

    Frames(6);  // arrival at 0.1 s
    ASSERT_EQ(target.damages.size(), 1u);
    Frames(12);  // 0.2 s later
    EXPECT_EQ(Built(EffectType::MagicEnchantBlue), nullptr);
    Frames(6);
    AEffect* plugged = Built(EffectType::MagicEnchantBlue);
    ASSERT_NE(plugged, nullptr);
    // Matches the row for anchor 4 above: the target's pivot for position and no rotation.
    EXPECT_EQ(plugged->AttachedPosTF(), target.Pivot());
    EXPECT_EQ(plugged->AttachedRotateTF(), nullptr);
    // One entry only, so the two effects of the shooting moment were not filed. The plugged one is
    // filed under the shooter although it follows the target.
    ASSERT_EQ(manager.posFiled.size(), 1u);  // filed under the shooter
    EXPECT_EQ(manager.posFiled[0].first, static_cast<IUnit*>(&shooter));
    EXPECT_EQ(manager.posFiled[0].second, plugged);
}

TEST_F(BulletEffectBuildTest, AnEffectOfABulletHandedBackIsBuiltWhereItWasPlacedAndFollowsNothing) {
    EnterBattle();
    FakeBodyUnit& shooter = Unit(Combater::Player, {3.f, 0.f, 0.f});
    FakeBodyUnit& target = Unit(Combater::Enemy, {5.f, 0.f, 0.f});
    BulletVO vo = Bullet(0);
    vo.EffectBornTime = 0.25f;
    vo.Effect = {230};
    Fire(vo, shooter, &target);
    Frames(3);
    ASSERT_EQ(target.damages.size(), 1u);
    // The bullet is already back in the factory while its effect still waits out the 0.25 s, so
    // the effect has to be built from a placement stored earlier.
    EXPECT_EQ(BulletFactory::ActiveCount(), 0u);
    Frames(20);
    AEffect* e = Built(EffectType::SmokeExplosionWhite);
    ASSERT_NE(e, nullptr);
    // This is the shooter's fire point, one above its position, where the bullet started.
    EXPECT_NEAR(glm::distance(e->TF()->position(), glm::vec3(3.f, 1.f, 0.f)), 0.f, 1e-4f);
    // With the bullet gone there is no transform left to attach to, and an effect that follows
    // nothing is not filed with the manager either.
    EXPECT_EQ(e->AttachedPosTF(), nullptr);
    EXPECT_EQ(e->AttachedRotateTF(), nullptr);
    EXPECT_TRUE(manager.posFiled.empty());
}

} // namespace
