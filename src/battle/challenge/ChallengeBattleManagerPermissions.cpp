/*
 * Forwards the manager's per-unit placement calls to unitPermissions_, which keeps a count per
 * unit id beside the battle's total. Resetting is the one call that gathers its own input: the
 * permitted total for the battle type, the player's troop and the times limits. Listeners have to
 * be bound after a reset, since both resetting and clearing drop them.
 */
#include "battle/challenge/ChallengeBattleManager.h"

namespace KV {

void ChallengeBattleManager::ResetUnitsSetTimesSignals() {
    // The tag is used as the battle type here, so it must hold a BattleType value.
    unitPermissions_.Reset(PlacementRules::PermittedPlacements(static_cast<BattleType>(Tag())),
                           permissions_.PlayerTroop(), rules_.Get(PlacementRules::Kind::Times));
}

void ChallengeBattleManager::ClearUnitsSetTimesSignals() { unitPermissions_.Clear(); }
void ChallengeBattleManager::UpdateUnitsSignalChangeEvent() { unitPermissions_.Update(); }
void ChallengeBattleManager::BindSetTimesSignalAction(const SetTimesSignalAction& action) { unitPermissions_.Bind(action); }
void ChallengeBattleManager::DeBindSetTimesSignalAction(const SetTimesSignalAction& action) { unitPermissions_.DeBind(action); }
void ChallengeBattleManager::PushUnitSetPermission(std::int32_t unitId, std::int32_t amount) {
    unitPermissions_.Give(unitId, amount);
}
void ChallengeBattleManager::SetUnitSetSeparatePermission(std::int32_t unitId, std::int32_t amount) {
    unitPermissions_.SetSeparate(unitId, amount);
}
bool ChallengeBattleManager::RequestUnitSetPermission(std::int32_t unitId) const { return unitPermissions_.Request(unitId); }
// Nothing of the challenge asks for a first placement apart: it is an ordinary one.
bool ChallengeBattleManager::QueryUnitFirstSetPermission(std::int32_t unitId) const { return unitPermissions_.Request(unitId); }
std::int32_t ChallengeBattleManager::QueryUnitSetPermission(std::int32_t unitId) const { return unitPermissions_.Query(unitId); }
// Not a plain getter: a true result has used up a placement, while the request and query calls
// above change nothing.
bool ChallengeBattleManager::GetUnitSetPermission(std::int32_t unitId) { return unitPermissions_.Take(unitId); }

} // namespace KV
