/*
 * Hands the two popup page types to WQUIPageRegistry, one after the other, and keeps no state.
 */
#include "ui/battle/call/CallPagesRegistration.h"

#include "ui/battle/call/UIBattleSetter_Call.h"
#include "ui/battle/call/UIDeployInfo.h"
#include "uikit/page/WQUIPageRegistry.h"

namespace KV {

void RegisterCallPages() {
    WQUIPageRegistry::Register<UIBattleSetter_Call>();
    WQUIPageRegistry::Register<UIDeployInfo>();
}

} // namespace KV
