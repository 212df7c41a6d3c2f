#include "app/flows/FlowPages.h"

#include <string>

#include "app/flows/FlowLinks.h"
#include "ui/framework/hud/UIHud.h"
#include "ui/framework/page/WQUIPage.h"
#include "ui/framework/page/WQUIPageRegistry.h"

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
    // Still to come with the lobby's pages: once "UITop" has started, its wealth bar
    // for Physical, Coin and Diamond (background on, text centred, no tags).
    ShowByName("UITop");
}

void FlowPages::CloseHud() { WQUIPage::ClosePage<UIHud>(); }

// Still to come with the lobby's pages: the wealth bar's stamina countdown, the
// lobby's gift clocks and the shortcut page's benefits.
bool FlowPages::HideStaminaCountdown() { return false; }
void FlowPages::ShowStaminaCountdown() {}
void FlowPages::RefreshOnResume() {}

} // namespace KV
