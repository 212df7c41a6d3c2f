/*
 * Finds the signals through the combat links without creating them, so a signal raised before they
 * exist goes nowhere.
 */
#include "battle/combat/BattleSignals.h"

#include "battle/combat/CombatBattle.h"
#include "core/hub/SingletonHub.h"

namespace KV {

BattleSignals* BattleSignals::Current() {
    CombatBattle* links = SingletonHub::Instance().Find<CombatBattle>();
    return links ? &links->Signals : nullptr;
}

} // namespace KV
