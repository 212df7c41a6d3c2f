/*
 * Registers the chest page class UITreasure with the page registry, nothing more.
 */
#include "ui/rewards/treasure/TreasurePagesRegistration.h"

#include "uikit/page/WQUIPageRegistry.h"
#include "ui/rewards/treasure/UITreasure.h"

namespace KV {

void RegisterTreasurePages() { WQUIPageRegistry::Register<UITreasure>(); }

} // namespace KV
