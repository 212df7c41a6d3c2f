#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "core/hub/ASingleton.h"

namespace KV {

class Reward;

// What the run pages ask of the result, shop and reward pages, which come later in
// this library: those pages fill these in when they register. A link left empty is
// a page not built yet; the run pages then keep the run going on their own (see
// RunNodeStart) and say so in the log.
class RunPageLinks : public TSingleton<RunPageLinks> {
public:
    using Action = std::function<void()>;
    using RewardList = std::vector<std::shared_ptr<Reward>>;

    // One showing of the reward page for the current node.
    struct RewardOffer {
        // Rebuild the offer recorded on the node instead of showing `rewards`.
        bool rebuild = false;
        RewardList rewards;
        std::vector<std::int32_t> icons;
        // The page's return path, run after the page released its options and closed;
        // none keeps the page's own.
        Action onReturn;
        // Run once an option was taken; none keeps the page's own.
        Action onTaken;
    };

    // UIBattle shown, then its troop-assign panel in that mode (4 a fight, 2 a
    // terrain change).
    std::function<void(std::int32_t mode)> OnAssign;
    // UIBattle shown, then its fail panel for the node's fail cause.
    std::function<void(std::int32_t cause)> OnFail;
    // UIShop shown for the shop built for the current node.
    Action ShowShop;
    // UIReward shown with the offer.
    std::function<void(const RewardOffer& offer)> ShowReward;
};

} // namespace KV
