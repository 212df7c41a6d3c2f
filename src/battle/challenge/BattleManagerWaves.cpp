// Waves: the monster plan, the born points and the wave schedule.
#include "battle/challenge/BattleManager.h"

namespace KV {

void BattleManager::SaveBornPointAndMonsterGroup() { }
void BattleManager::RecoveryBornPointAndMonsterGroup() { }
std::int32_t BattleManager::CurMapPlanGroupLevel() const { return 0; }
std::int32_t BattleManager::CurMapPlanGroupID() const { return 0; }
// Null is an ordinary answer from the three pointer getters here, so test the result before
// reading through it.
const MonsterAttributeConfig* BattleManager::CurStageVOLevelConfig() const { return nullptr; }
const MonsterAttributeVO* BattleManager::GetStageMonsterAttributeVOByNodePoint(std::int32_t) const { return nullptr; }
const std::vector<MonsterObj>* BattleManager::curPlanMonsterObjs() const { return nullptr; }
void BattleManager::InitLevelSchedule() { }
void BattleManager::ShowMonsterPreview() { }
void BattleManager::ClearMonsterPlanPreview() { }
// The origin stands for the born point here and cannot be told from a real point at (0, 0, 0).
glm::vec3 BattleManager::curBirthPoints() const { return glm::vec3(0.f); }
// Returns nullopt, not an empty vector: test has_value() before reading the cells.
std::optional<std::vector<IBattleManager::Cell>> BattleManager::GetRandomEmptyLocations(std::int32_t, std::int32_t, std::int32_t, std::int32_t, std::int32_t, std::int32_t) { return std::nullopt; }
// A value-initialised record, whatever the two arguments.
UnitVO BattleManager::GetUnitResetVO(std::int32_t, std::int32_t) const { return UnitVO{}; }

} // namespace KV
