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

void BattleManagerNew::InitSetObjs() {
    if (MapData* map = SingletonHub::Instance().Find<MapData>()) map->ClearSetObjs();
}

} // namespace KV
