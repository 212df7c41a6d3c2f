#include "ui/battle/settlement/SettlementPagesRegistration.h"

#include "ui/battle/settlement/UISettlement.h"
#include "ui/framework/page/WQUIPageRegistry.h"

namespace KV {

void RegisterSettlementPages() {
    WQUIPageRegistry::Register<UISettlement>();
}

} // namespace KV
