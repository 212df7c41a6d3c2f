/*
 * Registers the page classes UIReward and UIDailyGiftGet with WQUIPageRegistry, one call for each
 * class.
 */
#include "ui/rewards/RewardPagesRegistration.h"

#include <utility>

#include "core/hub/SingletonHub.h"
#include "uikit/page/WQUIPageRegistry.h"
#include "ui/rewards/received/UIDailyGiftGet.h"
#include "ui/rewards/reward/UIReward.h"

namespace KV {

void RegisterRewardPages() {
    WQUIPageRegistry::Register<UIReward>();
    WQUIPageRegistry::Register<UIDailyGiftGet>();
}

} // namespace KV
