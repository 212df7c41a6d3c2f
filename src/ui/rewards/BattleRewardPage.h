#pragma once
#include "contracts/IBattleRewardPage.h"

namespace KV {

// The reward page (UIReward) with a battle's rewards, in front.
class BattleRewardPage final : public IBattleRewardPage {
public:
    bool ShowRewards(const IBattleManager::RewardList& rewards, const std::vector<std::int32_t>& icons) override;
};

} // namespace KV
