#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "battle/core/BattleGrid.h"
#include "battle/core/controller/BattleControllerNew.h"
#include "core/ecs/AController.h"
#include "core/hub/FlowProcess.h"
#include "core/hub/Source.h"
#include "core/media/InputSystem.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/input/ScriptedInput.h"
#include "engine/physics/Colliders.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/LayerMask.h"
#include "engine/scene/Transform.h"
#include "support/battle/ManagerTest.h"
#include "support/battle/TouchPath.h"
#include "support/battle/UnitsTest.h"
#include "support/NullScreenServices.h"

namespace testing_support {

// A normal battle (ManagerTest) with its input controller driven by scripted pointer
// events: a 1000 x 2000 screen, a main camera 30 above the field looking straight down,
// the battle's layer names, a ground box on "Earth" over the whole grid, the marker
// templates ("SelectMassifHandle", "AssignUnitSignObject", "AssignTowerObject",
// "SelectEnemyHandle", "ConbineSign") and the tips shown (Tips, on the null battle HUD).
class ControllerTest : public ManagerTest {
protected:
    void SetUp() override {
        ManagerTest::SetUp();
        const char* layers[] = {"Unit", "Earth", "EvaObjBox", "SelectHandle", "ControllerCache", "AimPlane"};
        for (int i = 0; i < 6; ++i) engine::LayerMask::SetLayerName(8 + i, layers[i]);
        KV::AController::RegisterSystems();
        engine::Screen::SetSize(1000, 2000);
        engine::Input::SetBackend(feed);
        KV::Singleton<KV::InputSystem>::Dock();
        engine::GameObject* camera = engine::GameObject::Create("Main Camera");
        camera->SetTag("MainCamera");
        camera->transform().SetPosition({0.f, 30.f, 0.f});
        camera->transform().SetEulerAngles({90.f, 0.f, 0.f});
        camera->AddComponent<engine::Camera>();
        ground = engine::GameObject::Create("Ground");
        ground->SetLayer(engine::LayerMask::NameToLayer("Earth"));
        ground->transform().SetPosition({0.f, -0.5f, 0.f});
        ground->AddComponent<engine::BoxCollider>()->SetSize(glm::vec3(14.f, 1.f, 36.f));
        auto& prefabs = KV::Source::Battle::AssignPrefabs;
        if (!prefabs) prefabs.emplace();
        for (const char* name :
             {"SelectMassifHandle", "AssignUnitSignObject", "AssignTowerObject", "SelectEnemyHandle", "ConbineSign"})
            (*prefabs)[name] = engine::GameObject::CreateTemplate(name);
    }
    void TearDown() override {
        ManagerTest::TearDown();
        KV::Source::Battle::AssignPrefabs.reset();
        engine::LayerMask::ResetNames();
    }

    // The battle started (StartBattle) on a field laid out as a deployment finds it:
    // placement counts and costs from the unit records, the battle flow entered (units
    // get their scene objects), every cell open at the default origin and, when given,
    // the player's deploy areas of a "BA" text.
    KV::NormalBattleManager& StartOnOpenField(const std::string& deployAreas = {}) {
        KV::NormalBattleManager& manager = StartBattle();
        manager.InitUnitsSetCount();
        manager.InitUnitsSetCost();
        KV::FlowProcess::Jump<FixtureBattleFlow>();
        clock.Step(2);
        manager.Grid().SetOrigin(KV::BattleGrid::DefaultOrigin);
        manager.Grid().SetMap(KV::IntGrid(14, 24, 1));
        if (!deployAreas.empty()) manager.Grid().AnalyzeDeployArea(deployAreas);
        manager.Grid().ReBuildUnitBuildAvailableWeightMap({}, {}, {});
        return manager;
    }
    KV::BattleControllerNew& Controller() {
        return dynamic_cast<KV::BattleControllerNew&>(*Battle().Controller());
    }
    // The screen point of a world point.
    static engine::Vector2 ScreenOf(const glm::vec3& world) {
        const glm::vec3 p = engine::Camera::main()->WorldToScreenPoint(world);
        return {p.x, p.y};
    }
    // A touch that goes down at the first world point, moves through the others one
    // frame apart and lifts at the last; runs the frames until it is over.
    void Touch(const std::vector<glm::vec3>& path) {
        TouchPath(*feed, clock, path, [](const glm::vec3& world) { return ScreenOf(world); });
    }

    std::shared_ptr<engine::ScriptedInput> feed = std::make_shared<engine::ScriptedInput>();
    engine::GameObject* ground = nullptr;
    std::vector<std::int32_t>& Tips() { return InstalledNullFightHud()->tips; }
};

} // namespace testing_support
