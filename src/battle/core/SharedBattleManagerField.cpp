// The contract's members of the field, alike in every battle: the units' building,
// look-up and removal, the assistants, the wave plan and the monsters' strength, and
// the preset stones, enemy bases and spawns, delegated to the field parts.
#include "battle/core/BattleField.h"
#include "battle/core/RandomEmptyCells.h"
#include "battle/core/SharedBattleManager.h"
#include "battle/units/buildings/AWall.h"
#include "battle/units/camps/ACampBase.h"
#include "battle/units/camps/ADeliverUnit.h"
#include "battle/units/creatures/ACreature.h"
#include "battle/units/creatures/Hero.h"

namespace KV {

// Passes calls through to two parts of the field that Field() returns: units for whatever stands
// on the map and waves for the monster plan. Where a caller is promised a narrower type than the
// units part returns, the result goes through dynamic_cast, so a caller must be ready for null.
// GetRandomEmptyLocations is the exception: it draws cells itself from grid_ and the random source
// of body_. The deployment and clean-up steps of the same class use these members and also call
// the field parts directly, so a rule added to a wrapper here does not cover those direct calls.
ACampBase* SharedBattleManager::BuildSelfBase(std::int32_t unitId, const glm::vec3& position, std::int32_t side,
                                              const std::string& save) {
    return dynamic_cast<ACampBase*>(Field().units.BuildSelfBase(unitId, position, side, save));
}
// The units' state goes with them. RefreshTowers therefore collects each base's position and save
// string before it calls this, and NextRebuild feeds them back through BuildSelfBase.
void SharedBattleManager::DestroyAllCamps() { Field().units.DestroyAllCamps(); }
void SharedBattleManager::RegisterHero(Hero* hero) { Field().units.RegisterHero(hero); }
void SharedBattleManager::UnRegisterHero() { Field().units.UnRegisterHero(); }
void SharedBattleManager::HeroSkillDeliver() { Field().units.HeroSkillDeliver(); }
// The key is the 32-bit id that the Build methods take, not the 64-bit id of one particular unit.
// Use one of the two look-ups below to find a given unit again.
IUnit* SharedBattleManager::GetActiveUnitByUnitID(std::int32_t unitId) const {
    return Field().units.GetActiveUnitByUnitID(unitId);
}
IUnit* SharedBattleManager::GetActiveUnitByInstanceID(std::uint64_t instanceId) const {
    return Field().units.GetActiveUnitByInstanceID(instanceId);
}
// This is the key held in the lists staticBuildings() and bases(). A listed id may find no unit,
// so RefreshTowers tests the result for null before using it.
IUnit* SharedBattleManager::GetActiveUnitByUniqueID(std::uint64_t uniqueId) const {
    return Field().units.GetActiveUnitByUniqueID(uniqueId);
}
// The cast runs after the build call, so null can mean that no unit was built or that the unit is
// not an AWall. A caller can't tell the two apart from the result.
AWall* SharedBattleManager::BuildThirdStones(std::int32_t unitId, const glm::vec3& position, std::int32_t side,
                                             const std::string& save) {
    return dynamic_cast<AWall*>(Field().units.BuildThirdStones(unitId, position, side, save));
}
// The side is passed on as given, not fixed to the enemy's, so the caller has to choose the right
// one.
ACampBase* SharedBattleManager::BuildEnemyBase(std::int32_t unitId, const glm::vec3& position, std::int32_t side,
                                               const std::string& save) {
    return dynamic_cast<ACampBase*>(Field().units.BuildEnemyBase(unitId, position, side, save));
}
// Nothing is returned, so a caller that needs the monster afterwards has to look it up.
void SharedBattleManager::BuildEnemyWarrior(const MonsterObj& monster, std::int32_t side, std::int32_t priority) {
    Field().units.BuildEnemyWarrior(monster, side, priority);
}
void SharedBattleManager::DestroyCreature(ACreature* creature) { Field().units.DestroyCreature(creature); }
void SharedBattleManager::DestroyAllMonsters() { Field().units.DestroyAllMonsters(); }
ADeliverUnit* SharedBattleManager::BuildOrGetDeliver(std::int32_t unitId, const glm::vec3& position,
                                                     std::int32_t side) {
    return dynamic_cast<ADeliverUnit*>(Field().units.BuildOrGetDeliver(unitId, position, side));
}
void SharedBattleManager::DestroyDeliver(ADeliverUnit* deliver) { Field().units.DestroyDeliver(deliver); }
void SharedBattleManager::DestroyAllDeliver() { Field().units.DestroyAllDeliver(); }
// DeploySetUp sets the units part's warrior build count to 0 before a fight.
ACreature* SharedBattleManager::BuildWarrior(std::int32_t unitId, const glm::vec3& position, std::int32_t side) {
    return dynamic_cast<ACreature*>(Field().units.BuildWarrior(unitId, position, side));
}
IUnit* SharedBattleManager::BuildDynamicBuilding(std::int32_t unitId, const glm::vec3& position, std::int32_t side,
                                                 const std::string& save, bool canBeDenied) {
    return Field().units.BuildDynamicBuilding(unitId, position, side, save, canBeDenied);
}
// The save string carries a building's state across a rebuild: RefreshTowers takes it from
// ToSaveValue() before the old unit is destroyed, and NextRebuild passes it here for the new one.
IUnit* SharedBattleManager::BuildStaticBuilding(std::int32_t unitId, const glm::vec3& position, std::int32_t side,
                                                const std::string& save) {
    return Field().units.BuildStaticBuilding(unitId, position, side, save);
}
IUnit* SharedBattleManager::BuildBuildingNoSet(std::int32_t unitId, const glm::vec3& position, std::int32_t side,
                                               const std::string& save) {
    return Field().units.BuildBuildingNoSet(unitId, position, side, save);
}
IUnit* SharedBattleManager::BuildAvailableBuildingOnMapNoSet(std::int32_t unitId, const glm::vec3& position,
                                                             std::int32_t side, const std::string& save) {
    return Field().units.BuildAvailableBuildingOnMapNoSet(unitId, position, side, save);
}
IUnit* SharedBattleManager::BuildAvailableBuildingOnMapNoSetWithNoDeny(std::int32_t unitId, const glm::vec3& position,
                                                                       std::int32_t side, const std::string& save) {
    return Field().units.BuildAvailableBuildingOnMapNoSetWithNoDeny(unitId, position, side, save);
}
void SharedBattleManager::DestroyBuilding(IUnit* unit) { Field().units.DestroyBuilding(unit); }
void SharedBattleManager::DestroyAllDynamicBuildings() { Field().units.DestroyAllDynamicBuildings(); }
void SharedBattleManager::DestroyAllStaticBuildings() { Field().units.DestroyAllStaticBuildings(); }
// Takes whole-number x and z, while the Build methods take a world position. LocationIndex and
// LocationPosition convert between cells and positions.
void SharedBattleManager::SetBuilding(IUnit* unit, std::int32_t x, std::int32_t z) {
    Field().units.SetBuilding(unit, x, z);
}
void SharedBattleManager::UnSetBuilding(IUnit* unit) { Field().units.UnSetBuilding(unit); }
// Runs in Init and again in DeploySetUp, so it has to cope with assistants that already exist.
void SharedBattleManager::InitOrRefreshAllBattleAssistants() { Field().units.InitOrRefreshAllBattleAssistants(); }
// OnDispose calls this after ClearTemp, so the assistants are still there while the units are
// being destroyed.
void SharedBattleManager::ClearAllAssistants() { Field().units.ClearAllAssistants(); }
IUnit* SharedBattleManager::GetAAssistant(Combater side, AssistantType assistantType) const {
    return Field().units.GetAAssistant(side, assistantType);
}
void SharedBattleManager::RefreshBattleCreatureAIMemoryInclude(IUnit* unit) {
    Field().units.RefreshBattleCreatureAIMemoryInclude(unit);
}
void SharedBattleManager::ClearAllUnitBlock() { Field().units.ClearAllUnitBlock(); }

// ---- waves ----

std::int32_t SharedBattleManager::CurMapPlanGroupLevel() const { return Field().waves.CurMapPlanGroupLevel(); }
std::int32_t SharedBattleManager::CurMapPlanGroupID() const { return Field().waves.CurMapPlanGroupID(); }
const MonsterAttributeConfig* SharedBattleManager::CurStageVOLevelConfig() const {
    return Field().waves.CurStageVOLevelConfig();
}
const MonsterAttributeVO* SharedBattleManager::GetStageMonsterAttributeVOByNodePoint(std::int32_t point) const {
    return Field().waves.GetStageMonsterAttributeVOByNodePoint(point);
}
// A pointer rather than a reference, so test it for null before testing whether the list is empty.
const std::vector<MonsterObj>* SharedBattleManager::curPlanMonsterObjs() const {
    return Field().waves.curPlanMonsterObjs();
}
// Must run while the monster group table is loaded. StartDeploy loads that table, and DeploySetUp
// releases it right after this call.
void SharedBattleManager::InitLevelSchedule() { Field().waves.InitLevelSchedule(); }
void SharedBattleManager::ShowMonsterPreview() { Field().waves.ShowMonsterPreview(); }
void SharedBattleManager::ClearMonsterPlanPreview() { Field().waves.ClearMonsterPlanPreview(); }
glm::vec3 SharedBattleManager::curBirthPoints() const { return Field().waves.curBirthPoints(); }
UnitVO SharedBattleManager::GetUnitResetVO(std::int32_t unitId, std::int32_t point) const {
    return Field().waves.GetUnitResetVO(unitId, point);
}
// DeploySetUp calls this once the schedule is set and the camps are built; an earlier call would
// miss what those steps change.
void SharedBattleManager::SaveBornPointAndMonsterGroup() { Field().waves.SaveBornPointAndMonsterGroup(); }
void SharedBattleManager::RecoveryBornPointAndMonsterGroup() { Field().waves.RecoveryBornPointAndMonsterGroup(); }
// The cells come from the battle's own random source, so each draw moves the stream on: an added,
// dropped or reordered call changes the later results of the same fight. The grid's
// upBorderCeiling is passed along with the caller's column and row bounds. The result is optional,
// so check that it holds a list before reading it.
std::optional<std::vector<IBattleManager::Cell>> SharedBattleManager::GetRandomEmptyLocations(
    std::int32_t firstColumn, std::int32_t lastColumn, std::int32_t firstRow, std::int32_t lastRow, std::int32_t kind,
    std::int32_t count) {
    return RandomEmptyCells::Draw(body_->Random(), grid_.StaticMap(), firstColumn, lastColumn, firstRow, lastRow,
                                  kind, count, grid_.upBorderCeiling);
}

} // namespace KV
