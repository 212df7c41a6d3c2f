// The cannon's aim in a challenge fight, driven by a finger through the real input
// service: the gun follows the finger and fires once per release, and a release off
// the field or over a UI object fires nothing.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <optional>

#include "battle/challenge/controller/BattleController.h"
#include "battle/units/camps/Camp.h"
#include "battle/units/camps/CampFactory.h"
#include "battle/units/camps/CampKinds.h"
#include "core/ecs/AController.h"
#include "core/hub/Source.h"
#include "core/media/InputSystem.h"
#include "data/store/RecordCentre.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/input/ScriptedInput.h"
#include "engine/physics/Colliders.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/LayerMask.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"
#include "support/battle/HudPage.h"
#include "tests/battle/challenge/ChallengeFieldTest.h"

namespace {

constexpr std::int32_t CannonId = 7000;

// A challenge fight on the challenge field under the packaged HUD page (a portrait
// screen of 750 x 1334 and the content's layer names), a main camera 30 above the
// field looking straight down, an aim plane over the field and a base cannon of the
// real kind built on the field, with 3 shots of ammunition under the challenge tag.
class ChallengeAimTest : public testing_support::ChallengeFieldTest {
protected:
    void SetUp() override {
        ChallengeFieldTest::SetUp();
        ui.emplace();
        KV::AController::RegisterSystems();
        engine::Input::SetBackend(feed);
        KV::Singleton<KV::InputSystem>::Dock();
        engine::GameObject* cameraObject = engine::GameObject::Create("Main Camera");
        cameraObject->SetTag("MainCamera");
        cameraObject->transform().SetPosition({0.f, 30.f, 0.f});
        cameraObject->transform().SetEulerAngles({90.f, 0.f, 0.f});
        camera = cameraObject->AddComponent<engine::Camera>();
        plane = engine::GameObject::Create("AimPlane");
        plane->SetLayer(engine::LayerMask::NameToLayer("AimPlane"));
        plane->transform().SetPosition({0.f, -0.5f, 0.f});
        plane->AddComponent<engine::BoxCollider>()->SetSize({14.f, 1.f, 36.f});

        KV::CampKinds::Register();
        KV::doubles::AddUnitTemplate("FixtureBody", glm::vec3(0.8f), KV::Source::Battle::UnitCampPrefabs);
        KV::UnitVO& cannon = KV::doubles::FixtureTables::Unit(CannonId, KV::UnitVO::FunctionCamp, 1000);
        cannon.Subclass = KV::CampFactory::CannonSubclass;
        cannon.Appearance = "FixtureBody";
        cannon.Bullet = 90;
        cannon.AttackInterval = 0.2f;
        cannon.Cooldown = 1.f;
        KV::doubles::FixtureTables::Bullet(90).Type = KV::Camp::DirectionBullet;
        // The aim line bounces off the field's sides.
        KV::Model::LeftBattleBorder() = -7.f;
        KV::Model::RightBattleBorder() = 7.f;
        dots = engine::GameObject::Create("Dots");
        for (int i = 0; i < 6; ++i) engine::GameObject::Create("Dot", &dots->transform());
    }
    void TearDown() override {
        KV::Source::Battle::UnitCampPrefabs.reset();
        ChallengeFieldTest::TearDown();
        ui.reset();
    }
    engine::Vector2 ScreenOf(const glm::vec3& world) const {
        const glm::vec3 p = camera->WorldToScreenPoint(world);
        return {p.x, p.y};
    }
    static bool OverUi(engine::Vector2 at) { return KV::InputSystem::IsPointerOverGameObjectInMobile({at.x, at.y, 0.f}); }
    KV::BattleController* Controller() { return dynamic_cast<KV::BattleController*>(Battle().Controller()); }
    // The fight with the cannon standing and ready.
    KV::Camp* Fight() {
        KV::ChallengeBattleManager& manager = Deploy();
        Troop(manager);
        manager.Field().units.BuildCannon(CannonId);
        auto* camp = dynamic_cast<KV::Camp*>(manager.Camp());
        EXPECT_NE(camp, nullptr);
        KV::RecordCentre::SetRecord(KV::RecordType::BattleCampBullet, 3, Tag);
        // The HUD's start: the camera moves to the fight's view, then the fight starts.
        Battle().Start();
        for (int i = 0; i < 3 * 60 && !manager.IsStartFight(); ++i) clock.Step();
        EXPECT_TRUE(manager.IsStartFight());
        EXPECT_EQ(Controller()->GetControllerMode(), KV::ControllerMode::Playing);
        for (int i = 0; i < 3 * 60 && camp && !camp->CDCheck(); ++i) clock.Step();
        EXPECT_TRUE(camp && camp->CDCheck());
        return camp;
    }
    // A finger down on the first screen point, moved through the middle to the last
    // and lifted there, frame by frame.
    void Swipe(engine::Vector2 from, engine::Vector2 to) {
        const float start = engine::Time::unscaledTime() + clock.Frame();
        feed->Down(start, from).Move(start + 0.1f, (from + to) * 0.5f).Move(start + 0.2f, to).Up(start + 0.3f, to);
        while (!feed->Finished()) clock.Step();
        clock.Step(2);
    }

    std::optional<testing_support::HudPage> ui;
    std::shared_ptr<engine::ScriptedInput> feed = std::make_shared<engine::ScriptedInput>();
    engine::Camera* camera = nullptr;
    engine::GameObject* plane = nullptr;
    engine::GameObject* dots = nullptr;
};

TEST_F(ChallengeAimTest, TheGunFollowsTheFingerAndFiresOncePerReleaseOnTheField) {
    KV::Camp* camp = Fight();
    ASSERT_NE(camp, nullptr);
    ASSERT_NE(Controller(), nullptr);
    KV::ChallengeBattleManager& manager = Manager();
    const std::int32_t ammo = manager.RemainAmmo();
    ASSERT_EQ(ammo, 3);
    const glm::vec3 pressAt{-1.f, 0.f, -4.f}, releaseAt{2.f, 0.f, 3.f};
    const engine::Vector2 from = ScreenOf(pressAt), to = ScreenOf(releaseAt);
    ASSERT_FALSE(OverUi(from));
    ASSERT_FALSE(OverUi(to));

    const float start = engine::Time::unscaledTime() + clock.Frame();
    feed->Down(start, from).Move(start + 0.1f, (from + to) * 0.5f).Move(start + 0.2f, to);
    while (!feed->Finished()) clock.Step();
    clock.Step(2);
    EXPECT_TRUE(Controller()->Aiming()) << "a press on the aim plane begins an aim";
    // The gun aims where the finger's ray meets the aim plane (the plane's top at 0).
    const engine::Ray ray = camera->ScreenPointToRay({to.x, to.y, 0.f});
    const glm::vec3 under = ray.GetPoint(-ray.origin.y / ray.direction.y);
    EXPECT_NEAR(camp->CurrentGoal().x, under.x, 0.05f);
    EXPECT_NEAR(camp->CurrentGoal().z, under.z, 0.05f);
    EXPECT_GT(camp->CurrentGoal().x, 0.f) << "towards the release, away from the press";
    EXPECT_EQ(manager.RemainAmmo(), ammo) << "no shot before the release";
    feed->Up(engine::Time::unscaledTime() + clock.Frame(), to);
    while (!feed->Finished()) clock.Step();
    clock.Step(2);
    EXPECT_FALSE(Controller()->Aiming());
    EXPECT_EQ(manager.RemainAmmo(), ammo - 1) << "one release, one shot";
    clock.Step(30);
    EXPECT_EQ(manager.RemainAmmo(), ammo - 1);
}

TEST_F(ChallengeAimTest, AReleaseOffTheFieldOrOverAUiObjectFiresNothing) {
    KV::Camp* camp = Fight();
    ASSERT_NE(camp, nullptr);
    KV::ChallengeBattleManager& manager = Manager();
    const std::int32_t ammo = manager.RemainAmmo();
    const engine::Vector2 from = ScreenOf({0.f, 0.f, -2.f});
    ASSERT_FALSE(OverUi(from));
    // Off the field: beside the aim plane, on open screen.
    const engine::Vector2 off = ScreenOf({8.5f, 0.f, -2.f});
    ASSERT_FALSE(OverUi(off));
    // Over a UI object: a panel along the bottom of the screen, over the field.
    engine::GameObject* canvas = engine::GameObject::Create("Canvas");
    canvas->AddComponent<engine::RectTransform>();
    canvas->AddComponent<engine::Canvas>();
    engine::GameObject* panel = engine::GameObject::Create("Panel", &canvas->transform());
    auto* rect = panel->AddComponent<engine::RectTransform>();
    rect->SetAnchors({0.5f, 0.f}, {0.5f, 0.f});
    rect->SetPivot({0.5f, 0.f});
    rect->SetSizeDelta({750.f, 300.f});
    panel->AddComponent<engine::Image>();
    engine::UiSystem::Instance().UpdateCanvases();
    const auto corners = rect->GetScreenCorners();
    const engine::Vector2 overUi = (corners[0] + corners[2]) * 0.5f;
    ASSERT_TRUE(OverUi(overUi));
    const engine::Ray below = camera->ScreenPointToRay({overUi.x, overUi.y, 0.f});
    const glm::vec3 underPanel = below.GetPoint(-below.origin.y / below.direction.y);
    ASSERT_TRUE(std::abs(underPanel.x) < 7.f && std::abs(underPanel.z) < 18.f) << "the panel covers the aim plane";

    for (const engine::Vector2 to : {overUi, off}) {
        Swipe(from, to);
        EXPECT_FALSE(Controller()->Aiming());
        EXPECT_EQ(manager.RemainAmmo(), ammo) << "released at " << to.x << ", " << to.y;
        EXPECT_TRUE(camp->CDCheck()) << "the gun stays ready";
    }
    // The same swipe ending on the field fires.
    Swipe(from, ScreenOf({1.f, 0.f, 2.f}));
    EXPECT_EQ(manager.RemainAmmo(), ammo - 1);
}

} // namespace
