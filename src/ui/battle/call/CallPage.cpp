/*
 * Forwards each contract call to the UIBattleSetter_Call popup through WQUIPage's page functions.
 */
#include "ui/battle/call/CallPage.h"

#include "ui/battle/call/UIBattleSetter_Call.h"

namespace KV {

bool CallPage::CallPageShown() { return WQUIPage::GetPageStatus<UIBattleSetter_Call>(); }

void CallPage::RefreshCallPage(const IBattleController::CallUnitList& offer, bool reset) {
    // The offer is dropped unless the popup exists and is activated.
    if (UIBattleSetter_Call* page = WQUIPage::GetPage<UIBattleSetter_Call>(); page && page->isActivated)
        page->RefreshView(offer, reset);
}

void CallPage::CloseCallPage() { WQUIPage::ClosePage<UIBattleSetter_Call>(); }

} // namespace KV
