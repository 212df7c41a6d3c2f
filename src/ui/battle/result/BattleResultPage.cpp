/*
 * Relays battle outcomes to UIBattle, showing the page first if needed. When no page can be had
 * the call is dropped and its callback never runs.
 */
#include "ui/battle/result/BattleResultPage.h"

#include <utility>

#include "ui/battle/result/UIBattle.h"
#include "uikit/page/WQUIPage.h"

namespace KV {
namespace {

UIBattle* ShownPage() { return WQUIPage::GetOrShow<UIBattle>(); }

} // namespace

void BattleResultPage::OnBattleUI() {
    if (UIBattle* page = ShownPage()) page->OnBattleUI();
}

void BattleResultPage::OnWin(Action callback) {
    if (UIBattle* page = ShownPage()) page->OnWin(std::move(callback));
}

void BattleResultPage::OnFail(Action callback) {
    // -1 lets the page take the cause from the current node's isFinish.
    if (UIBattle* page = ShownPage()) page->OnFail(-1, std::move(callback));
}

void BattleResultPage::CloseResultPages() {
    WQUIPage::ClosePage("UIBattleSetter");
    WQUIPage::ClosePage<UIBattle>();
}

} // namespace KV
