#pragma once
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "battle/challenge/controller/BattleController.h"
#include "core/hub/Source.h"
#include "core/media/ResourceMgr.h"
#include "support/battle/TouchPath.h"
#include "tests/ui/battle/hud/HudButtonsTest.h"

namespace challenge_test {

// The challenge battle's input controller over a deployment on the battle HUD page
// (HudButtonsTest: the real HUD, the real input service fed by a scripted pointer, the
// DeployField manager with its troops 1010, 1030, hero 1200 and building 3001 and three
// placement permissions), in a battle of the challenge type: the deploy resource is
// tag 2's, 20 Qi of 30. The marker templates are the shipped ones (the troop handle
// rebuilt in their shape with its hit box); the bench is three
// stages on the "ControllerCache" layer laid out in view, 2 apart, at row 10 of the
// field (closed ground).
class ChallengeHudTest : public hud_test::HudButtonsTest {
protected:
    static constexpr std::int32_t kTag = 2;

    // A pool type of its own, apart from the battles' controllers.
    struct ChallengeController : KV::BattleController {
        KV_FRAMEWORK_PARENT(ChallengeController, BattleController)
    };

    void SetUp() override {
        HudButtonsTest::SetUp();
        // The challenge's controller in place of the normal one (put aside), made once
        // the layer names are the packaged content's (its ray masks are taken when it
        // is made).
        controller->SetActive(false);
        controller = &KV::Singleton<KV::ObjectPool>::Dock().Create<ChallengeController>();
        battle.controller = controller;
        challenge.manager = &field;
        challenge.controller = controller;
        KV::Model::Battle(&challenge);
        field.mode = KV::BattleManagerMode::Playing;
        KV::RecordCentre::SetRecordLimit(KV::RecordType::BattleQi, 30, kTag);
        KV::RecordCentre::SetRecord(KV::RecordType::BattleQi, 20, kTag);
        KV::RecordCentre::SetRecord(KV::RecordType::BattleMilitaryPermission, 3, kTag);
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
    }
    void TearDown() override {
        KV::Source::Battle::AssignPrefabs.reset();
        HudButtonsTest::TearDown();
    }

    std::int32_t Qi() const { return KV::RecordCentre::CheckRecord(KV::RecordType::BattleQi, kTag); }
    std::int32_t Stars() const { return KV::RecordCentre::CheckRecord(KV::RecordType::BattleStar, kTag); }
    // "id:save" of a stage, empty for an empty one.
    std::string Stage(std::size_t i) {
        const auto entry = controller->Bench().EntryOf(stages[i]);
        return entry ? std::to_string(entry->Key) + ":" + entry->Value : "";
    }
    void PutOnStage(std::size_t i, std::int32_t id, const std::string& save) {
        controller->Bench().SetEntry(stages[i], Troop(id, save));
        controller->RefreshCachedView(false);
    }
    glm::vec3 StagePoint(std::size_t i) const { return stages[i]->transform().position(); }
    // Where a touch lands for the grid corner of the cell.
    glm::vec3 OnCorner(std::int32_t x, std::int32_t z) const { return Corner(x, z) + glm::vec3(0.1f, 0.f, 0.1f); }
    // A troop placed at the corner of the cell as the HUD's button places it, with its position kept.
    void PlaceAt(std::int32_t unitId, glm::ivec2 cell, const std::string& save = "1") {
        ASSERT_TRUE(Place(unitId, Corner(cell.x, cell.y), save));
        field.AddTroopSetPos(controller->Placement().FirstUnitOf(HandleAt(cell)), cell.x, cell.y);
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
    // Placed troops: (unit id, cell), in registry order.
    using Troops = std::vector<std::pair<std::int32_t, glm::ivec2>>;
    Troops Placed() const {
        Troops troops;
        for (const auto& [handle, troop] : controller->SetTroopsHistory())
            troops.emplace_back(troop.UnitId, troop.Cell);
        return troops;
    }

    KV::doubles::FakeBattleModel challenge{KV::BattleType::ChallengeBattle};
    std::vector<engine::GameObject*> stages;
};

} // namespace challenge_test
