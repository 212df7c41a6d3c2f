/*
 * Passes the placement permissions of a challenge battle on to one shared UnitSetPermissions
 * object, which holds the counts and the listeners. Reset fills it, Give and SetSeparate change it
 * by unit id, and Take uses up a placement that Request and Query only ask about.
 */
#include "battle/challenge/BattleManager.h"

namespace KV {

void BattleManager::ResetUnitsSetTimesSignals() {
    // The battle type comes from Tag(), so the permitted placements follow the same number that
    // marks this manager's records.
    unitPermissions_.Reset(PlacementRules::PermittedPlacements(static_cast<BattleType>(Tag())),
                           permissions_.PlayerTroop(), rules_.Get(PlacementRules::Kind::Times));
}

void BattleManager::ClearUnitsSetTimesSignals() { unitPermissions_.Clear(); }
void BattleManager::UpdateUnitsSignalChangeEvent() { unitPermissions_.Update(); }
void BattleManager::BindSetTimesSignalAction(const SetTimesSignalAction& action) { unitPermissions_.Bind(action); }
void BattleManager::DeBindSetTimesSignalAction(const SetTimesSignalAction& action) { unitPermissions_.DeBind(action); }
void BattleManager::PushUnitSetPermission(std::int32_t unitId, std::int32_t amount) {
    unitPermissions_.Give(unitId, amount);
}
void BattleManager::SetUnitSetSeparatePermission(std::int32_t unitId, std::int32_t amount) {
    unitPermissions_.SetSeparate(unitId, amount);
}
// Const, so asking takes nothing: a caller that goes on to place must still call
// GetUnitSetPermission.
bool BattleManager::RequestUnitSetPermission(std::int32_t unitId) const { return unitPermissions_.Request(unitId); }
// Nothing of the challenge asks for a first placement apart: it is an ordinary one.
bool BattleManager::QueryUnitFirstSetPermission(std::int32_t unitId) const { return unitPermissions_.Request(unitId); }
std::int32_t BattleManager::QueryUnitSetPermission(std::int32_t unitId) const { return unitPermissions_.Query(unitId); }
// Not const, unlike the two queries above, because a successful call changes the count.
bool BattleManager::GetUnitSetPermission(std::int32_t unitId) { return unitPermissions_.Take(unitId); }

} // namespace KV
