#pragma once
#include "support/battle/FixtureCreatures.h"
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "battle/challenge/controller/BattleController.h"
#include "contracts/Services.h"
#include "core/collections/Pair.h"
#include "core/ecs/AController.h"
#include "core/ecs/CoreSystems.h"
#include "core/hub/Source.h"
#include "core/media/InputSystem.h"
#include "core/media/ResourceMgr.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/input/ScriptedInput.h"
#include "engine/physics/Colliders.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/LayerMask.h"
#include "engine/scene/Transform.h"
#include "engine/ui/RectTransform.h"
#include "support/battle/HudPage.h"
#include "support/battle/TouchPath.h"
#include "tests/battle/challenge/ChallengeFieldTest.h"
#include "ui/battle/hud/ControllerHud.h"
#include "ui/battle/hud/HudPagesRegistration.h"
#include "ui/battle/hud/UIBattleSetter.h"

namespace challenge_test {

// The challenge battle's input controller, as its model takes it, over a deployment of
// the real challenge manager (ChallengeFieldTest's map group 31) on the battle HUD page:
// the real HUD, the real input service fed by a scripted pointer, the main camera 30
// above the grid looking down and a ground box on "Earth" under it. The challenge world
// allows what the shipped one does: 6 placements, 1010 and 1030 three times each (3 and
// 4 Qi, five of a squad) and 1100 twice; the battle's Qi is tag 2's, 20 of 30. The marker templates are
// the shipped ones (the troop handle rebuilt in their shape with its hit box); the bench
// is three stages on the "ControllerCache" layer laid out in view, 4 apart, at row 10 of
// the field, outside the deploy area.
class ChallengeFieldHudTest : public testing_support::ChallengeFieldTest {
protected:
    static constexpr std::int32_t kTag = 2;

    void SetUp() override {
        ChallengeFieldTest::SetUp();
        // The shipped troops' prices and squads: 1010 for 3 Qi, 1030 for 4, five a placement.
        for (const auto& [id, cost] : {std::pair{1010, 3}, std::pair{1030, 4}}) {
            KV::UnitVO& vo = KV::doubles::FixtureTables::Unit(id, 100);
            vo.Cost = cost;
            vo.CostNum = 5;
            vo.Appearance = "FixtureCreature";
        }
        // The troops are creatures, as the game's warrior kind builds them.
        KV::UnitFactory::RegisterKind(KV::UnitKind::Warrior,
                                      std::make_unique<KV::doubles::FixtureKindFactory<KV::doubles::ScriptedCreature>>());
        KV::doubles::AddCreatureTemplate("FixtureCreature", 2.f);
        // The systems the controller runs on, as the start-up registers them.
        KV::CoreSystems::Register();
        KV::AController::RegisterSystems();
        engine::Input::SetBackend(feed);
        KV::Singleton<KV::InputSystem>::Dock();
        engine::GameObject* cameraObject = engine::GameObject::Create("Main Camera");
        cameraObject->SetTag("MainCamera");
        cameraObject->transform().SetEulerAngles({90.f, 0.f, 0.f});
        camera = cameraObject->AddComponent<engine::Camera>();
        // The battle scene's camera point, 30 above row 8 of the grid looking down, so the
        // deploy area and the bench show above the HUD's bottom panel; the battle's Init
        // takes the controller's camera positions from it.
        engine::GameObject* point = engine::GameObject::Create("CameraPoint");
        point->transform().SetPositionAndRotation(glm::vec3(0.f, 30.f, -6.f),
                                                  cameraObject->transform().rotation());
        cameraObject->transform().SetPosition(point->transform().position());
        ui.emplace();
        // The controller's HUD, as the start-up installs it.
        KV::RegisterHudPages();
        KV::Services::Install<KV::IControllerHud>(std::make_unique<KV::ControllerHud>());
        page = KV::WQUIPage::ShowPage<KV::UIBattleSetter>();
        ASSERT_NE(page, nullptr);
        // The bottom panel slides in.
        clock.Advance(0.5f);
    }
    void TearDown() override {
        KV::WQUIPage::ClosePage<KV::UIBattleSetter>();
        ui.reset();
        KV::Source::Battle::AssignPrefabs.reset();
        ChallengeFieldTest::TearDown();
    }
    void WriteMoreTables() override {
        ChallengeFieldTest::WriteMoreTables();
        Write("Campaign.json", R"({"Data":[{"ID":1001,"DefaultStage":40,"HPLevel":[40,80,120],
            "MilitaryPermission":6,"SoldierMax":[1010,3,1030,3,1100,2]}]})");
    }

    // The go action's deployment on the real manager, then the HUD's deploy phase, the
    // camera over the grid and the bench of three stages.
    void Deploy() {
        ChallengeFieldTest::Deploy();
        controller = dynamic_cast<KV::BattleController*>(Battle().Controller());
        ASSERT_NE(controller, nullptr);
        const glm::vec3 middle = Corner(7, 12);
        engine::GameObject* ground = engine::GameObject::Create("Ground");
        ground->SetLayer(engine::LayerMask::NameToLayer("Earth"));
        ground->transform().SetPosition(middle + glm::vec3(0.f, -0.5f, 0.f));
        ground->AddComponent<engine::BoxCollider>()->SetSize({14.f, 1.f, 36.f});
        KV::Source::Battle::AssignPrefabs =
            KV::Source::Battle::ByName(KV::ResourceMgr::LoadAll<engine::GameObject>("AssistObject"));
        // A troop handle as the shipped one is shaped: its hit box on a child.
        std::shared_ptr<engine::GameObject> handle = engine::GameObject::CreateTemplate("SelectUnitHandle");
        std::unique_ptr<engine::GameObject> hit = engine::GameObject::CreateTemplate("Hit");
        hit->SetLayer(engine::LayerMask::NameToLayer("SelectHandle"));
        hit->transform().SetLocalPosition({0.f, 0.5f, 0.f});
        hit->AddComponent<engine::BoxCollider>()->SetSize({0.9f, 1.f, 1.4f});
        handle->AddTemplateChild(std::move(hit));
        (*KV::Source::Battle::AssignPrefabs)["SelectUnitHandle"] = std::move(handle);
        page->OnDeploy();
        page->EnableCallTroopFunc();
        clock.Step();
        KV::IBattleController::CachedDataMap& bench = controller->Bench().ResetMap();
        const int layer = engine::LayerMask::NameToLayer("ControllerCache");
        for (int i = 0; i < 3; ++i) {
            engine::GameObject* stage = engine::GameObject::Create("Stage" + std::to_string(i));
            stage->SetLayer(layer);
            stage->transform().SetPosition(Corner(2 + 4 * i, 10) + glm::vec3(0.f, 0.5f, 0.75f));
            stage->AddComponent<engine::BoxCollider>()->SetSize(glm::vec3(1.8f, 0.5f, 1.4f));
            bench[stage] = nullptr;
            stages.push_back(stage);
        }
        controller->RefreshCachedView(false);
        // The camera and the bench settle.
        clock.Step(60);
        KV::RecordCentre::SetRecordLimit(KV::RecordType::BattleQi, 30, kTag);
        KV::RecordCentre::SetRecord(KV::RecordType::BattleQi, 20, kTag);
    }

    glm::vec3 Corner(std::int32_t x, std::int32_t z) { return Manager().LocationPosition(x, z); }
    std::int32_t Qi() const { return KV::RecordCentre::CheckRecord(KV::RecordType::BattleQi, kTag); }
    std::int32_t Stars() const { return KV::RecordCentre::CheckRecord(KV::RecordType::BattleStar, kTag); }
    std::int32_t Permissions(std::int32_t unitId) { return Manager().QueryUnitSetPermission(unitId); }
    static KV::IBattleController::CachedEntry Entry(std::int32_t unitId, const std::string& save) {
        return std::make_shared<KV::Pair<std::int32_t, std::string>>(unitId, save);
    }
    // "id:save" of a stage, empty for an empty one.
    std::string Stage(std::size_t i) {
        const auto entry = controller->Bench().EntryOf(stages[i]);
        return entry ? std::to_string(entry->Key) + ":" + entry->Value : "";
    }
    void PutOnStage(std::size_t i, std::int32_t id, const std::string& save) {
        controller->Bench().SetEntry(stages[i], Entry(id, save));
        controller->RefreshCachedView(false);
    }
    glm::vec3 StagePoint(std::size_t i) const { return stages[i]->transform().position(); }
    // Where a touch lands for the grid corner of the cell.
    glm::vec3 OnCorner(std::int32_t x, std::int32_t z) { return Corner(x, z) + glm::vec3(0.1f, 0.f, 0.1f); }
    engine::Vector2 ScreenOf(const glm::vec3& world) const {
        const glm::vec3 p = camera->WorldToScreenPoint(world);
        return {p.x, p.y};
    }
    static engine::Vector2 ScreenCentre(engine::GameObject* go) {
        auto* rect = dynamic_cast<engine::RectTransform*>(&go->transform());
        const auto c = rect->GetScreenCorners();
        return (c[0] + c[2]) * 0.5f;
    }
    // A finger down on the first world point, through the others a frame apart, lifted
    // on the last; the frames run until it is over.
    void Touch(const std::vector<glm::vec3>& path) {
        testing_support::TouchPath(*feed, clock, path, [this](const glm::vec3& world) { return ScreenOf(world); });
    }
    // A drag from one world point to another in four steps.
    void Drag(const glm::vec3& from, const glm::vec3& to) {
        std::vector<glm::vec3> path{from};
        for (int i = 1; i <= 4; ++i) path.push_back(from + (to - from) * (static_cast<float>(i) / 4.f));
        Touch(path);
    }
    // Selects the unit, shows its preview at the point and places it, as the HUD's button does.
    bool Place(std::int32_t unitId, const glm::vec3& point, const std::string& save) {
        controller->SelectTroopIdToSet(unitId);
        controller->ShowSelectToSet(point, KV::ControllerShowUnitFor::Set, save);
        const auto units = controller->SetSelectTroop(point, true, save);
        return units && !units->empty();
    }
    // The handle of the placed troop recorded at the cell, or none.
    engine::GameObject* HandleAt(glm::ivec2 cell) const {
        for (const auto& [handle, troop] : controller->SetTroopsHistory())
            if (troop.Cell == cell) return handle;
        return nullptr;
    }
    // A troop placed at the corner of the cell as the HUD's button places it, with its cell
    // queued in the manager's troop positions.
    void PlaceAt(std::int32_t unitId, glm::ivec2 cell, const std::string& save = "1") {
        ASSERT_TRUE(Place(unitId, Corner(cell.x, cell.y), save));
        Manager().AddTroopSetPos(controller->Placement().FirstUnitOf(HandleAt(cell)), cell.x, cell.y);
    }
    // Placed troops: (unit id, cell), in registry order.
    using Troops = std::vector<std::pair<std::int32_t, glm::ivec2>>;
    Troops Placed() const {
        Troops troops;
        for (const auto& [handle, troop] : controller->SetTroopsHistory())
            troops.emplace_back(troop.UnitId, troop.Cell);
        return troops;
    }
    // The manager's queued troop cells: (unit id, cell), by unit id.
    Troops Positions() {
        Troops cells;
        for (const auto& [id, queue] : Manager().Positions().Positions())
            for (const auto& cell : queue) cells.emplace_back(id, cell);
        return cells;
    }
    // Placements left in total.
    std::int32_t Total() { return Manager().UnitAllPermittedSignal(); }
    std::vector<std::int32_t>& Tips() { return testing_support::InstalledNullFightHud()->tips; }

    std::shared_ptr<engine::ScriptedInput> feed = std::make_shared<engine::ScriptedInput>();
    engine::Camera* camera = nullptr;
    std::optional<testing_support::HudPage> ui;
    KV::UIBattleSetter* page = nullptr;
    KV::BattleController* controller = nullptr;
    std::vector<engine::GameObject*> stages;
};

} // namespace challenge_test
