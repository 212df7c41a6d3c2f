#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "battle/units/base/AUnit.h"
#include "battle/units/base/AUnitComponent.h"
#include "battle/units/base/UnitComponentFactory.h"
#include "battle/units/base/parts/UnitAnimation.h"
#include "engine/render/Animator.h"
#include "engine/resources/Material.h"
#include "support/battle/UnitsTest.h"

namespace {

using namespace KV;
using namespace KV::doubles;
using testing_support::UnitsTest;

// A kind with steps of its own where the parts call back into the unit.
class StepProbe : public AUnit {
public:
    KV_FRAMEWORK_PARENT(StepProbe, AUnit)
    StepProbe() : AUnit(UnitType::Wall, "StepProbe") {}

    void SetInnerAttackCircle(const glm::vec3& pos, float i) override {
        inner.push_back(i);
        AUnit::SetInnerAttackCircle(pos, i);
    }
    void SetOuterAttackCircle(const glm::vec3& pos, float i) override {
        outer.push_back(i);
        AUnit::SetOuterAttackCircle(pos, i);
    }
    void AddOrRemoveComponent(AUnitComponent* component, bool isAdd, bool refreshEdit, bool AddOrRemoveEdit) override {
        (isAdd ? added : removed).push_back(component->ID());
        AUnit::AddOrRemoveComponent(component, isAdd, refreshEdit, AddOrRemoveEdit);
    }
    void SetSpeed(std::int32_t value) override { speeds.push_back(value); }

    std::vector<float> inner, outer;
    std::vector<std::int32_t> added, removed, speeds;
};

constexpr std::int32_t TowerId = 1, ProbeId = 2, SpeedComponent = 301, PlugComponent = 302;

class UnitPartsTest : public UnitsTest {
protected:
    void SetUp() override {
        UnitsTest::SetUp();
        UnitFactory::RegisterKind(UnitKind::Wall, std::make_unique<FixtureKindFactory<StepProbe>>());
        FixtureTables::Unit(TowerId, UnitVO::FunctionTower);
        FixtureTables::Unit(ProbeId, UnitVO::FunctionWall);
        FixtureTables::Component(SpeedComponent, {FixtureTables::Attribute(2, 1.f)});
        FixtureTables::Component(PlugComponent, {FixtureTables::Attribute(3, 4.f)}, 1);
        // The general templates of the range circles, bare.
        Source::Battle::AssignPrefabs.emplace();
        for (const char* name : {"InnerCircle", "OuterCircle"})
            (*Source::Battle::AssignPrefabs)[name] = engine::GameObject::CreateTemplate(name);
    }
    void TearDown() override {
        Source::Battle::AssignPrefabs.reset();
        UnitsTest::TearDown();
    }
};

// The parts reach the kind's own steps, never the base's behind its back: a kind that
// overrides a circle setter, the component step or the speed sees every call.
TEST_F(UnitPartsTest, ThePartsGoThroughTheKindsOwnSteps) {
    auto* u = dynamic_cast<StepProbe*>(Build(ProbeId));
    ASSERT_NE(u, nullptr);
    const float hit = u->VO().HitRadius;

    u->ShowAttackRangeCircle();
    ASSERT_EQ(u->outer.size(), 1u);
    ASSERT_EQ(u->inner.size(), 1u);
    EXPECT_FLOAT_EQ(u->outer[0], 2.f * (u->CurAttr().RangeMax() + hit));
    EXPECT_FLOAT_EQ(u->inner[0], 2.f * (u->CurAttr().RangeMin() + hit));

    u->MountSavedComponents({SpeedComponent, PlugComponent}, true);
    EXPECT_EQ(u->added, (std::vector<std::int32_t>{SpeedComponent, PlugComponent}));
    // The move-speed effect of the first component reached the kind's speed.
    ASSERT_EQ(u->speeds.size(), 1u);
    EXPECT_EQ(u->speeds[0], static_cast<std::int32_t>(u->CurAttr().MoveSpeed()));
    EXPECT_EQ(u->LitPlugSlots(), 2);

    // Handing the unit back unmounts through the kind's step, in mounting order.
    UnitFactory::Recycle(u);
    EXPECT_EQ(u->removed, (std::vector<std::int32_t>{SpeedComponent, PlugComponent}));
    EXPECT_TRUE(u->PickedUnitComponents().empty());
    EXPECT_EQ(u->LitPlugSlots(), 0);
}

// Every part lets go when the unit is handed back, and the next unit the pool gives
// out starts clean in each of them.
TEST_F(UnitPartsTest, AHandedBackUnitLeavesNothingBehindInAnyPart) {
    EnterBattleFlow();
    AUnit* u = Build(TowerId);
    ASSERT_NE(u->Material(), nullptr);
    u->SetDefaultColor({1.f, 0.f, 0.f, 1.f});
    u->SetDefaultFresnelColor({0.f, 0.f, 1.f, 1.f});
    u->ShowAttackRangeCircle();
    u->SetSearchCircle();
    u->ShowTargetSign(false, {1.f, 0.f, 1.f});
    u->ShowPlugSlotView();
    u->MountSavedComponents({PlugComponent}, true);
    u->TurnShadowMode(ShadowCasterMode::RealTime);
    ASSERT_NE(u->OuterAttackCircle(), nullptr);
    ASSERT_EQ(u->TargetSigns().size(), 1u);
    ASSERT_TRUE(u->HasAttributes());

    UnitFactory::Recycle(u);
    EXPECT_EQ(u->Material(), nullptr);
    EXPECT_TRUE(u->DefaultColors().empty() && u->FresnelColors().empty());
    EXPECT_EQ(u->CurrentColor(), glm::vec4(1.f));
    EXPECT_EQ(u->InnerAttackCircle(), nullptr);
    EXPECT_EQ(u->OuterAttackCircle(), nullptr);
    EXPECT_EQ(u->SearchCircle(), nullptr);
    EXPECT_TRUE(u->TargetSigns().empty());
    EXPECT_FALSE(u->IsShowPlugSlot());
    EXPECT_TRUE(u->PickedUnitComponents().empty());
    EXPECT_EQ(u->CurShadowCasterMode(), ShadowCasterMode::None);
    EXPECT_EQ(u->LowPolyShadow(), nullptr);
    EXPECT_EQ(u->UnitAnimator(), nullptr);
    EXPECT_FALSE(u->HasAttributes());
    EXPECT_FALSE(u->IsAlive());

    AUnit* again = Build(TowerId);
    EXPECT_TRUE(again->HasAttributes());
    EXPECT_EQ(again->CurHP(), again->CurAttr().HP());
    EXPECT_TRUE(again->DefaultColors().empty());
    EXPECT_EQ(again->LitPlugSlots(), 0);
    EXPECT_TRUE(again->TargetSigns().empty());
    ASSERT_NE(again->Material(), nullptr);
    EXPECT_EQ(again->Material()->GetColor("_ColorMultiply"), glm::vec4(1.f));
}

// Letting go of the animator puts it at rest at once, and a play or trigger reset
// still pending then never reaches it.
TEST_F(UnitPartsTest, AnUnboundAnimationLeavesTheAnimatorAtRest) {
    auto body = engine::GameObject::CreateTemplate("Body");
    auto* animator = body->AddComponent<engine::Animator>();
    engine::AnimatorState attack;
    attack.name = "attack";
    attack.length = 2.f;
    animator->states.push_back(attack);

    UnitAnimation animation;
    animation.Bind(*body);
    EXPECT_EQ(animation.UnitAnimator(), animator);
    EXPECT_FLOAT_EQ(animation.AnimClipTimes().at("attack"), 2.f);

    int events = 0;
    animation.PlayAnim(AnimationType::Attack, 1.5f, [&] { ++events; }, 1.f);
    clock.Step(2);
    EXPECT_EQ(animation.CurAnimation(), AnimationType::Attack);
    EXPECT_EQ(animator->GetInteger("trigger"), 2);

    // A new play brings the pending event forward to the next tick.
    animation.PlayAnim(AnimationType::Idle, 1.f, {}, -1.f);
    EXPECT_EQ(events, 0);
    animation.Unbind();
    EXPECT_EQ(animator->GetInteger("trigger"), 0);
    EXPECT_FLOAT_EQ(animator->speed, 1.f);
    EXPECT_EQ(animation.UnitAnimator(), nullptr);
    EXPECT_TRUE(animation.AnimClipTimes().empty());
    EXPECT_EQ(animation.CurAnimation(), AnimationType::None);
    clock.Step(2);
    EXPECT_EQ(events, 1);
    EXPECT_EQ(animation.CurAnimation(), AnimationType::None);
    EXPECT_EQ(animator->GetInteger("trigger"), 0);

    // Released, the pending event does not run either.
    animation.Bind(*body);
    animation.PlayAnim(AnimationType::Attack, 1.f, [&] { ++events; }, 0.5f);
    animation.Release();
    clock.Advance(1.f);
    EXPECT_EQ(events, 1);
}

} // namespace
