/*
 * Connects the units, waves, presets and view of a battle, and collects from them what the grid
 * needs to rebuild its two availability maps.
 */
#include "battle/field/BattleField.h"

#include <utility>

#include "battle/map/MapData.h"
#include "battle/units/base/AUnit.h"
#include "contracts/ICombatUnit.h"
#include "core/hub/SingletonHub.h"
#include "engine/scene/Transform.h"

namespace KV {

// Members are built in the order the class declares them: presets takes the born units from
// `units`, and view takes both, so `units` must stay ahead of them.
BattleField::BattleField(IBattleManager& manager, BattleGrid& grid, SaveAccess save, FieldUnits::Hooks hooks)
    : units(manager, std::move(hooks)),
      waves(manager, grid, std::move(save)),
      presets(manager, units.Born()),
      view(manager, grid, presets, units.GetHooks().kinds),
      grid_(grid) {
    // The hook captures this object's address, so the field must stay in place as long as units
    // can call it.
    units.GetHooks().spawnCounted = [this](std::int32_t point) { waves.CountSpawn(point); };
}

void BattleField::ReBuildUnitBuildAvailableWeightMap() {
    std::vector<BattleGrid::PlacedUnit> placed;
    for (const auto& [id, cell] : units.BuildingPositions()) {
        auto* unit = dynamic_cast<ICombatUnit*>(units.GetActiveUnitByUniqueID(id));
        // An id whose unit is no longer active, or is no combat unit, adds no placed shape.
        if (!unit) continue;
        placed.push_back({grid_.LocationPosition(cell.x, cell.y), unit->UnitShape()});
    }
    std::vector<IntGrid> shapes;
    if (MapData* map = SingletonHub::Instance().Find<MapData>()) shapes = map->evTypeShapes;
    grid_.ReBuildUnitBuildAvailableWeightMap(view.EvaPlusList(), shapes, placed);
}

std::vector<BattleGrid::DenyArea> BattleField::ReBuildDynamicBuildAvailableWeight(std::int32_t denyCells) {
    std::vector<std::pair<std::uint64_t, glm::vec3>> enemyBases;
    // Where each base stands now: its cached position follows only on the next update.
    for (std::uint64_t id : units.enemyBases())
        if (auto* unit = dynamic_cast<AUnit*>(units.GetActiveUnitByUniqueID(id)))
            enemyBases.push_back({id, unit->TF() ? unit->TF()->position() : unit->Position()});
    return grid_.ReBuildDynamicBuildAvailableWeight(enemyBases, denyCells);
}

} // namespace KV
