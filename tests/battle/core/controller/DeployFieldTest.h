#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "battle/core/controller/BattleControllerNew.h"
#include "core/ecs/CoreSystems.h"
#include "core/ecs/ObjectPool.h"
#include "engine/core/Time.h"
#include "engine/scene/LayerMask.h"
#include "data/store/RecordCentre.h"
#include "contracts/ILineUp.h"
#include "core/collections/MulticastDelegate.h"
#include "core/collections/Pair.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "support/battle/CreaturesTest.h"
#include "support/NullScreenServices.h"

namespace testing_support {

// The deployment as the troop drops see the manager: a 14 x 24 grid whose open cells
// are set by the test, real units built for the player's troops, one shared pool of
// placement permissions, the recorded troop positions and merges that raise the star
// level by one.
class DeployField : public KV::doubles::FieldBattleManager {
public:
    using Cell = glm::ivec2;
    struct Position {
        std::int32_t unitId;
        Cell cell;
        bool operator==(const Position&) const = default;
    };

    Cell CellOf(const glm::vec3& p) const {
        Cell c;
        LocationIndex(p, c.x, c.y);
        return c;
    }
    bool Open(const glm::vec3& p) const {
        const Cell c = CellOf(p);
        return c.x >= 0 && c.x < 14 && c.y >= 0 && c.y < 24 && open(c);
    }
    bool InInBattle(const glm::vec3& p) const override {
        const Cell c = CellOf(p);
        return c.x >= 0 && c.x < 14 && c.y >= 0 && c.y < 24;
    }
    // As the battle's grid snaps: the corner of the cell the point lies in, nudged inside it.
    glm::vec3 SnapMapGrid(const glm::vec3& p) const override {
        const Cell c = CellOf(p);
        return LocationPosition(c.x, c.y) + glm::vec3(0.01f, p.y, 0.01f);
    }
    bool IsBuildAvailableWithDeny(const glm::vec3& p, const Shape&) const override {
        tested.push_back(p);
        return Open(p) && !denied(CellOf(p));
    }
    bool IsBuildAvailableWithNoDeny(const glm::vec3& p, const Shape&) const override {
        tested.push_back(p);
        return Open(p);
    }
    bool IsBuildAvailableInEnemyBaseDelayAreaWeightMap(const glm::vec3& p, const Shape&) const override {
        return InInBattle(p) && !denied(CellOf(p));
    }
    bool IsBuildAvailableInEnemyBaseDelayAreaWeightMapWithNoDelay(const glm::vec3& p, const Shape&) const override {
        return InInBattle(p);
    }

    KV::ACreature* BuildWarrior(std::int32_t unitId, const glm::vec3& position, std::int32_t side) override {
        if (failBuilds) return nullptr;
        KV::UnitVO vo = KV::Singleton<KV::UnitVODictionary>::Dock().GetUnitVOByID(unitId);
        vo.CombaterIdentity = side;
        auto* creature = dynamic_cast<KV::ACreature*>(KV::UnitFactory::BuildUnit(Body(), vo));
        if (!creature) return nullptr;
        creature->SetActorPosition(position);
        AddCreature(*creature);
        built.push_back(creature);
        return creature;
    }
    KV::IUnit* BuildDynamicBuilding(std::int32_t unitId, const glm::vec3& position, std::int32_t side,
                                    const std::string& save, bool) override {
        if (failBuilds) return nullptr;
        KV::UnitVO vo = KV::Singleton<KV::UnitVODictionary>::Dock().GetUnitVOByID(unitId);
        vo.CombaterIdentity = side;
        KV::AUnit* unit = KV::UnitFactory::BuildUnit(Body(), vo);
        if (!unit) return nullptr;
        unit->FromSaveValue(save);
        unit->SetActorPosition(position);
        Add(*unit);
        built.push_back(unit);
        return unit;
    }

    std::int32_t QueryUnitSetCount(std::int32_t unitId) const override {
        auto it = counts.find(unitId);
        return it == counts.end() ? 1 : it->second;
    }
    std::int32_t QueryUnitSetCost(std::int32_t unitId) const override {
        auto it = costs.find(unitId);
        return it == costs.end() ? 0 : it->second;
    }
    bool RequestUnitSetPermission(std::int32_t) const override { return pool > 0; }
    std::int32_t QueryUnitSetPermission(std::int32_t) const override { return pool; }
    bool GetUnitSetPermission(std::int32_t) override {
        if (pool <= 0) return false;
        --pool;
        NotifyPermissions();
        return true;
    }
    void PushUnitSetPermission(std::int32_t, std::int32_t amount) override {
        pool += amount;
        NotifyPermissions();
    }
    bool HaveUnitInOnField() const override { return !positions.empty(); }
    std::uint64_t HeroInstanceID() const override { return heroOnField; }

    // The permission signals as the normal manager sends them: every unit id of the
    // troop hears the pool, its hero 1 while no hero is on the field and 0 otherwise;
    // the total listeners hear the pool.
    void BindSetTimesSignalAction(const SetTimesSignalAction& action) override {
        unitListeners.Add(action);
        NotifyPermissions();
    }
    void DeBindSetTimesSignalAction(const SetTimesSignalAction& action) override { unitListeners.Remove(action); }
    void BindSumSetTimesSignalAction(const SumSetTimesSignalAction& action) override {
        sumListeners.push_back(action);
        action(pool);
    }
    // The pause of the fight as the manager makes it: the time scale is remembered and
    // set to 0, and given back on the way on.
    void PauseFight() override {
        FieldBattleManager::PauseFight();
        scaleBeforePause = engine::Time::timeScale();
        engine::Time::setTimeScale(0.f);
        paused = true;
    }
    void ContinueFight() override {
        paused = false;
        engine::Time::setTimeScale(scaleBeforePause);
    }
    bool IsFightPause() const override { return paused; }
    // Skill requests are counted; no deliverer is built.
    void HeroSkillDeliver() override { ++heroSkillDeliveries; }
    KV::ADeliverUnit* BuildOrGetDeliver(std::int32_t unitId, const glm::vec3&, std::int32_t) override {
        deliverRequests.push_back(unitId);
        return nullptr;
    }
    void NotifyPermissions() {
        if (troop) troop->ForEach([this](std::int32_t id) { unitListeners.Invoke(id, pool); });
        if (const auto* lineUp = dynamic_cast<const KV::ILineUp*>(troop); lineUp && lineUp->HeroId() > 0)
            unitListeners.Invoke(lineUp->HeroId(), heroOnField == 0 ? 1 : 0);
        const std::vector<SumSetTimesSignalAction> totals = sumListeners;
        for (const SumSetTimesSignalAction& total : totals) total(pool);
    }

    void AddTroopSetPos(KV::IUnit* unit, std::int32_t x, std::int32_t z) override {
        if (unit) positions.push_back({unit->VO().ID, {x, z}});
    }
    void RemoveTroopSetPos(std::int32_t unitId, std::int32_t x, std::int32_t z) override {
        auto it = std::find(positions.begin(), positions.end(), Position{unitId, {x, z}});
        if (it != positions.end()) positions.erase(it);
    }
    void ReSetTroopSetPos(KV::IUnit* unit, std::int32_t x, std::int32_t z) override {
        if (!unit) return;
        RemoveTroopSetPos(unit->VO().ID, x, z);
        AddTroopSetPos(unit, x, z);
        ++resets;
    }
    bool QueryTroopSetPos(std::int32_t x, std::int32_t z, std::vector<std::int32_t>& unitIds) const override {
        unitIds.clear();
        for (const Position& p : positions)
            if (p.cell == Cell(x, z)) unitIds.push_back(p.unitId);
        return !unitIds.empty();
    }
    std::string CombineUnit(std::int32_t unitId, const std::string& first, const std::string& second) override {
        merges.emplace_back(unitId, first, second);
        return std::to_string(std::stoi("0" + first.substr(0, first.find_first_of(",^"))) + 1);
    }
    void UnViewNewSetPosition(std::int32_t, std::int32_t, std::int32_t) override {}

    // Open cells (within the grid); all of the bottom eight rows by default.
    std::function<bool(Cell)> open = [](Cell c) { return c.y < 8; };
    std::function<bool(Cell)> denied = [](Cell) { return false; };
    std::map<std::int32_t, std::int32_t> counts, costs;
    std::int32_t pool = 3;
    std::vector<Position> positions;
    std::vector<std::tuple<std::int32_t, std::string, std::string>> merges;
    std::vector<KV::AUnit*> built;
    int resets = 0;
    // The manager refuses to build anything.
    bool failBuilds = false;
    // Unique id of the player's hero on the field, 0 while none stands there.
    std::uint64_t heroOnField = 0;
    bool paused = false;
    int heroSkillDeliveries = 0;
    std::vector<std::int32_t> deliverRequests;
    float scaleBeforePause = 1.f;
    KV::MulticastDelegate<std::int32_t, std::int32_t> unitListeners;
    mutable std::vector<glm::vec3> tested;
};

// The battle controller of a deployment on a DeployField, its parts' state open to the
// test through the controller's parts: warriors 1010 and 1030 (hit radius 0.6), hero
// 1200, building 3001, 5 Qi of 10, and the tips the controller shows
// (Tips, on the null battle HUD).
class DeployFieldTest : public CreaturesTest {
protected:
    // A pool type of its own, apart from the battles' controllers.
    struct Controller : KV::BattleControllerNew {
        KV_FRAMEWORK_PARENT(Controller, BattleControllerNew)
    };

    void SetUp() override {
        CreaturesTest::SetUp();
        field.identify = manager.identify;
        field.destroyCreature = manager.destroyCreature;
        field.destroy = [](KV::IUnit& unit) { KV::UnitFactory::Recycle(dynamic_cast<KV::AUnit*>(&unit)); };
        battle.manager = &field;
        field.JoinRun(&battle);
        CreatureRecord(1010, 1);
        CreatureRecord(1030, 1).HitRadius = 0.6f;
        CreatureRecord(1200, 5);
        KV::doubles::FixtureTables::Unit(3001, 1);
        KV::Singleton<KV::RecordCentre>::Dock().Active();
        KV::RecordCentre::SetRecordLimit(KV::RecordType::BattleQi, 10, 1);
        KV::RecordCentre::SetRecord(KV::RecordType::BattleQi, 5, 1);
        // The scene's layers the controller casts its pointer rays on.
        engine::LayerMask::SetLayerName(8, "Earth");
        engine::LayerMask::SetLayerName(9, "SelectHandle");
        engine::LayerMask::SetLayerName(10, "ControllerCache");
        KV::CoreSystems::Register();
        KV::AController::RegisterSystems();
        BeforeController();
        controller = &KV::Singleton<KV::ObjectPool>::Dock().Create<Controller>();
        // The controller reaches the fight through the body of its manager, as a battle
        // model hands it over.
        controller->SetFight(&field.Body());
        // The deployment runs in the battle flow, where units have their scene objects.
        EnterBattleFlow();
    }

    // Scene set-up the controller's awake needs (its camera).
    virtual void BeforeController() {}
    std::int32_t Qi() const { return KV::RecordCentre::CheckRecord(KV::RecordType::BattleQi, 1); }
    // A field point on the grid corner of the cell.
    glm::vec3 Corner(std::int32_t x, std::int32_t z) const { return field.LocationPosition(x, z); }
    // Selects the unit, shows its preview at the point and places it.
    std::optional<std::vector<KV::IUnit*>> Place(std::int32_t unitId, const glm::vec3& point,
                                                 const std::optional<std::string>& save = std::nullopt,
                                                 bool permission = true) {
        controller->SelectTroopIdToSet(unitId);
        controller->ShowSelectToSet(point, KV::ControllerShowUnitFor::Set, save);
        return controller->SetSelectTroop(point, permission, save);
    }

    // A bench of `count` empty stages.
    std::vector<engine::GameObject*> MakeBench(std::size_t count) {
        KV::IBattleController::CachedDataMap& bench = controller->Bench().ResetMap();
        std::vector<engine::GameObject*> stages;
        for (std::size_t i = 0; i < count; ++i) {
            stages.push_back(engine::GameObject::Create("Stage" + std::to_string(i)));
            bench[stages.back()] = nullptr;
        }
        return stages;
    }
    static KV::IBattleController::CachedEntry Troop(std::int32_t unitId, const std::string& save) {
        return std::make_shared<KV::Pair<std::int32_t, std::string>>(unitId, save);
    }
    // The handle of the placed troop recorded at the cell, or none.
    engine::GameObject* HandleAt(glm::ivec2 cell) const {
        for (const auto& [handle, troop] : controller->SetTroopsHistory())
            if (troop.Cell == cell) return handle;
        return nullptr;
    }
    // Placed troops: (unit id, star level, cell), in registry order.
    std::vector<std::tuple<std::int32_t, std::int32_t, glm::ivec2>> FieldTroops() const {
        std::vector<std::tuple<std::int32_t, std::int32_t, glm::ivec2>> troops;
        for (const auto& [handle, troop] : controller->SetTroopsHistory())
            troops.emplace_back(troop.UnitId, troop.Units.empty() ? -1 : troop.Units.front()->StarLevel, troop.Cell);
        return troops;
    }
    // Picks up the placed troop at the cell as a drag from the field does.
    void DragFromField(glm::ivec2 cell) {
        engine::GameObject* handle = HandleAt(cell);
        ASSERT_NE(handle, nullptr);
        controller->Drag().pickUnitSelectHandle = handle;
        controller->Drag().PickUnitSelectPosition = handle->transform().position();
        controller->Picking().StartDragFieldTroop();
    }
    // Picks up the bench troop of the stage; the drag's last step previews it at `at`.
    void DragFromBench(engine::GameObject* stage, const glm::vec3& at) {
        controller->Drag().dragFromCachedStageGO = stage;
        controller->Picking().StartDragCachedTroop(stage, controller->Bench().EntryOf(stage));
        controller->ShowSelectToSet(at, KV::ControllerShowUnitFor::Set, controller->Drag().PickUnitSave);
    }

    DeployField field;
    // The controller under test (a test of another battle's controller puts its own here).
    KV::BattleControllerNew* controller = nullptr;
    std::vector<std::int32_t>& Tips() { return testing_support::InstalledNullFightHud()->tips; }
};

} // namespace testing_support
