// Grid geometry, deploy areas, build availability and the closed rows of the field.
#include "battle/challenge/BattleManager.h"

namespace KV {

// Neither index is written: the caller's two variables keep what they held before the call, so
// they need a value beforehand.
void BattleManager::LocationIndex(const glm::vec3&, std::int32_t&, std::int32_t&) const { }
float BattleManager::SnapMapX(float) const { return 0.f; }
float BattleManager::SnapMapZ(float) const { return 0.f; }
// Both cell-to-world conversions give the origin whatever cell is passed, so two different cells
// cannot be told apart by their positions.
glm::vec3 BattleManager::LocationPosition(std::int32_t, std::int32_t) const { return glm::vec3(0.f); }
glm::vec3 BattleManager::LocationPositionGridCenter(std::int32_t, std::int32_t, std::int32_t) const { return glm::vec3(0.f); }
bool BattleManager::InInBattle(const glm::vec3&) const { return false; }
glm::vec3 BattleManager::SnapMapGrid(const glm::vec3&) const { return glm::vec3(0.f); }
// The answer is no for each position and shape, with or without the deny rule, and the four
// setters below do not change it: no availability state is kept here.
bool BattleManager::IsBuildAvailableWithDeny(const glm::vec3&, const Shape&) const { return false; }
bool BattleManager::IsBuildAvailableWithNoDeny(const glm::vec3&, const Shape&) const { return false; }
void BattleManager::SetUnitBuildAvailable(bool, std::int32_t, std::int32_t, IUnit*) { }
void BattleManager::ReBuildUnitBuildAvailableWeightMap() { }
void BattleManager::SetAllUnitBuildAvailableFalse() { }
void BattleManager::SetAllUnitBuildAvailableTrue(std::int32_t, std::int32_t, std::int32_t, std::int32_t) { }
void BattleManager::ReBuildDynamicBuildAvailableWeight() { }
bool BattleManager::IsBuildAvailableInEnemyBaseDelayAreaWeightMapWithNoDelay(const glm::vec3&, const Shape&) const { return false; }
bool BattleManager::IsBuildAvailableInEnemyBaseDelayAreaWeightMap(const glm::vec3&, const Shape&) const { return false; }
// The callback is dropped without being called, so a step that has to run must not depend on it.
// No scan is begun either, which agrees with isInScanningMap answering false.
void BattleManager::ReScanMapSetMapAndRePath(std::function<void()>) { }
void BattleManager::SetMonsterPreviewGOPath() { }
void BattleManager::ClearMonsterPreviewGOPath() { }
bool BattleManager::isInScanningMap() const { return false; }
void BattleManager::ReScanMapEffectPlusTowers() { }
void BattleManager::ReBuildMapEffectPlusValue() { }
void BattleManager::GrayDeployArea() { }
void BattleManager::FlashDeployArea() { }
// The three borders are 0 whatever the map.
std::int32_t BattleManager::upBorderCeiling() const { return 0; }
std::int32_t BattleManager::bottomModifyForbiddenBorder() const { return 0; }
std::int32_t BattleManager::upUnControlArea() const { return 0; }

} // namespace KV
