/*
 * Opens the reward page, brings it to the front and then hands it the rewards and icons; false
 * means no page opened.
 */
#include "ui/rewards/BattleRewardPage.h"

#include "uikit/page/WQUIPage.h"
#include "ui/rewards/reward/UIReward.h"

namespace KV {

bool BattleRewardPage::ShowRewards(const IBattleManager::RewardList& rewards, const std::vector<std::int32_t>& icons) {
    UIReward* page = WQUIPage::ShowPage<UIReward>();
    if (!page) return false;
    page->SetFront();
    page->ShowRewards(rewards, &icons);
    return true;
}

} // namespace KV
