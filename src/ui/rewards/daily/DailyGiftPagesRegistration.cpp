/*
 * Registers UIDailyGift with WQUIPageRegistry, the one page class entered here.
 */
#include "ui/rewards/daily/DailyGiftPagesRegistration.h"

#include "uikit/page/WQUIPageRegistry.h"
#include "ui/rewards/daily/UIDailyGift.h"

namespace KV {

void RegisterDailyGiftPages() { WQUIPageRegistry::Register<UIDailyGift>(); }

} // namespace KV
