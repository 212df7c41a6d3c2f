/*
 * Walks from battle model to manager to map, where a missing link or a disposed map gives null
 * instead of a cell-effect map.
 */
#include "battle/map/RunningCellEffectMap.h"

#include "battle/map/UnitTileMapManager.h"
#include "contracts/IBattleManager.h"
#include "contracts/IBattleModel.h"
#include "data/model/Model.h"

namespace KV {

ICellEffectMap* RunningCellEffectMap::Current() {
    IBattleModel* battle = Model::Battle();
    IBattleManager* manager = battle ? battle->Manager() : nullptr;
    UnitTileMapManager* map = manager ? manager->UnitEffectMapManager() : nullptr;
    return map && !map->IsDisposed() ? &map->CombatMap() : nullptr;
}

} // namespace KV
