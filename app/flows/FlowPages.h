#pragma once
#include <set>
#include <string>

#include "app/flows/IFlowPages.h"

namespace KV {

// The flows' pages over the page system: the page table, the HUD, and the lobby's own
// pages by class name once their subsystem registers them.
class FlowPages : public IFlowPages {
public:
    void CloseAllPages() override;
    void ShowLobbyPages() override;
    void CloseHud() override;
    bool HideStaminaCountdown() override;
    void ShowStaminaCountdown() override;
    void RefreshOnResume() override;

private:
    // A lobby page by class name; skipped (said once) while no subsystem registers it.
    void ShowByName(const std::string& className);
    std::set<std::string> unregistered_;
};

} // namespace KV
