/*
 * Supplies the shared ground for tests of the manager's placement parts: a controller that records
 * requests, and a fixture that wires the parts to one in-memory save object. Parts read and write
 * the save through SaveAccess, whose second callback only raises a counter. A placement request is
 * noted by the controller and then passed to its build function, which the fixture connects to its
 * own Build.
 */
#pragma once
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "battle/core/BattleGrid.h"
#include "battle/core/ConfigModifiers.h"
#include "battle/core/DeployPermissions.h"
#include "battle/core/PlacementRules.h"
#include "battle/core/SaveAccess.h"
#include "battle/core/TroopPositions.h"
#include "data/store/SaveObject.h"
#include "data/tables/modify/ModifyVODictionary.h"
#include "support/battle/FixtureTables.h"
#include "support/battle/UnitsTest.h"
#include "tests/contracts/NullBattleController.h"

namespace testing_support {

// A controller that places the selected troop as a unit of the field, built by the
// test, and records what it was asked.
class PlacingController : public KV::doubles::NullBattleController {
public:
    // The charged flag tells the two ways in apart: SetSelectTroop records true, SetPlacedTroop
    // false.
    struct Placement {
        std::int32_t unitId;
        glm::vec3 position;
        std::optional<std::string> save;
        bool charged = true;
    };
    void SelectTroopIdToSet(std::int32_t id) override { selected = id; }
    std::optional<std::vector<KV::IUnit*>> SetSelectTroop(const glm::vec3& pos, bool,
                                                          const std::optional<std::string>& save) override {
        return Place(pos, save, true);
    }
    std::optional<std::vector<KV::IUnit*>> SetPlacedTroop(const glm::vec3& pos, bool,
                                                          const std::optional<std::string>& save) override {
        return Place(pos, save, false);
    }
    bool PushNewCacheUnit(std::int32_t unitId, bool) override {
        benched.push_back(unitId);
        return true;
    }
    std::optional<std::vector<KV::IUnit*>> Place(const glm::vec3& pos, const std::optional<std::string>& save,
                                                 bool charged) {
        // Noted before the build is tried, so a placement that fails is still on record.
        placements.push_back({selected, pos, save, charged});
        // Without a build function, or when it yields null, the placement fails and the caller
        // gets nullopt instead of an empty list.
        KV::IUnit* unit = build ? build(selected) : nullptr;
        if (!unit) return std::nullopt;
        return std::vector<KV::IUnit*>{unit};
    }

    std::function<KV::IUnit*(std::int32_t)> build;
    // Stays -1 until a troop is selected, which makes a placement without a selection visible in
    // the records.
    std::int32_t selected = -1;
    std::vector<Placement> placements;
    std::vector<std::int32_t> benched;
};

// The manager's placement parts wired together over a save object of their own
// (writes counted), on a linked 14 x 24 field of plain ground with the battle's origin.
class ManagerPartsTest : public UnitsTest {
protected:
    void SetUp() override {
        UnitsTest::SetUp();
        for (std::int32_t id : {1010, 1030, 1100}) KV::doubles::FixtureTables::Unit(id, 100);
        grid.SetOrigin(KV::BattleGrid::DefaultOrigin);
        LinkField(KV::IntGrid(14, 24, 1));
        controller.build = [this](std::int32_t id) -> KV::IUnit* { return Build(id); };
    }
    // Replaces the field's map and rebuilds the build weights with empty lists, as the weights
    // follow from the map and would be stale otherwise.
    void LinkField(KV::IntGrid view) {
        grid.SetMap(std::move(view));
        grid.ReBuildUnitBuildAvailableWeightMap({}, {}, {});
    }

    KV::SaveObject save{"Save"};
    int saves = 0;
    // Both callbacks hold this fixture, and a test reads the counter to see whether a part asked
    // for a write.
    KV::SaveAccess access{[this]() -> KV::SaveObject& { return save; }, [this] { ++saves; }};
    KV::BattleGrid grid;
    KV::PlacementRules rules{access};
    KV::ConfigModifiers modifiers{access};
    KV::DeployPermissions permissions{access, rules, modifiers};
    // The parts take references to the members above them, and members are constructed in
    // declaration order, so this order must stay.
    KV::TroopPositions troops{access, grid, permissions, rules};
    PlacingController controller;
};

} // namespace testing_support
