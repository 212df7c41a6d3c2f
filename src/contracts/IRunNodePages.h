#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace KV {

class Reward;

// The pages the run map and its stops open for a node: the battle page's troop-assign
// and fail panels, the in-run shop and the reward page. The reward page lives in a
// library above the run pages, so the run reaches all of them through this one service.
class IRunNodePages {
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

    virtual ~IRunNodePages() = default;
    // UIBattle shown, then its troop-assign panel in that mode (4 a fight, 2 a terrain
    // change).
    virtual void OnAssign(std::int32_t mode) = 0;
    // UIBattle shown, then its fail panel for the node's fail cause.
    virtual void OnFail(std::int32_t cause) = 0;
    // UIShop shown for the shop built for the current node.
    virtual void ShowShop() = 0;
    // UIReward shown with the offer.
    virtual void ShowReward(const RewardOffer& offer) = 0;
};

} // namespace KV
