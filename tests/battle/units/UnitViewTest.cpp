/*
 * Builds units from fixture rows and reads back what they show: tint and rim colours on the skin
 * material, the chosen template, shadow style, range circles and markers, hit point bar size and
 * animations. SetUp files the rows, layer names and templates, EnterBattleFlow starts the battle,
 * and Build then makes a unit by its row's id. Colours are read from the material and animation
 * triggers from the Animator, so a test sees the result and not just the unit's own record. Timed
 * effects need the fixture's clock to be stepped or advanced before they show. The tables and
 * layer names are shared beyond one test, which is why TearDown clears them again.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "battle/units/base/AUnit.h"
#include "battle/units/base/TintStack.h"
#include "core/define/Define.h"
#include "engine/core/Log.h"
#include "engine/render/Animator.h"
#include "engine/render/Renderer.h"
#include "engine/resources/Material.h"
#include "engine/scene/LayerMask.h"
#include "support/battle/UnitsTest.h"

namespace {

using namespace KV;
using namespace KV::doubles;
using testing_support::UnitsTest;

// A unit of a kind that takes its template by the base rules.
template <UnitType Type>
class ViewProbe : public AUnit {
public:
    KV_FRAMEWORK_PARENT(ViewProbe, AUnit)
    ViewProbe() : AUnit(Type, "ViewProbe") {}
};

constexpr std::int32_t TowerId = 1, BossId = 2, WallId = 3, PieceId = 4, BareId = 5, AnimatedId = 6;

std::shared_ptr<engine::GameObject> Template(const std::string& name) {
    return engine::GameObject::CreateTemplate(name);
}

class UnitViewTest : public UnitsTest {
protected:
    // The base step has to run first: UnitTowerPrefabs is written to further down without being
    // created here, unlike AssignPrefabs.
    void SetUp() override {
        UnitsTest::SetUp();
        UnitFactory::RegisterKind(UnitKind::Wall, std::make_unique<FixtureKindFactory<ViewProbe<UnitType::Wall>>>());
        UnitFactory::RegisterKind(UnitKind::EvaPlus,
                                  std::make_unique<FixtureKindFactory<ViewProbe<UnitType::EvaPlus>>>());
        FixtureTables::Unit(TowerId, UnitVO::FunctionTower);
        FixtureTables::Unit(BossId, UnitVO::FunctionTower).Boss = 1;
        FixtureTables::Unit(WallId, UnitVO::FunctionWall).Appearance = "W";
        FixtureTables::Unit(PieceId, UnitVO::FunctionTerrainPiece).Appearance = "S";
        FixtureTables::Unit(BareId, UnitVO::FunctionTower).Appearance = "Bare";
        FixtureTables::Unit(AnimatedId, UnitVO::FunctionTower).Appearance = "Animated";
        // The shadow test compares a skin's layer with these numbers: 17 for real-time shadows, 18
        // for the simple style and 8 for the projector.
        engine::LayerMask::SetLayerName(8, "Unit");
        engine::LayerMask::SetLayerName(17, "UnitRealShadow");
        engine::LayerMask::SetLayerName(18, "UnitNoShadow");

        // A body without skin, a body with a blob shadow and an animated body.
        (*Source::Battle::UnitTowerPrefabs)["Bare"] = Template("Bare");
        AddUnitTemplate("Animated");
        engine::GameObject& animated = *(*Source::Battle::UnitTowerPrefabs)["Animated"];
        animated.AddTemplateChild(engine::GameObject::CreateTemplate("SimpleShadow"));
        auto* animator = animated.AddComponent<engine::Animator>();
        // The attack clip's 2 seconds are the base for the event times in the animation test.
        // There is deliberately no state for the skill animation, as that test also asks for a
        // clip that does not exist.
        for (const auto& [name, length] : {std::pair{"idle", 1.f}, {"move", 1.f}, {"attack", 2.f}}) {
            engine::AnimatorState state;
            state.name = name;
            state.length = length;
            animator->states.push_back(state);
        }
        // The general templates of the range circles.
        Source::Battle::AssignPrefabs.emplace();
        for (const char* name : {"InnerCircle", "OuterCircle"}) {
            auto circle = Template(name);
            auto material = std::make_shared<engine::Material>(std::string(name));
            material->SetColor("_Color", glm::vec4(1.f));
            // SetAttackCircleColor is checked through this renderer's material, so the circles
            // need both; a bare template would do for size and position alone.
            circle->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(std::move(material));
            (*Source::Battle::AssignPrefabs)[name] = std::move(circle);
        }
    }
    void TearDown() override {
        Source::Battle::AssignPrefabs.reset();
        // The wall and piece tables are filled by the template test alone; resetting them here
        // keeps its entries, such as "W2", from deciding the look of units in later tests.
        Source::Battle::UnitWallPrefabs.reset();
        Source::Battle::UnitEvaPlusPrefabs.reset();
        engine::LayerMask::ResetNames();
        UnitsTest::TearDown();
    }

    // Both colour helpers dereference the material, so they suit units with a skin; for the bare
    // unit Material() is null.
    static glm::vec4 Tint(AUnit& u) { return u.Material()->GetColor("_ColorMultiply"); }
    static glm::vec4 Rim(AUnit& u) { return u.Material()->GetColor("_EmminsionColor"); }
    // Needs a child named "skin" carrying a renderer; neither lookup is checked for null.
    static engine::Renderer& Skin(AUnit& u) {
        return *u.TF()->FindDeep("skin")->gameObject().GetComponent<engine::Renderer>();
    }
};

TEST_F(UnitViewTest, BuffTintsStackAsANormalisedSumAndAHitFlashReturnsToIt) {
    EnterBattleFlow();
    AUnit& u = *Build(TowerId);
    ASSERT_NE(u.Material(), nullptr);
    EXPECT_TRUE(u.CanBeChangeFresnelColor());
    const glm::vec4 red(1.f, 0.f, 0.f, 1.f), blue(0.f, 0.f, 1.f, 1.f);

    // Each default colour goes onto a stack and the material shows the sum. Red plus blue gives
    // (1, 0, 1, 2): the alphas add up as well, but an alpha of 2 does not count as a channel that
    // needs scaling down.
    u.SetDefaultColor(red);
    u.SetDefaultColor(blue);
    EXPECT_EQ(Tint(u), glm::vec4(1.f, 0.f, 1.f, 2.f));  // no channel above 1: the sum as it is
    u.ResetDefaultColorToRemoveColor(red);
    EXPECT_EQ(Tint(u), blue);
    EXPECT_EQ(u.DefaultColor(), blue);

    // A hit flashes and returns to the buff tint.
    u.Damage(1, nullptr, nullptr);
    EXPECT_EQ(Tint(u), Define::Setting::DefaultBeAttackedColor);
    clock.Advance(0.3f);
    EXPECT_EQ(Tint(u), blue);

    u.ResetDefaultColorToRemoveColor(blue);
    EXPECT_EQ(Tint(u), glm::vec4(1.f));
    // The largest of red, green and blue is 2, so those three are divided by 2 to (1, 0.5, 0), and
    // alpha is set to 1.
    u.SetDefaultColor({2.f, 1.f, 0.f, 1.f});
    EXPECT_EQ(Tint(u), glm::vec4(1.f, 0.5f, 0.f, 1.f));
    u.SetDefaultColor({2.f, 1.f, 0.f, 1.f});  // stacked once
    EXPECT_EQ(u.DefaultColors().size(), 1u);
    // As the equal colour was not stacked a second time, a single removal is enough to bring back
    // white.
    u.ResetDefaultColorToRemoveColor({2.f, 1.f, 0.f, 1.f});
    EXPECT_EQ(Tint(u), glm::vec4(1.f));
    u.SetDefaultColor(red);
    u.ResetDefaultColorToOriginalColor();
    EXPECT_TRUE(u.DefaultColors().empty());
    EXPECT_EQ(Tint(u), glm::vec4(1.f));
}

TEST_F(UnitViewTest, RimColoursFromTheStackShineThreeTimesAsBright) {
    EnterBattleFlow();
    AUnit& u = *Build(TowerId);
    ASSERT_NE(u.Material(), nullptr);
    EXPECT_FLOAT_EQ(u.Material()->GetFloat("_FrenelPower"), 2.f * 0.5f + 0.5f);
    // The factor of three covers alpha too: (0.5, 0, 0, 1) is written to the material as (1.5, 0,
    // 0, 3).
    u.SetDefaultFresnelColor({0.5f, 0.f, 0.f, 1.f});
    EXPECT_EQ(Rim(u), glm::vec4(1.5f, 0.f, 0.f, 3.f));
    // TurnFresnel shows a colour without stacking it, so the reset that follows finds the stacked
    // red and not this green.
    u.TurnFresnel({0.f, 0.1f, 0.f, 1.f});
    EXPECT_EQ(Rim(u), glm::vec4(0.f, 0.3f, 0.f, 3.f));
    u.ResetToDefaultFresnelColor();
    EXPECT_EQ(Rim(u), glm::vec4(1.5f, 0.f, 0.f, 3.f));
    u.ResetDefaultFresnelColorToRemoveColor({0.5f, 0.f, 0.f, 1.f});
    EXPECT_EQ(Rim(u), glm::vec4(0.f, 0.f, 0.f, 1.f));  // the initial colour, unscaled

    // Without a skin the tint calls do nothing.
    AUnit& bare = *Build(BareId);
    // With no material to write to, the colour is not stacked either; otherwise the unit would
    // report a tint that nothing shows.
    EXPECT_EQ(bare.Material(), nullptr);
    bare.SetDefaultColor({1.f, 0.f, 0.f, 1.f});
    bare.TurnColor({1.f, 0.f, 0.f, 1.f});
    EXPECT_EQ(bare.CurrentColor(), glm::vec4(1.f));
    EXPECT_TRUE(bare.DefaultColors().empty());
}

TEST_F(UnitViewTest, DroppingTheMaterialRestoresItsInitialColours) {
    EnterBattleFlow();
    AUnit& u = *Build(TowerId);
    // The raw pointer is kept because asking the unit again would make it pick the material up
    // once more, and the dropped state could not be checked.
    engine::Material* skin = u.Material();
    ASSERT_NE(skin, nullptr);
    u.SetDefaultColor({1.f, 0.f, 0.f, 1.f});
    u.SetDefaultFresnelColor({0.f, 0.f, 1.f, 1.f});
    u.SetMaterial(nullptr);
    EXPECT_EQ(skin->GetColor("_ColorMultiply"), glm::vec4(1.f));
    EXPECT_EQ(skin->GetColor("_EmminsionColor"), glm::vec4(0.f, 0.f, 0.f, 1.f));
    EXPECT_TRUE(u.DefaultColors().empty() && u.FresnelColors().empty());
    EXPECT_FALSE(u.CanBeChangeFresnelColor());

    // Found again on the next use; handing the unit back restores it too.
    ASSERT_EQ(u.Material(), skin);
    u.SetDefaultColor({0.f, 1.f, 0.f, 1.f});
    // Recycling returns the unit to its pool without destroying it, so the reference can still be
    // read below.
    UnitFactory::Recycle(&u);
    EXPECT_EQ(skin->GetColor("_ColorMultiply"), glm::vec4(1.f));
    EXPECT_EQ(u.CurrentColor(), glm::vec4(1.f));
    EXPECT_TRUE(u.DefaultColors().empty());
}

TEST_F(UnitViewTest, TintStackEdgeCases) {
    EXPECT_EQ(TintStack::Normalise({0.5f, 1.f, 0.f, 3.f}), glm::vec4(0.5f, 1.f, 0.f, 3.f));
    // Divided by the largest colour channel, 4, the colour becomes (1, 0.5, 0). Alpha is replaced
    // by 1 rather than divided, which would have given 0.75.
    EXPECT_EQ(TintStack::Normalise({4.f, 2.f, 0.f, 3.f}), glm::vec4(1.f, 0.5f, 0.f, 1.f));
    // Colours are matched with a small tolerance, so a rounding difference still finds the stacked
    // entry while a step of 0.001 counts as another colour.
    EXPECT_TRUE(TintStack::Approximately({1.f, 0.f, 0.f, 1.f}, {1.0000001f, 0.f, 0.f, 1.f}));
    EXPECT_FALSE(TintStack::Approximately({1.f, 0.f, 0.f, 1.f}, {1.001f, 0.f, 0.f, 1.f}));
    TintStack stack;
    const glm::vec4 original(0.2f, 0.2f, 0.2f, 1.f);
    // The caller passes the colour to return to, as the stack itself does not know the material's
    // original one.
    EXPECT_EQ(stack.Pop({1.f, 0.f, 0.f, 1.f}, original), original);  // empty
    stack.Push({1.f, 0.f, 0.f, 1.f});
    // Popping a colour never pushed leaves the stack and answers its sum.
    EXPECT_EQ(stack.Pop({0.f, 1.f, 0.f, 1.f}, original), glm::vec4(1.f, 0.f, 0.f, 1.f));
    EXPECT_EQ(stack.Colors().size(), 1u);
}

TEST_F(UnitViewTest, TemplatesFollowTheKindAndFallBackFromTheTerrainTheme) {
    // With theme 2, a wall of appearance "W" looks for "W2" first and then for plain "W". A piece
    // of appearance "S" looks for "S2" and then for "S0", and its table holds a list of variants
    // under each name.
    battle.massifType = 2;
    Source::Battle::UnitWallPrefabs.emplace();
    (*Source::Battle::UnitWallPrefabs)["W"] = Template("W");
    Source::Battle::UnitEvaPlusPrefabs.emplace();
    (*Source::Battle::UnitEvaPlusPrefabs)["S0"] = {Template("S0a")};
    EnterBattleFlow();

    AUnit* wall = Build(WallId);
    ASSERT_NE(wall->GO(), nullptr);
    EXPECT_EQ(wall->GO()->name(), "W");
    (*Source::Battle::UnitWallPrefabs)["W2"] = Template("W2");
    // The themed template wins as soon as it is in the table, so the name is looked up for each
    // build and not remembered from the first wall.
    EXPECT_EQ(Build(WallId)->GO()->name(), "W2");

    EXPECT_EQ(Build(PieceId)->GO()->name(), "S0a");
    (*Source::Battle::UnitEvaPlusPrefabs)["S2"] = {Template("S2a"), Template("S2b")};
    // One of the two variants is picked per build, so the loop accepts either name and does not
    // demand that both turn up in six tries.
    for (int i = 0; i < 6; ++i) {
        const std::string name = Build(PieceId)->GO()->name();
        EXPECT_TRUE(name == "S2a" || name == "S2b") << name;
    }
    Source::Battle::UnitEvaPlusPrefabs->clear();
    // Logging is opened up to warnings just for this build, so that the capture can receive the
    // message, and is switched off again right after.
    engine::log::SetLevel(spdlog::level::warn);
    engine::log::Capture log;
    AUnit* lost = Build(PieceId);
    engine::log::SetLevel(spdlog::level::off);
    // A missing template does not make the build fail: the unit exists without a game object, and
    // its pivot position is the far parking place.
    EXPECT_EQ(lost->GO(), nullptr);
    // The unit without a look is named with the template it lacks.
    EXPECT_TRUE(log.Contains("AUnit: unit 4 (function type 200) has no template \"S\"; it is built without a look"));
    EXPECT_EQ(lost->PivotPosition(), glm::vec3(AUnit::FarParking));

    // Bound points fall back to the pivot, the pivot to the root.
    AUnit* bare = Build(BareId);
    EXPECT_EQ(bare->Pivot(), bare->TF());
    EXPECT_EQ(bare->HitPoint(), bare->TF());
    EXPECT_EQ(bare->HudPoint(), bare->TF());
}

TEST_F(UnitViewTest, ShadowStylesSwitchTheSkinAndTheBlobShadow) {
    // Set before the unit is built, as the unit takes over the battle's mode while it is set up.
    manager.shadowMode = ShadowCasterMode::RealTime;
    EnterBattleFlow();
    AUnit& u = *Build(AnimatedId);
    engine::Renderer& skin = Skin(u);
    EXPECT_EQ(u.CurShadowCasterMode(), ShadowCasterMode::RealTime);  // the battle's mode at set-up
    EXPECT_TRUE(skin.castShadows && skin.receiveShadows);
    EXPECT_EQ(skin.gameObject().layer(), 17);
    ASSERT_NE(u.LowPolyShadow(), nullptr);
    EXPECT_FALSE(u.LowPolyShadow()->activeSelf());

    // None is not a style to switch to; the request is ignored and the unit stays at RealTime.
    u.TurnShadowMode(ShadowCasterMode::None);
    EXPECT_EQ(u.CurShadowCasterMode(), ShadowCasterMode::RealTime);
    // The simple style takes the skin out of shadow casting and shows the blob instead, 0.1 above
    // the given height: 0.4 gives 0.5, and 1 gives 1.1 below.
    u.TurnShadowMode(ShadowCasterMode::Simple, 0.4f);
    EXPECT_EQ(u.CurShadowCasterMode(), ShadowCasterMode::Simple);
    EXPECT_FALSE(skin.castShadows || skin.receiveShadows);
    EXPECT_EQ(skin.gameObject().layer(), 18);
    EXPECT_TRUE(u.LowPolyShadow()->activeSelf());
    EXPECT_NEAR(u.LowPolyShadow()->transform().position().y, 0.5f, 1e-5f);
    // Asking for the mode already in force must not return early, or the blob would stay at the
    // old height.
    u.TurnShadowMode(ShadowCasterMode::Simple, 1.f);  // a new height only
    EXPECT_NEAR(u.LowPolyShadow()->transform().position().y, 1.1f, 1e-5f);
    u.TurnShadowMode(ShadowCasterMode::Projector);
    EXPECT_EQ(skin.gameObject().layer(), 8);
    EXPECT_FALSE(u.LowPolyShadow()->activeSelf());

    AUnit& bare = *Build(BareId);  // no skin renderer: the mode stays
    bare.TurnShadowMode(ShadowCasterMode::NoShadow);
    // The battle's RealTime did not take hold at set-up either, so the mode still reads None.
    EXPECT_EQ(bare.CurShadowCasterMode(), ShadowCasterMode::None);
}

TEST_F(UnitViewTest, RangeCirclesAndMarkers) {
    EnterBattleFlow();
    AUnit& u = *Build(TowerId);
    clock.Step();
    // A size this close to zero still creates the circle but leaves it inactive.
    u.SetOuterAttackCircle({}, 0.005f);
    ASSERT_NE(u.OuterAttackCircle(), nullptr);
    EXPECT_FALSE(u.OuterAttackCircle()->activeSelf());
    u.SetInnerAttackCircle({}, 0.2f);
    ASSERT_NE(u.InnerAttackCircle(), nullptr);
    EXPECT_TRUE(u.InnerAttackCircle()->activeSelf());
    // The requested 0.2 is raised to a smallest scale of 0.5.
    EXPECT_EQ(u.InnerAttackCircle()->transform().localScale(), glm::vec3(0.5f));
    const glm::vec3 at = u.InnerAttackCircle()->transform().position();
    EXPECT_EQ(at, glm::vec3(u.PivotPosition().x, 0.1f, u.PivotPosition().z));

    u.ShowAttackRangeCircle();
    const float hit = u.VO().HitRadius;
    EXPECT_TRUE(u.OuterAttackCircle()->activeSelf());
    // The scale is a diameter, twice the sum of the range and the unit's hit radius.
    EXPECT_FLOAT_EQ(u.OuterAttackCircle()->transform().localScale().x, 2.f * (u.CurAttr().RangeMax() + hit));
    u.SetAttackCircleColor({0.f, 1.f, 0.f, 1.f});
    EXPECT_EQ(u.OuterAttackCircle()->GetComponent<engine::MeshRenderer>()->material()->color(),
              glm::vec4(0.f, 1.f, 0.f, 1.f));
    u.HideAttackRangeCircle();
    EXPECT_FALSE(u.OuterAttackCircle()->activeSelf() || u.InnerAttackCircle()->activeSelf());

    u.ShowTargetSign(false, {1.f, 2.f, 3.f});
    u.ShowTargetSign(false, {2.f, 2.f, 3.f});
    EXPECT_EQ(u.TargetSigns().size(), 2u);
    // With false each call adds a marker at a place of its own; with true the earlier ones go and
    // a single marker stands 2.7 above the pivot.
    u.ShowTargetSign(true, {});
    ASSERT_EQ(u.TargetSigns().size(), 1u);
    EXPECT_EQ(u.TargetSigns()[0]->transform().position(), u.PivotPosition() + glm::vec3(0.f, 2.7f, 0.f));
    EXPECT_FLOAT_EQ(u.TargetSigns()[0]->transform().localScale().x, 0.4f);

    // Handing the unit back drops circles and markers.
    UnitFactory::Recycle(&u);
    EXPECT_EQ(u.InnerAttackCircle(), nullptr);
    EXPECT_EQ(u.OuterAttackCircle(), nullptr);
    EXPECT_TRUE(u.TargetSigns().empty());
}

TEST_F(UnitViewTest, HpBarSizesFollowTheWorldsThresholds) {
    EnterBattleFlow();
    AUnit& boss = *Build(BossId);
    AUnit& u = *Build(TowerId);  // 200 hit points
    // The width starts at 30 and grows by 15 for each threshold reached, and being equal counts as
    // reached. With 200 hit points, {200, 600} gives 45, {100, 201} also 45, and {100, 200} gives
    // 60. A boss has a width of 100 whatever the thresholds are.
    const struct {
        std::vector<std::int32_t> levels;
        float width;
    } cases[] = {
        {{}, 30.f}, {{300, 600}, 30.f}, {{200, 600}, 45.f}, {{100, 201}, 45.f}, {{100, 200}, 60.f}, {{100}, 45.f},
    };
    for (const auto& c : cases) {
        manager.HpLevels() = c.levels;
        EXPECT_EQ(u.GetHPIconSize(), glm::vec2(c.width, 11.f)) << c.levels.size();
        EXPECT_EQ(boss.GetHPIconSize(), glm::vec2(100.f, 11.f));
    }
}

TEST_F(UnitViewTest, AnimationsPlayOnTheNextTickAndTheirEventsAtTheClipsTime) {
    EnterBattleFlow();
    AUnit& u = *Build(AnimatedId);
    engine::Animator* animator = u.UnitAnimator();
    ASSERT_NE(animator, nullptr);
    EXPECT_FLOAT_EQ(u.AnimClipTimes().at("attack"), 2.f);

    u.PlayAnim(AnimationType::Move, 1.f);
    // PlayAnim just notes the request; the animation and its trigger change on a later tick.
    EXPECT_EQ(u.CurAnimation(), AnimationType::None);
    clock.Step(2);
    EXPECT_EQ(u.CurAnimation(), AnimationType::Move);
    EXPECT_EQ(animator->GetInteger("trigger"), 3);
    clock.Advance(0.15f);
    // The trigger is put back to 0 a moment after the play, while the animation itself stays
    // current.
    EXPECT_EQ(animator->GetInteger("trigger"), 0);

    // Several requests in a frame: the last accepted one plays; move at the same speed is ignored.
    u.PlayAnim(AnimationType::Idle, 1.f);
    u.PlayAnim(AnimationType::Attack, 1.5f);
    // Move at speed 1 is what is playing now, so this request is dropped and the attack, which had
    // replaced idle, stays the pending one.
    u.PlayAnim(AnimationType::Move, 1.f);
    clock.Step(2);
    EXPECT_EQ(u.CurAnimation(), AnimationType::Attack);
    EXPECT_FLOAT_EQ(animator->speed, 1.5f);
    EXPECT_EQ(animator->GetInteger("trigger"), 2);

    int events = 0;
    // A negative event time means the end of the clip: 2 seconds at speed 1, so nothing at 1.9 and
    // one event by 2.1.
    u.PlayAnim(AnimationType::Attack, 1.f, [&] { ++events; }, -1.f);
    clock.Advance(1.9f);
    EXPECT_EQ(events, 0);
    clock.Advance(0.2f);
    EXPECT_EQ(events, 1);
    u.PlayAnim(AnimationType::Attack, 1.f, [&] { ++events; }, 2.5f);  // longer than the clip
    u.PlayAnim(AnimationType::Skill, 1.f, [&] { ++events; }, 0.1f);  // no such clip
    // Three seconds would be enough for both events, at 2.5 and 0.1, had either been scheduled.
    clock.Advance(3.f);
    EXPECT_EQ(events, 1);
}

} // namespace
