/*
 * Shows the settlement page and fills it without a continuation; true even when a coinless run
 * closes it immediately.
 */
#include "ui/battle/settlement/SettlementPage.h"

#include "ui/battle/settlement/UISettlement.h"
#include "uikit/page/WQUIPage.h"

namespace KV {

bool SettlementPage::ShowSettlement(bool won) {
    UISettlement* page = WQUIPage::ShowPage<UISettlement>();
    if (page) page->ShowPassCustoms(won, UISettlement::Action{});
    return page != nullptr;
}

} // namespace KV
