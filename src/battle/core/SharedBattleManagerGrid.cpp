// The contract's members of the grid, alike in every battle: geometry, the placement
// tests, the availability maps and their rebuilds, the closed rows, the deploy-area
// markers, and the map view's rescans and effect-plus towers.
#include <utility>

#include "battle/core/BattleField.h"
#include "battle/core/SharedBattleManager.h"
#include "contracts/ICombatUnit.h"
#include "core/define/Define.h"

namespace KV {

// Answers questions of geometry and placement from grid_, sends marker requests to markers_, and
// leaves map scans to the field's view. Two members do more than forward: SetUnitBuildAvailable
// first needs the unit's shape, and ReBuildDynamicBuildAvailableWeight also redraws the denied
// areas. Cells are whole-number x and z pairs, while placement tests take a world position and a
// shape.
void SharedBattleManager::LocationIndex(const glm::vec3& position, std::int32_t& x, std::int32_t& z) const {
    grid_.LocationIndex(position, x, z);
}
float SharedBattleManager::SnapMapX(float x) const { return grid_.SnapMapX(x); }
float SharedBattleManager::SnapMapZ(float z) const { return grid_.SnapMapZ(z); }
// Goes from a cell to a world position, the opposite way to LocationIndex. InitSetObjs relies on
// it to place buildings that are stored by cell.
glm::vec3 SharedBattleManager::LocationPosition(std::int32_t x, std::int32_t z) const {
    return grid_.LocationPosition(x, z);
}
glm::vec3 SharedBattleManager::LocationPositionGridCenter(std::int32_t x, std::int32_t z, std::int32_t type) const {
    return grid_.LocationPositionGridCenter(x, z, type);
}
bool SharedBattleManager::InInBattle(const glm::vec3& position) const { return grid_.InInBattle(position); }
glm::vec3 SharedBattleManager::SnapMapGrid(const glm::vec3& position) const { return grid_.SnapMapGrid(position); }
// Asked of the field and not of grid_, unlike the placement tests around it.
bool SharedBattleManager::LeavesMonstersAWay(const glm::vec3& position, const Shape& shape) const {
    return Field().LeavesMonstersAWay(position, shape);
}

bool SharedBattleManager::IsBuildAvailableWithDeny(const glm::vec3& position, const Shape& shape) const {
    return grid_.IsBuildAvailableWithDeny(position, shape);
}
bool SharedBattleManager::IsBuildAvailableWithNoDeny(const glm::vec3& position, const Shape& shape) const {
    return grid_.IsBuildAvailableWithNoDeny(position, shape);
}
// The shape comes from the unit, so a null unit, or one that is not an ICombatUnit, leaves the map
// unchanged and the caller gets no sign of it.
void SharedBattleManager::SetUnitBuildAvailable(bool available, std::int32_t x, std::int32_t z, IUnit* unit) {
    if (auto* combat = dynamic_cast<ICombatUnit*>(unit))
        grid_.SetUnitBuildAvailable(available, x, z, combat->UnitShape());
}
void SharedBattleManager::SetAllUnitBuildAvailableFalse() { grid_.SetAllUnitBuildAvailableFalse(); }
void SharedBattleManager::SetAllUnitBuildAvailableTrue(std::int32_t x, std::int32_t z, std::int32_t width,
                                                       std::int32_t depth) {
    grid_.SetAllUnitBuildAvailableTrue(x, z, width, depth);
}
bool SharedBattleManager::IsBuildAvailableInEnemyBaseDelayAreaWeightMapWithNoDelay(const glm::vec3& position,
                                                                                   const Shape& shape) const {
    return grid_.IsBuildAvailableInEnemyBaseDelayAreaWeightMapWithNoDelay(position, shape);
}
bool SharedBattleManager::IsBuildAvailableInEnemyBaseDelayAreaWeightMap(const glm::vec3& position,
                                                                        const Shape& shape) const {
    return grid_.IsBuildAvailableInEnemyBaseDelayAreaWeightMap(position, shape);
}
// Read straight from the grid at each call, so a changed border shows at once.
// GetRandomEmptyLocations passes the same value to its draw.
std::int32_t SharedBattleManager::upBorderCeiling() const { return grid_.upBorderCeiling; }
std::int32_t SharedBattleManager::bottomModifyForbiddenBorder() const { return grid_.bottomModifyForbiddenBorder; }
std::int32_t SharedBattleManager::upUnControlArea() const { return grid_.upUnControlArea; }
void SharedBattleManager::GrayDeployArea() { markers_.GrayDeployArea(); }
void SharedBattleManager::FlashDeployArea() { markers_.FlashDeployArea(); }

// ---- map view ----

void SharedBattleManager::ReScanMapSetMapAndRePath(std::function<void()> action) {
    // The callback was taken by value and is moved on, so action must not be used after this line.
    Field().view.ReScanMapSetMapAndRePath(std::move(action));
}
void SharedBattleManager::SetMonsterPreviewGOPath() { Field().view.SetMonsterPreviewGOPath(); }
void SharedBattleManager::ClearMonsterPreviewGOPath() { Field().view.ClearMonsterPreviewGOPath(); }
bool SharedBattleManager::isInScanningMap() const { return Field().view.isInScanningMap(); }
// MapWeightReBuildCallback calls this before ReBuildMapEffectPlusValue; keep that order when
// calling both.
void SharedBattleManager::ReScanMapEffectPlusTowers() { Field().view.ReScanMapEffectPlusTowers(); }
void SharedBattleManager::ReBuildMapEffectPlusValue() { Field().view.ReBuildMapEffectPlusValue(); }

// ---- availability maps ----

void SharedBattleManager::ReBuildUnitBuildAvailableWeightMap() { Field().ReBuildUnitBuildAvailableWeightMap(); }

// The inner call runs first and its result goes straight to the markers, so the areas shown match
// the map just rebuilt. Call it after the enemy bases are placed, as MapWeightReBuildCallback
// does. ClearTemp removes the markers again.
void SharedBattleManager::ReBuildDynamicBuildAvailableWeight() {
    markers_.ShowDenyAreas(grid_,
                           Field().ReBuildDynamicBuildAvailableWeight(Define::Setting::DefaultEnemyBaseDenyArea));
}

} // namespace KV
