#include "ui/rewards/RewardPagesRegistration.h"

#include <utility>

#include "battle/manager/BattleScreens.h"
#include "core/hub/SingletonHub.h"
#include "ui/framework/page/WQUIPageRegistry.h"
#include "ui/rewards/received/UIDailyGiftGet.h"
#include "ui/rewards/reward/UIReward.h"

namespace KV {

void RegisterRewardPages() {
    WQUIPageRegistry::Register<UIReward>();
    WQUIPageRegistry::Register<UIDailyGiftGet>();
    // A won battle's rewards, once its result pages closed.
    Singleton<BattleScreens>::Dock().ShowRewards = [](const IBattleManager::RewardList& rewards,
                                                      const std::vector<std::int32_t>& icons) {
        UIReward* page = WQUIPage::ShowPage<UIReward>();
        if (!page) return;
        page->SetFront();
        page->ShowRewards(rewards, &icons);
    };
}

} // namespace KV
