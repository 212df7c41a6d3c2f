#pragma once

namespace KV {

// The pages the lobby and battle flows show, close and refresh.
class IFlowPages {
public:
    virtual ~IFlowPages() = default;

    // Closes every open page but the exempt ones.
    virtual void CloseAllPages() = 0;
    // Shows the lobby, the HUD and the wealth bar (stamina, coins, diamonds once the
    // bar has started).
    virtual void ShowLobbyPages() = 0;
    virtual void CloseHud() = 0;
    // Hides the wealth bar's stamina countdown when the bar is shown; true when it did.
    virtual bool HideStaminaCountdown() = 0;
    // Shows the countdown again when the wealth bar is shown.
    virtual void ShowStaminaCountdown() = 0;
    // On resume: the lobby's gift clocks and the shortcut page's benefits, where shown.
    virtual void RefreshOnResume() = 0;
};

} // namespace KV
