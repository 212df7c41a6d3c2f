#include "ui/rewards/RewardPagesRegistration.h"

#include <utility>

#include "core/hub/SingletonHub.h"
#include "ui/battle/run/RunPageLinks.h"
#include "ui/framework/page/WQUIPageRegistry.h"
#include "ui/rewards/received/UIDailyGiftGet.h"
#include "ui/rewards/reward/UIReward.h"

namespace KV {

void RegisterRewardPages() {
    WQUIPageRegistry::Register<UIReward>();
    WQUIPageRegistry::Register<UIDailyGiftGet>();
    // The run map, the result page's assign panel and the craftsman stop.
    Singleton<RunPageLinks>::Dock().ShowReward = [](const RunPageLinks::RewardOffer& offer) {
        UIReward* page = WQUIPage::ShowPage<UIReward>();
        if (!page) return;
        if (offer.rebuild) page->RebuildReward();
        else page->ShowRewards(offer.rewards, &offer.icons);
        if (offer.onReturn) {
            page->SetReturnAction([page, onReturn = offer.onReturn] {
                page->ReleaseAllOptions();
                WQUIPage::ClosePage(page);
                onReturn();
            });
        }
        if (offer.onTaken) page->SetClearMainOptionAction(offer.onTaken);
    };
}

} // namespace KV
