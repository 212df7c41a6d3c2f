/*
 * Enters UIWorldReward in the page registry through a single call, keeping no state.
 */
#include "ui/rewards/world/WorldRewardPagesRegistration.h"

#include "uikit/page/WQUIPageRegistry.h"
#include "ui/rewards/world/UIWorldReward.h"

namespace KV {

void RegisterWorldRewardPages() { WQUIPageRegistry::Register<UIWorldReward>(); }

} // namespace KV
