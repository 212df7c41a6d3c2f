// The contract's members of the field: units, waves, preset units and the map view,
// delegated to the field parts, and the grid's availability maps built from them.
#include <utility>

#include "battle/manager/BattleManagerNew.h"
#include "battle/field/RandomEmptyCells.h"
#include "battle/map/MapData.h"
#include "battle/units/base/AUnit.h"
#include "battle/units/buildings/AWall.h"
#include "battle/units/camps/ACampBase.h"
#include "battle/units/camps/ADeliverUnit.h"
#include "battle/units/creatures/ACreature.h"
#include "battle/units/creatures/Hero.h"
#include "contracts/ICombatUnit.h"
#include "core/define/Define.h"
#include "core/hub/SingletonHub.h"
#include "engine/core/Log.h"

namespace KV {

ACampBase* BattleManagerNew::BuildSelfBase(std::int32_t unitId, const glm::vec3& position, std::int32_t side,
                                           const std::string& save) {
    return dynamic_cast<ACampBase*>(field_.units.BuildSelfBase(unitId, position, side, save));
}
void BattleManagerNew::DestroyAllCamps() { field_.units.DestroyAllCamps(); }
void BattleManagerNew::RegisterHero(Hero* hero) { field_.units.RegisterHero(hero); }
void BattleManagerNew::UnRegisterHero() { field_.units.UnRegisterHero(); }
void BattleManagerNew::HeroSkillDeliver() { field_.units.HeroSkillDeliver(); }
IUnit* BattleManagerNew::GetActiveUnitByUnitID(std::int32_t unitId) const {
    return field_.units.GetActiveUnitByUnitID(unitId);
}
IUnit* BattleManagerNew::GetActiveUnitByInstanceID(std::uint64_t instanceId) const {
    return field_.units.GetActiveUnitByInstanceID(instanceId);
}
IUnit* BattleManagerNew::GetActiveUnitByUniqueID(std::uint64_t uniqueId) const {
    return field_.units.GetActiveUnitByUniqueID(uniqueId);
}
AWall* BattleManagerNew::BuildThirdStones(std::int32_t unitId, const glm::vec3& position, std::int32_t side,
                                          const std::string& save) {
    return dynamic_cast<AWall*>(field_.units.BuildThirdStones(unitId, position, side, save));
}
ACampBase* BattleManagerNew::BuildEnemyBase(std::int32_t unitId, const glm::vec3& position, std::int32_t side,
                                            const std::string& save) {
    return dynamic_cast<ACampBase*>(field_.units.BuildEnemyBase(unitId, position, side, save));
}
void BattleManagerNew::BuildEnemyWarrior(const MonsterObj& monster, std::int32_t side, std::int32_t priority) {
    field_.units.BuildEnemyWarrior(monster, side, priority);
}
void BattleManagerNew::DestroyCreature(ACreature* creature) { field_.units.DestroyCreature(creature); }
void BattleManagerNew::DestroyAllMonsters() { field_.units.DestroyAllMonsters(); }
ADeliverUnit* BattleManagerNew::BuildOrGetDeliver(std::int32_t unitId, const glm::vec3& position, std::int32_t side) {
    return dynamic_cast<ADeliverUnit*>(field_.units.BuildOrGetDeliver(unitId, position, side));
}
void BattleManagerNew::DestroyDeliver(ADeliverUnit* deliver) { field_.units.DestroyDeliver(deliver); }
void BattleManagerNew::DestroyAllDeliver() { field_.units.DestroyAllDeliver(); }
ACreature* BattleManagerNew::BuildWarrior(std::int32_t unitId, const glm::vec3& position, std::int32_t side) {
    return dynamic_cast<ACreature*>(field_.units.BuildWarrior(unitId, position, side));
}
IUnit* BattleManagerNew::BuildDynamicBuilding(std::int32_t unitId, const glm::vec3& position, std::int32_t side,
                                              const std::string& save, bool canBeDenied) {
    return field_.units.BuildDynamicBuilding(unitId, position, side, save, canBeDenied);
}
IUnit* BattleManagerNew::BuildStaticBuilding(std::int32_t unitId, const glm::vec3& position, std::int32_t side,
                                             const std::string& save) {
    return field_.units.BuildStaticBuilding(unitId, position, side, save);
}
IUnit* BattleManagerNew::BuildBuildingNoSet(std::int32_t unitId, const glm::vec3& position, std::int32_t side,
                                            const std::string& save) {
    return field_.units.BuildBuildingNoSet(unitId, position, side, save);
}
IUnit* BattleManagerNew::BuildAvailableBuildingOnMapNoSet(std::int32_t unitId, const glm::vec3& position,
                                                          std::int32_t side, const std::string& save) {
    return field_.units.BuildAvailableBuildingOnMapNoSet(unitId, position, side, save);
}
IUnit* BattleManagerNew::BuildAvailableBuildingOnMapNoSetWithNoDeny(std::int32_t unitId, const glm::vec3& position,
                                                                    std::int32_t side, const std::string& save) {
    return field_.units.BuildAvailableBuildingOnMapNoSetWithNoDeny(unitId, position, side, save);
}
void BattleManagerNew::DestroyBuilding(IUnit* unit) { field_.units.DestroyBuilding(unit); }
void BattleManagerNew::DestroyAllDynamicBuildings() { field_.units.DestroyAllDynamicBuildings(); }
void BattleManagerNew::DestroyAllStaticBuildings() { field_.units.DestroyAllStaticBuildings(); }
void BattleManagerNew::SetBuilding(IUnit* unit, std::int32_t x, std::int32_t z) { field_.units.SetBuilding(unit, x, z); }
void BattleManagerNew::UnSetBuilding(IUnit* unit) { field_.units.UnSetBuilding(unit); }
void BattleManagerNew::InitOrRefreshAllBattleAssistants() { field_.units.InitOrRefreshAllBattleAssistants(); }
void BattleManagerNew::ClearAllAssistants() { field_.units.ClearAllAssistants(); }
IUnit* BattleManagerNew::GetAAssistant(Combater side, AssistantType assistantType) const {
    return field_.units.GetAAssistant(side, assistantType);
}
void BattleManagerNew::RefreshBattleCreatureAIMemoryInclude(IUnit* unit) {
    field_.units.RefreshBattleCreatureAIMemoryInclude(unit);
}
void BattleManagerNew::ClearAllUnitBlock() { field_.units.ClearAllUnitBlock(); }

// ---- waves ----

std::int32_t BattleManagerNew::CurMapPlanGroupLevel() const { return field_.waves.CurMapPlanGroupLevel(); }
std::int32_t BattleManagerNew::CurMapPlanGroupID() const { return field_.waves.CurMapPlanGroupID(); }
const MonsterAttributeConfig* BattleManagerNew::CurStageVOLevelConfig() const {
    return field_.waves.CurStageVOLevelConfig();
}
const MonsterAttributeVO* BattleManagerNew::GetStageMonsterAttributeVOByNodePoint(std::int32_t point) const {
    return field_.waves.GetStageMonsterAttributeVOByNodePoint(point);
}
const std::vector<MonsterObj>* BattleManagerNew::curPlanMonsterObjs() const { return field_.waves.curPlanMonsterObjs(); }
void BattleManagerNew::InitLevelSchedule() { field_.waves.InitLevelSchedule(); }
void BattleManagerNew::ShowMonsterPreview() { field_.waves.ShowMonsterPreview(); }
void BattleManagerNew::ClearMonsterPlanPreview() { field_.waves.ClearMonsterPlanPreview(); }
glm::vec3 BattleManagerNew::curBirthPoints() const { return field_.waves.curBirthPoints(); }
UnitVO BattleManagerNew::GetUnitResetVO(std::int32_t unitId, std::int32_t point) const {
    return field_.waves.GetUnitResetVO(unitId, point);
}
void BattleManagerNew::SaveBornPointAndMonsterGroup() { field_.waves.SaveBornPointAndMonsterGroup(); }
void BattleManagerNew::RecoveryBornPointAndMonsterGroup() { field_.waves.RecoveryBornPointAndMonsterGroup(); }
std::optional<std::vector<IBattleManager::Cell>> BattleManagerNew::GetRandomEmptyLocations(
    std::int32_t firstColumn, std::int32_t lastColumn, std::int32_t firstRow, std::int32_t lastRow, std::int32_t kind,
    std::int32_t count) {
    return RandomEmptyCells::Draw(grid_.StaticMap(), firstColumn, lastColumn, firstRow, lastRow, kind, count,
                                  grid_.upBorderCeiling);
}

// ---- map view ----

void BattleManagerNew::ReScanMapSetMapAndRePath(std::function<void()> action) {
    field_.view.ReScanMapSetMapAndRePath(std::move(action));
}
void BattleManagerNew::SetMonsterPreviewGOPath() { field_.view.SetMonsterPreviewGOPath(); }
void BattleManagerNew::ClearMonsterPreviewGOPath() { field_.view.ClearMonsterPreviewGOPath(); }
bool BattleManagerNew::isInScanningMap() const { return field_.view.isInScanningMap(); }
void BattleManagerNew::ReScanMapEffectPlusTowers() { field_.view.ReScanMapEffectPlusTowers(); }
void BattleManagerNew::ReBuildMapEffectPlusValue() { field_.view.ReBuildMapEffectPlusValue(); }

// ---- availability maps ----

void BattleManagerNew::ReBuildUnitBuildAvailableWeightMap() { field_.ReBuildUnitBuildAvailableWeightMap(); }

void BattleManagerNew::ReBuildDynamicBuildAvailableWeight() {
    markers_.ShowDenyAreas(grid_, field_.ReBuildDynamicBuildAvailableWeight(Define::Setting::DefaultEnemyBaseDenyArea));
}

void BattleManagerNew::InitSetObjs() {
    if (MapData* map = SingletonHub::Instance().Find<MapData>()) map->ClearSetObjs();
}

} // namespace KV
