// Spawning: the map's preset stones and bases, enemy bases and monsters.
#include "battle/challenge/BattleManager.h"

namespace KV {

AWall* BattleManager::BuildThirdStones(std::int32_t, const glm::vec3&, std::int32_t, const std::string&) { return nullptr; }
ACampBase* BattleManager::BuildEnemyBase(std::int32_t, const glm::vec3&, std::int32_t, const std::string&) { return nullptr; }
void BattleManager::BuildEnemyWarrior(const MonsterObj&, std::int32_t, std::int32_t) { }
void BattleManager::AnalysePresets() { }
void BattleManager::DeployPresets() { }

} // namespace KV
