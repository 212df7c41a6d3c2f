/*
 * Marks the awake, update, dormancy, pause and continue systems of the monsters' enemy-search
 * queue through EvenSystemAttribute, one call for each system type.
 */
#include "battle/map/MonsterFindEnemyTaskQueueSystems.h"
#include "core/ecs/EvenSystemAttribute.h"

namespace KV {

void TargetSearchSystems::Register() {
    EvenSystemAttribute::Mark<MonsterFindEnemyTaskQueueAwakeSystem>();
    EvenSystemAttribute::Mark<MonsterFindEnemyTaskQueueUpdateSystem>();
    EvenSystemAttribute::Mark<MonsterFindEnemyTaskQueueDormancySystem>();
    EvenSystemAttribute::Mark<MonsterFindEnemyTaskQueueAppPauseSystem>();
    EvenSystemAttribute::Mark<MonsterFindEnemyTaskQueueAppContinueSystem>();
}

} // namespace KV
