/*
 * Answers combat's lookups afresh on each call: the effect map comes from the services, units and
 * the fight's state from the fight passed in.
 */
#include "core/hub/SingletonHub.h"
#include "battle/combat/CombatBattle.h"

#include "contracts/IBattleManager.h"
#include "contracts/IRunningCellEffectMap.h"
#include "contracts/Services.h"

namespace KV {

ICellEffectMap* CombatBattle::EffectMap() {
    return Services::Get<IRunningCellEffectMap>().Current();
}

// The cast gives null for a null unit as well as for one that is no ICombatUnit, so callers have
// to check the result.
ICombatUnit* CombatBattle::AsCombatUnit(IUnit* unit) { return dynamic_cast<ICombatUnit*>(unit); }

ICombatUnit* CombatBattle::UnitByUniqueID(IBattleBody* fight, std::uint64_t uniqueId) {
    if (uniqueId == 0 || !fight) return nullptr;
    return AsCombatUnit(fight->Units().GetActiveUnitByUniqueID(uniqueId));
}

bool CombatBattle::IsStartFight(IBattleBody* fight) { return fight && fight->Life().IsStartFight(); }

} // namespace KV
