/*
 * Makes UISettlement known to the page registry, which takes it by type.
 */
#include "ui/battle/settlement/SettlementPagesRegistration.h"

#include "ui/battle/settlement/UISettlement.h"
#include "uikit/page/WQUIPageRegistry.h"

namespace KV {

void RegisterSettlementPages() {
    WQUIPageRegistry::Register<UISettlement>();
}

} // namespace KV
