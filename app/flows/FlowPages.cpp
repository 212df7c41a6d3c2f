#include "app/flows/FlowPages.h"

#include <string>

#include "app/flows/FlowLinks.h"
#include "ui/framework/hud/UIHud.h"
#include "ui/framework/page/WQUIPage.h"
#include "ui/framework/page/WQUIPageRegistry.h"
#include "ui/lobby/shell/UILobby.h"
#include "ui/lobby/top/UIShortcut.h"
#include "ui/lobby/top/UITop.h"

namespace KV {
namespace {
// A lobby page by class name; skipped (said once) while no subsystem registers it.
void ShowByName(const std::string& className) {
    if (!WQUIPageRegistry::Find(className)) {
        FlowLinks::Run({}, ("LobbyProcess: the page " + className).c_str());
        return;
    }
    WQUIPage::ShowPageByName(className);
}
} // namespace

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
