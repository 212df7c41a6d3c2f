/*
 * Carries out the flows' page requests through the static calls of WQUIPage. Pages that may not be
 * registered are shown by class name, while the others are reached by type. The countdown and
 * refresh methods act only on a page that exists and is activated, so they can be called when it
 * is not up.
 */
#include "app/flows/FlowPages.h"

#include <string>

#include "engine/core/Log.h"
#include "uikit/hud/UIHud.h"
#include "uikit/page/WQUIPage.h"
#include "uikit/page/WQUIPageRegistry.h"
#include "ui/lobby/shell/UILobby.h"
#include "ui/lobby/top/UIShortcut.h"
#include "ui/lobby/top/UITop.h"

namespace KV {

void FlowPages::ShowByName(const std::string& className) {
    // The registry is asked first, so an unregistered name never reaches ShowPageByName.
    if (!WQUIPageRegistry::Find(className)) {
        if (unregistered_.insert(className).second)
            engine::log::Info("LobbyProcess: the page {}: not in this build, skipped", className);
        return;
    }
    WQUIPage::ShowPageByName(className);
}

void FlowPages::CloseAllPages() { WQUIPage::CloseAllPages(); }

void FlowPages::ShowLobbyPages() {
    ShowByName("UILobby");
    WQUIPage::ShowPage<UIHud>();
    if (UITop* bar = WQUIPage::ShowPage<UITop>())
        bar->OnShow({RecordType::Physical, RecordType::Coin, RecordType::Diamond}, true, engine::TextAnchor::MiddleCenter);
}

void FlowPages::CloseHud() { WQUIPage::ClosePage<UIHud>(); }

bool FlowPages::HideStaminaCountdown() {
    UITop* bar = WQUIPage::GetPage<UITop>();
    // False tells the caller that there was no shown bar and nothing was hidden.
    if (!bar || !bar->isActivated) return false;
    bar->HidePhyCountProcess();
    return true;
}

void FlowPages::ShowStaminaCountdown() {
    if (UITop* bar = WQUIPage::GetPage<UITop>(); bar && bar->isActivated) bar->ShowPhyCountProcess();
}

void FlowPages::RefreshOnResume() {
    if (UIShortcut* shortcut = WQUIPage::GetPage<UIShortcut>(); shortcut && shortcut->isActivated)
        shortcut->RefreshBenefits();
    if (UILobby* lobby = WQUIPage::GetPage<UILobby>(); lobby && lobby->isActivated) lobby->RefreshGiftClocks();
}

} // namespace KV
