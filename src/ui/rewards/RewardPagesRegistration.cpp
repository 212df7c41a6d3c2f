#include "ui/rewards/RewardPagesRegistration.h"

#include "ui/framework/page/WQUIPageRegistry.h"
#include "ui/rewards/reward/UIReward.h"

namespace KV {

void RegisterRewardPages() { WQUIPageRegistry::Register<UIReward>(); }

} // namespace KV
