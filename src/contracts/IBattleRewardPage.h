#pragma once
#include <cstdint>
#include <vector>

#include "contracts/IBattleManager.h"

namespace KV {

// What a won battle (and a lost challenge's result page) asks of the reward page
// (UIReward). A service of the start (KV::Services).
class IBattleRewardPage {
public:
    virtual ~IBattleRewardPage() = default;
    // Shows the rewards with the node's icons in front; false when no page could be shown.
    virtual bool ShowRewards(const IBattleManager::RewardList& rewards, const std::vector<std::int32_t>& icons) = 0;
};

} // namespace KV
