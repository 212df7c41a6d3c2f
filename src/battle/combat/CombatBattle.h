#pragma once
#include "battle/combat/BattleSignals.h"
#include "contracts/IBattleBody.h"
#include "contracts/IBattleGrid.h"
#include "contracts/IBattleLoot.h"
#include "contracts/IBattleManager.h"
#include "contracts/IBattleMapView.h"
#include "contracts/IBattleModifiers.h"
#include "contracts/IBattlePlacement.h"
#include "contracts/IBattleUnits.h"
#include "contracts/IBattleWaves.h"
#include "contracts/ICellEffectMap.h"
#include "contracts/ICombatUnit.h"
#include "core/hub/ASingleton.h"

namespace KV {

// What combat shares: the battle's signals, the fight's cell-effect map through the
// start's services, and the lookups combat makes in the fight it was made for.
class CombatBattle : public TSingleton<CombatBattle> {
public:
    // What the battle reaches, for those who listen.
    BattleSignals Signals;

    // The cell-effect map of the running fight, or none.
    static ICellEffectMap* EffectMap();
    // The live unit of that fight with that unique id as combat sees it, or none (no
    // fight, or id 0).
    static ICombatUnit* UnitByUniqueID(IBattleBody* fight, std::uint64_t uniqueId);
    static ICombatUnit* AsCombatUnit(IUnit* unit);
    // Whether that fight has started; a page's object has no fight and never has.
    static bool IsStartFight(IBattleBody* fight);
};

} // namespace KV
