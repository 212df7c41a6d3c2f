/*
 * Registers both unlock popup classes with the page registry in one call.
 */
#include "ui/rewards/unlock/UnlockPagesRegistration.h"

#include "uikit/page/WQUIPageRegistry.h"
#include "ui/rewards/unlock/UIShowUnLockHero.h"
#include "ui/rewards/unlock/UIShowUnLockUnit.h"

namespace KV {

void RegisterUnlockPages() {
    WQUIPageRegistry::Register<UIShowUnLockUnit>();
    WQUIPageRegistry::Register<UIShowUnLockHero>();
}

} // namespace KV
