#pragma once
#include <functional>

namespace KV {

struct RechargeVO;

// What the mall, the settlement and the shortcut popup ask of the chest page
// (UITreasure), which lives in the reward screens' library above them.
class IChestPage {
public:
    using Action = std::function<void()>;

    virtual ~IChestPage() = default;

    // Shows the chest page with the mall record to open (SetProfiyValue with no close
    // callback, then ReadyOpenTreasure).
    virtual void OpenTreasure(const RechargeVO& record) = 0;
    // Shows the chest page with a stage chest (SetProfiyValue with `onClose` as its
    // close callback), then ReadyOpenTreasure.
    virtual void OpenStageTreasure(const RechargeVO& chest, Action onClose) = 0;
    // When the chest page is active, shows (true) or hides (false) its chest light, so
    // that the light does not shine through a popup (UITreasure.HideEffect).
    virtual void ShowChestLight(bool show) = 0;
};

} // namespace KV
