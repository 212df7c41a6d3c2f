#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "battle/units/creatures/Hero.h"
#include "battle/units/creatures/Troop.h"
#include "core/media/InputSystem.h"
#include "data/model/Model.h"
#include "data/store/RecordCentre.h"
#include "data/store/SaveObject.h"
#include "data/tables/combat/HeroSkillVODictionary.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/input/ScriptedInput.h"
#include "engine/physics/Colliders.h"
#include "engine/render/Camera.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "support/battle/HudPage.h"
#include "tests/battle/core/controller/DeployFieldTest.h"
#include "tutorial/GuideCode.h"
#include "tutorial/GuideSystem.h"
#include "tutorial/GuideWatchObject.h"
#include "tutorial/TutorialRegistration.h"
#include "ui/battle/hud/HudPagesRegistration.h"
#include "ui/widgets/HudWidgets.h"
#include "ui/battle/hud/UIBattleSetter.h"
#include "contracts/Services.h"
#include "ui/battle/hud/ControllerHud.h"

namespace hud_test {

// A hero of the fixture field: a hero walking with the scripted mover.
class FixtureHero : public KV::Hero {
public:
    KV_FRAMEWORK_PARENT(FixtureHero, Hero)

protected:
    std::unique_ptr<KV::MoverExecuter> NewMover() override { return std::make_unique<KV::doubles::ScriptedMover>(); }
};

// Warriors of the fixture: heroes for records with the hero bit, scripted creatures else.
class WarriorKinds : public KV::UnitKindFactory {
public:
    KV::AUnit* Build(const KV::UnitVO& vo, const BeforeInit& beforeInit) override {
        if (vo.isHeroCreatureUnitVO()) return Make<FixtureHero>(vo, beforeInit);
        return Make<KV::doubles::ScriptedCreature>(vo, beforeInit);
    }
    void ReleaseCache() override {
        ReleaseCacheOf<FixtureHero>();
        ReleaseCacheOf<KV::doubles::ScriptedCreature>();
    }
    void Release() override {
        ReleaseOf<FixtureHero>();
        ReleaseOf<KV::doubles::ScriptedCreature>();
    }
};

// The battle HUD page of the packaged template over a deployment with the real input
// controller (DeployFieldTest): troop 1010 (3 Qi), 1030 (6 Qi), building 3001 (2 Qi)
// and hero 1200 (4 Qi, hero skill 50 of 8 s), 5 Qi of 10, 3 placement permissions
// out of 3, the main camera 30 above the field looking down, a ground box on "Earth"
// and the pointer fed by a scripted input on a 750 x 1334 screen.
class HudButtonsTest : public testing_support::DeployFieldTest {
protected:
    static constexpr std::int32_t kHero = 1200;
    static constexpr std::int32_t kHeroSkill = 50;

    void BeforeController() override {
        engine::Input::SetBackend(feed);
        KV::Singleton<KV::InputSystem>::Dock();
        engine::GameObject* cameraObject = engine::GameObject::Create("Main Camera");
        cameraObject->SetTag("MainCamera");
        cameraObject->transform().SetPosition({0.f, 30.f, 12.f});
        cameraObject->transform().SetEulerAngles({90.f, 0.f, 0.f});
        camera = cameraObject->AddComponent<engine::Camera>();
    }
    void SetUp() override {
        DeployFieldTest::SetUp();
        KV::UnitFactory::RegisterKind(KV::UnitKind::Warrior, std::make_unique<WarriorKinds>());
        KV::doubles::FixtureTables::Bullet(901).Type = 0;
        KV::UnitSkillVO& skill = KV::Singleton<KV::HeroSkillVODictionary>::Dock().m_MapSkillVO[kHeroSkill];
        skill.ID = kHeroSkill;
        skill.Type = KV::Hero::ActiveSkill;
        skill.Value = {900, 901};
        skill.Cooldown = 8.f;
        skill.AttackInterval = 0.5f;
        skill.BulletBornTime = 0.9f;
        skill.Count = 1;
        skill.Icon = 7;
        field.weaponHero = [](KV::Hero* hero) { hero->AddSpecialSkill(kHeroSkill); };
        battle.controller = controller;
        troop = KV::Troop(kHero, {1010, 1030, kHero}, {3001}, {});
        field.troop = &troop;
        field.costs = {{1010, 3}, {1030, 6}, {3001, 2}, {kHero, 4}};
        KV::RecordCentre::SetRecord(KV::RecordType::BattleMilitaryPermission, 3, 1);
        KV::Model::SaveObject().MaxMap = 2;

        ui.emplace();
        // The controller's HUD, as the start-up installs it.
        KV::RegisterHudPages();
        KV::Services::Install<KV::IControllerHud>(std::make_unique<KV::ControllerHud>());
        // The layer names are the packaged content's from here on.
        ground = engine::GameObject::Create("Ground");
        ground->SetLayer(engine::LayerMask::NameToLayer("Earth"));
        ground->transform().SetPosition({0.f, -0.5f, 18.f});
        ground->AddComponent<engine::BoxCollider>()->SetSize({14.f, 1.f, 36.f});

        page = KV::WQUIPage::ShowPage<KV::UIBattleSetter>();
        ASSERT_NE(page, nullptr);
        // The bottom panel slides in.
        clock.Advance(0.5f);
    }
    void TearDown() override {
        KV::WQUIPage::ClosePage<KV::UIBattleSetter>();
        ui.reset();
        DeployFieldTest::TearDown();
    }

    // The deploy phase as the normal manager opens it.
    void Deploy() {
        page->OnDeploy();
        page->EnableCallTroopFunc();
        clock.Step();
    }
    // The first world's deployment with the summon guide opened on the call button, as
    // the tutorial's pages start it.
    void DeployWithTheSummonGuide() {
        KV::RegisterTutorialComponents();
        KV::RegisterTutorialPages();
        KV::Singleton<KV::GuideSystem>::Dock().Active();
        KV::Model::SaveObject().MaxMap = 1;
        KV::Model::SaveObject().MaxMission = 1;
        Deploy();
        ASSERT_NE(page->Deploy().CallTroopGO.get(), nullptr);
        KV::GuideSystem::Watch(KV::GuideCode::SummonBeginGuide, KV::GuideWatchObject::Make(page->Deploy().CallTroopGO.get()));
        ASSERT_EQ(KV::GuideSystem::Running(), KV::GuideCode::SummonBeginGuide);
    }
    void SetQi(std::int32_t qi) {
        KV::RecordCentre::SetRecord(KV::RecordType::BattleQi, qi, 1);
        // The Qi view counts to a new amount over 0.3 s.
        clock.Advance(0.5f);
    }

    engine::GameObject* Button(std::int32_t unitId) const {
        engine::GameObject* button = nullptr;
        return page->Deploy().ButtonMap.TryGetValueByKey(unitId, button) ? button : nullptr;
    }
    engine::Image* Face(std::int32_t unitId) const {
        return KV::HudWidgets::ChildComponent<engine::Image>(Button(unitId), "unit/Face");
    }
    bool FaceGrey(std::int32_t unitId) const { return KV::HudWidgets::IsGrey(Face(unitId)); }
    static std::string Text(const engine::GameObject* root, std::string_view path) {
        auto* label = KV::HudWidgets::ChildComponent<engine::Text>(root, path);
        return label ? label->text() : std::string("<no label>");
    }
    // The object at the path (the root itself for an empty path) is set to show.
    static bool Shown(const engine::GameObject* root, std::string_view path) {
        return KV::HudWidgets::Shown(path.empty() ? root : KV::HudWidgets::Under(root, path));
    }

    // Screen points of a UI object's centre and of a world point.
    static engine::Vector2 ScreenCentre(engine::GameObject* go) {
        auto* rect = dynamic_cast<engine::RectTransform*>(&go->transform());
        const auto c = rect->GetScreenCorners();
        return (c[0] + c[2]) * 0.5f;
    }
    engine::Vector2 ScreenOf(const glm::vec3& world) const {
        const glm::vec3 p = camera->WorldToScreenPoint(world);
        return {p.x, p.y};
    }
    // A finger pressed on the unit's button, dragged in four steps to the screen point
    // and lifted there, frame by frame.
    void DragButtonTo(std::int32_t unitId, engine::Vector2 to) {
        engine::GameObject* button = Button(unitId);
        ASSERT_NE(button, nullptr) << unitId;
        feed->Drag(engine::Time::unscaledTime() + 0.02f, ScreenCentre(button), to, 0.2f, 4);
        while (!feed->Finished()) clock.Step();
        clock.Step(2);
    }
    // The point the drop aims at for the grid corner of the cell: the page places a
    // drop half a cell deeper than the pointer's ray meets the ground.
    glm::vec3 AimAt(std::int32_t x, std::int32_t z) const {
        return Corner(x, z) + glm::vec3(0.1f, 0.f, 0.1f - 0.5f);
    }

    // The hero on the field with its skill, as the manager builds it.
    FixtureHero* HeroOnField() {
        KV::UnitVO vo = KV::Singleton<KV::UnitVODictionary>::Dock().GetUnitVOByID(kHero);
        vo.CombaterIdentity = static_cast<std::int32_t>(KV::Combater::Player);
        auto* hero = dynamic_cast<FixtureHero*>(KV::UnitFactory::BuildUnit(field.Body(), vo));
        if (!hero) return nullptr;
        hero->SetActorPosition(field.CellCentre(5, 8));
        field.AddCreature(*hero);
        hero->SetState(KV::UnitState::Idle);
        field.heroOnField = hero->UniqueID();
        return hero;
    }

    std::shared_ptr<engine::ScriptedInput> feed = std::make_shared<engine::ScriptedInput>();
    engine::Camera* camera = nullptr;
    engine::GameObject* ground = nullptr;
    KV::Troop troop;
    std::optional<testing_support::HudPage> ui;
    KV::UIBattleSetter* page = nullptr;
};

} // namespace hud_test
