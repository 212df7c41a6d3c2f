/*
 * Marks the normal battle manager's awake, update and app-pause system types with
 * EvenSystemAttribute, in that order.
 */
#include "battle/manager/BattleManagerSystems.h"

#include "core/ecs/EvenSystemAttribute.h"

namespace KV {

void BattleManagerSystems::Register() {
    EvenSystemAttribute::Mark<BattleManagerNewAwakeSystem>();
    EvenSystemAttribute::Mark<BattleManagerNewUpdateSystem>();
    EvenSystemAttribute::Mark<BattleManagerNewAppPauseSystem>();
}

} // namespace KV
