#pragma once
#include "battle/combat/BattleSignals.h"
#include "contracts/IBattleManager.h"
#include "contracts/ICellEffectMap.h"
#include "contracts/ICombatUnit.h"
#include "core/hub/ASingleton.h"

namespace KV {

// Where combat finds the running battle: the manager of the current battle model,
// and the fight's cell-effect map through the start's services.
class CombatBattle : public TSingleton<CombatBattle> {
public:
    // What the battle reaches, for those who listen.
    BattleSignals Signals;

    static IBattleManager* Manager();
    // The cell-effect map of the running fight, or none.
    static ICellEffectMap* EffectMap();
    // The live unit with that unique id as combat sees it, or none.
    static ICombatUnit* UnitByUniqueID(std::uint64_t uniqueId);
    static ICombatUnit* AsCombatUnit(IUnit* unit);
    static bool IsStartFight();
};

} // namespace KV
