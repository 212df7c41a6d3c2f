/*
 * Builds the setting for field tests: real field parts over a real grid, joined through a manager
 * that forwards contract calls back to those parts. A call therefore travels from a field part to
 * the manager and on to the units, waves, view or grid, with spawns, rebuilds and saves listed or
 * counted on the way. A second class lists the controller's handle requests, and the fixture wires
 * manager, controller, node tree and map together before it enters the battle flow.
 */
#pragma once
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "battle/core/BattleGrid.h"
#include "battle/core/SaveAccess.h"
#include "battle/core/BattleField.h"
#include "contracts/ICombatUnit.h"
#include "data/store/RecordCentre.h"
#include "data/tables/monster/MonsterObj.h"
#include "engine/core/Time.h"
#include "data/store/SaveObject.h"
#include "progression/run/NodeTree.h"
#include "support/battle/UnitsTest.h"
#include "tests/contracts/NullBattleController.h"

namespace testing_support {

// A battle manager whose field is the real field parts over a real battle grid: the
// contract members the parts call back are forwarded to them, the battle's end is
// recorded (FieldBattleManager) and the save object is its own.
class FieldManager : public KV::doubles::FieldBattleManager {
public:
    FieldManager() { grid.SetOrigin(KV::BattleGrid::DefaultOrigin); }

    // --- registries ---
    const UnitMap& ActiveUnits() const override { return field.units.ActiveUnits(); }
    const UnitMap& ActiveAssistants() const override { return field.units.ActiveAssistants(); }
    const std::map<std::uint64_t, Cell>& BuildingPositions() const override {
        return field.units.BuildingPositions();
    }
    const IdList& bases() const override { return field.units.bases(); }
    const IdList& enemyBases() const override { return field.units.enemyBases(); }
    const IdList& warriors() const override { return field.units.warriors(); }
    const IdList& enemyWarriors() const override { return field.units.enemyWarriors(); }
    KV::IUnit* GetActiveUnitByUniqueID(std::uint64_t id) const override { return field.units.GetActiveUnitByUniqueID(id); }

    // --- building through the contract (the concrete kinds are not needed here) ---
    KV::ACampBase* BuildSelfBase(std::int32_t id, const glm::vec3& p, std::int32_t side,
                                 const std::string& save) override {
        // Null is returned whether or not a unit was built, so a test finds the unit through the
        // registries above.
        field.units.BuildSelfBase(id, p, side, save);
        return nullptr;
    }
    KV::AWall* BuildThirdStones(std::int32_t id, const glm::vec3& p, std::int32_t side,
                                const std::string& save) override {
        field.units.BuildThirdStones(id, p, side, save);
        return nullptr;
    }
    KV::ACampBase* BuildEnemyBase(std::int32_t id, const glm::vec3& p, std::int32_t side,
                                  const std::string& save) override {
        field.units.BuildEnemyBase(id, p, side, save);
        return nullptr;
    }
    // Spawns of the wave schedule are recorded and, unless `spawnOnly`, built.
    struct Spawn {
        std::int32_t unit, point, priority;
        // Taken when the build call arrives, so a test can check on which frame a scheduled spawn
        // fell.
        std::uint64_t frame;
        friend bool operator==(const Spawn&, const Spawn&) = default;
    };
    void BuildEnemyWarrior(const KV::MonsterObj& monster, std::int32_t side, std::int32_t priority) override {
        spawns.push_back({monster.UnitID, monster.Point, priority, engine::Time::frameCount()});
        // The spawn is listed before this check, so with spawnOnly set the schedule can be
        // followed without units entering the field.
        if (!spawnOnly) field.units.BuildEnemyWarrior(monster, side, priority);
    }
    std::vector<Spawn> spawns;
    bool spawnOnly = false;
    void DestroyBuilding(KV::IUnit* unit) override { field.units.DestroyBuilding(unit); }
    KV::UnitVO GetUnitResetVO(std::int32_t id, std::int32_t point) const override {
        return field.waves.GetUnitResetVO(id, point);
    }

    // --- grid ---
    void LocationIndex(const glm::vec3& p, std::int32_t& x, std::int32_t& z) const override {
        grid.LocationIndex(p, x, z);
    }
    glm::vec3 LocationPosition(std::int32_t x, std::int32_t z) const override { return grid.LocationPosition(x, z); }
    bool IsBuildAvailableWithDeny(const glm::vec3& p, const Shape& shape) const override {
        return grid.IsBuildAvailableWithDeny(p, shape);
    }
    bool IsBuildAvailableWithNoDeny(const glm::vec3& p, const Shape& shape) const override {
        return grid.IsBuildAvailableWithNoDeny(p, shape);
    }
    void SetUnitBuildAvailable(bool available, std::int32_t x, std::int32_t z, KV::IUnit* unit) override {
        // The unit must be non-null; if it is not also an ICombatUnit, the cast to a reference
        // throws std::bad_cast.
        grid.SetUnitBuildAvailable(available, x, z, dynamic_cast<KV::ICombatUnit&>(*unit).UnitShape());
    }
    void ReBuildUnitBuildAvailableWeightMap() override {
        ++staticRebuilds;
        // Only the view's extra pieces are passed on; the shapes and placed units are empty, so
        // this rebuild marks no unit footprints.
        grid.ReBuildUnitBuildAvailableWeightMap(field.view.EvaPlusList(), {}, {});
    }
    // Counted but not carried out, so the grid's map of enemy deny areas is not built here.
    void ReBuildDynamicBuildAvailableWeight() override { ++dynamicRebuilds; }
    void ReBuildMapEffectPlusValue() override { field.view.ReBuildMapEffectPlusValue(); }

    KV::SaveObject save{"Save"};
    int saves = 0;
    // Both functions reach the manager through this, so it must stay at one address while the
    // parts live.
    KV::SaveAccess access{[this]() -> KV::SaveObject& { return save; }, [this] { ++saves; }};
    KV::BattleGrid grid;
    // Declared after grid and access because members are built in order: the parts receive both,
    // and are destroyed before them.
    KV::BattleField field{*this, grid, access};
    int staticRebuilds = 0;
    int dynamicRebuilds = 0;
};

// Records the tap handles the field asks the controller for.
class HandleController : public KV::doubles::NullBattleController {
public:
    void CreateSetEnemyUnits(const glm::vec3& position, KV::IUnit* unit) override {
        // Positions are copied; the unit pointers are not owned and hold only while the unit
        // lives.
        handles.emplace_back(position, unit);
    }
    std::vector<std::pair<glm::vec3, KV::IUnit*>> handles;
};

// The field parts in the battle flow over a linked field of plain ground, with the
// battle's node tree (one node) and controller, and fixture records: 1100 tower, 1200
// wall (3 x 1), 1300 camp, 1400 troop, 1401 hero, 1500 monster, 1501 flier, 1502 a
// monster two cells wide, 1600 deliver unit.
class FieldTest : public UnitsTest {
protected:
    void SetUp() override {
        UnitsTest::SetUp();
        using KV::doubles::FixtureTables;
        FixtureTables::Unit(1100, KV::UnitVO::FunctionTower);
        FixtureTables::Unit(1200, KV::UnitVO::FunctionWall);
        FixtureTables::Unit(1300, KV::UnitVO::FunctionCamp, 500);
        FixtureTables::Unit(1400, KV::UnitVO::FunctionWarrior);
        FixtureTables::Unit(1401, KV::UnitVO::FunctionWarrior).Subclass = 4;
        FixtureTables::Unit(1500, KV::UnitVO::FunctionWarrior);
        FixtureTables::Unit(1501, KV::UnitVO::FunctionWarrior).Subclass = 2;
        // A diameter of 2 * 0.6 = 1.2 is more than the width of 1 that a column has, hence two
        // cells.
        FixtureTables::Unit(1502, KV::UnitVO::FunctionWarrior).HitRadius = 0.6f;
        FixtureTables::Unit(1600, KV::UnitVO::FunctionDeliver);
        battle.manager = &field;
        field.JoinRun(&battle);
        battle.controller = &controller;
        tree.nodes[1] = KV::Node(1, 1);
        tree.nodes[1].type = 1;
        // The number matches the key of the node above, so the tree's progress points at a node
        // that exists.
        tree.progressNode = 1;
        battle.tree = &tree;
        field.grid.SetMap(KV::IntGrid(14, 24, 1));
        field.grid.ReBuildUnitBuildAvailableWeightMap({}, {}, {});
        // Entered last, once the battle has its manager, controller, tree and a linked map.
        EnterBattleFlow();
    }
    void TearDown() override {
        // Pending spawns are cancelled while the field, battle and base fixture are still up, so
        // none runs into the teardown.
        field.field.waves.CancelSpawns();
        UnitsTest::TearDown();
    }

    KV::FieldUnits& units() { return field.field.units; }
    glm::vec3 At(std::int32_t x, std::int32_t z) const { return field.grid.LocationPosition(x, z); }
    static constexpr std::int32_t Player = static_cast<std::int32_t>(KV::Combater::Player);
    static constexpr std::int32_t Enemy = static_cast<std::int32_t>(KV::Combater::Enemy);
    static constexpr std::int32_t Third = static_cast<std::int32_t>(KV::Combater::Third);

    // The battle is given the addresses of these three, so they have to last until TearDown has
    // finished.
    FieldManager field;
    HandleController controller;
    KV::NodeTree tree;
};

} // namespace testing_support
