/*
 * Keeps two pieces of page state: the troop button's current state and whether the troop can be
 * sold. Both setters only store the value and redraw nothing, so the last call wins. The second
 * argument of SetSellable is ignored. The other methods have empty bodies and return at once, so
 * calling them changes neither the page nor the battle.
 */
#include "engine/ui/EventData.h"
#include "ui/battle/hud/UIBattleSetter.h"

namespace KV {

// The unit buttons, the Qi bar, the placement count and the call/sell troop button.

void UIBattleSetter::InitButtons() {}

void UIBattleSetter::ReleaseButtons() {}

void UIBattleSetter::CreateButtons() {}

void UIBattleSetter::CreateButtoons(const std::vector<std::int32_t>&) {}

void UIBattleSetter::CreateUnitButton(const UnitVO&) {}

void UIBattleSetter::ClearButtons() {}

void UIBattleSetter::ClearSetViewUnits() {}

void UIBattleSetter::SetQiState(std::int32_t) {}

void UIBattleSetter::SetUnitTimeCountView(std::int32_t, std::int32_t) {}

void UIBattleSetter::TroopBeginDrag(engine::GameObject*) {}

void UIBattleSetter::TroopEvenDrag(engine::GameObject*, engine::PointerEventData&) {}

void UIBattleSetter::TroopEvenEndDrag(engine::GameObject*, engine::PointerEventData&) {}

void UIBattleSetter::TroopOnClick(engine::GameObject*) {}

void UIBattleSetter::AllSetPermssionCountView(std::int32_t) {}

void UIBattleSetter::SetTroopButtonState(TroopButtonState troopButtonState) { CurTroopButtonState = troopButtonState; }

void UIBattleSetter::SetSellable(bool flag, std::int32_t) { isToopSellable = flag; }

void UIBattleSetter::CallOrSellTroopClick(engine::GameObject*) {}

void UIBattleSetter::FirstDialogueGuide() {}

} // namespace KV
