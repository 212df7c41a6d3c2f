/*
 * Passes the run map calls on to UINodeTree; a selection is ignored when GetPage finds no page.
 */
#include "ui/battle/run/RunMapPage.h"

#include "ui/battle/run/UINodeTree.h"
#include "uikit/page/WQUIPage.h"

namespace KV {

void RunMapPage::ShowNodeTree() { WQUIPage::ShowPage<UINodeTree>(); }

void RunMapPage::SelectNode(std::int32_t nodeId) {
    if (UINodeTree* page = WQUIPage::GetPage<UINodeTree>()) page->SelectButton(nodeId);
}

} // namespace KV
