#pragma once
#include <functional>

#include "core/hub/ASingleton.h"

namespace KV {

struct RechargeVO;

// What the settlement page asks of the reward screens, which live in a library above
// it. The reward library fills it in at start; while it is empty the settlement goes
// on without the chest.
class SettlementLinks : public TSingleton<SettlementLinks> {
public:
    using Action = std::function<void()>;

    // UITreasure shown with the chest `chest` (SetProfiyValue with `onClose` as its
    // close callback), then ReadyOpenTreasure.
    std::function<void(const RechargeVO& chest, Action onClose)> OpenStageTreasure;
};

} // namespace KV
