/*
 * Forwards assign panel calls to the UIBattle page. Finding the page and moving its panel need an
 * activated page and otherwise yield null or do nothing.
 */
#include "ui/battle/result/AssignPanel.h"

#include "ui/battle/result/UIBattle.h"

namespace KV {
namespace {

UIBattle* ActivePage() {
    UIBattle* page = WQUIPage::GetPage<UIBattle>();
    return page && page->isActivated ? page : nullptr;
}

} // namespace

WQUIPage* AssignPanel::FindBattleHud() { return ActivePage(); }

void AssignPanel::MoveOutAssignPanel() {
    if (UIBattle* page = ActivePage()) page->MoveOutAssignPanel();
}

void AssignPanel::MoveInAssignPanel() {
    if (UIBattle* page = ActivePage()) page->MoveInAssignPanel();
}

// Unlike the calls above, this reads the state from a page that exists but is not activated; -1
// means there is no page.
std::int32_t AssignPanel::CurAssignState() {
    UIBattle* page = WQUIPage::GetPage<UIBattle>();
    return page ? page->CurAssignState() : -1;
}

} // namespace KV
