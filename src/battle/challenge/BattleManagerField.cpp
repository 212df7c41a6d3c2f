// Field units: building and removal, assistants and broken buildings.
#include "battle/challenge/BattleManager.h"

namespace KV {

ACampBase* BattleManager::BuildSelfBase(std::int32_t, const glm::vec3&, std::int32_t, const std::string&) { return nullptr; }
void BattleManager::DestroyAllCamps() { }
void BattleManager::RegisterHero(Hero*) { }
void BattleManager::UnRegisterHero() { }
void BattleManager::HeroSkillDeliver() { }
IUnit* BattleManager::GetActiveUnitByUnitID(std::int32_t) const { return nullptr; }
IUnit* BattleManager::GetActiveUnitByInstanceID(std::uint64_t) const { return nullptr; }
IUnit* BattleManager::GetActiveUnitByUniqueID(std::uint64_t) const { return nullptr; }
void BattleManager::DestroyCreature(ACreature*) { }
void BattleManager::DestroyAllMonsters() { }
ADeliverUnit* BattleManager::BuildOrGetDeliver(std::int32_t, const glm::vec3&, std::int32_t) { return nullptr; }
void BattleManager::DestroyDeliver(ADeliverUnit*) { }
void BattleManager::DestroyAllDeliver() { }
ACreature* BattleManager::BuildWarrior(std::int32_t, const glm::vec3&, std::int32_t) { return nullptr; }
IUnit* BattleManager::BuildDynamicBuilding(std::int32_t, const glm::vec3&, std::int32_t, const std::string&, bool) { return nullptr; }
IUnit* BattleManager::BuildStaticBuilding(std::int32_t, const glm::vec3&, std::int32_t, const std::string&) { return nullptr; }
IUnit* BattleManager::BuildBuildingNoSet(std::int32_t, const glm::vec3&, std::int32_t, const std::string&) { return nullptr; }
IUnit* BattleManager::BuildAvailableBuildingOnMapNoSet(std::int32_t, const glm::vec3&, std::int32_t, const std::string&) { return nullptr; }
IUnit* BattleManager::BuildAvailableBuildingOnMapNoSetWithNoDeny(std::int32_t, const glm::vec3&, std::int32_t, const std::string&) { return nullptr; }
void BattleManager::DestroyBuilding(IUnit*) { }
void BattleManager::DestroyAllDynamicBuildings() { }
void BattleManager::DestroyAllStaticBuildings() { }
void BattleManager::SetBuilding(IUnit*, std::int32_t, std::int32_t) { }
void BattleManager::UnSetBuilding(IUnit*) { }
void BattleManager::InitOrRefreshAllBattleAssistants() { }
void BattleManager::ClearAllAssistants() { }
IUnit* BattleManager::GetAAssistant(Combater, AssistantType) const { return nullptr; }
void BattleManager::StartRecordBrokenBuildings() { }
void BattleManager::RestoreBrokenBuilding(IUnit*) { }
void BattleManager::SaveBrokenBuildings() { }
void BattleManager::ClearBrokenBuildings() { }
void BattleManager::RebuildBrokenBuildings() { }
void BattleManager::RecoverBrokenTowers() { }
void BattleManager::RecoverBattle() { }
void BattleManager::RefreshBattleCreatureAIMemoryInclude(IUnit*) { }
void BattleManager::ClearAllUnitBlock() { }
std::vector<IUnit*> BattleManager::RebuiltBrokenBuildings() { return {}; }

} // namespace KV
