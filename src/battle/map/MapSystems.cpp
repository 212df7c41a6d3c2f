/*
 * Marks three cell-effect map systems by type, then has TargetSearchSystems register those of the
 * target search queue.
 */
#include "battle/map/MapSystems.h"

#include "battle/map/MonsterFindEnemyTaskQueueSystems.h"
#include "battle/map/UnitTileMapManagerSystems.h"
#include "core/ecs/EvenSystemAttribute.h"

namespace KV {

void MapSystems::Register() {
    EvenSystemAttribute::Mark<UnitTileMapManagerAwakeSystem>();
    EvenSystemAttribute::Mark<UnitTileMapManagerUpdateSystem>();
    EvenSystemAttribute::Mark<UnitTileMapManagerDormancySystem>();
    TargetSearchSystems::Register();
}

} // namespace KV
