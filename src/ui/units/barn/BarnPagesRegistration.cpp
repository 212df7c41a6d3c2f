/*
 * Enters the idle farm's barn page in the page registry by its class.
 */
#include "ui/units/barn/BarnPagesRegistration.h"

#include "uikit/page/WQUIPageRegistry.h"
#include "ui/units/barn/UIFarmingFragmentBarn.h"

namespace KV {

void RegisterBarnPages() { WQUIPageRegistry::Register<UIFarmingFragmentBarn>(); }

} // namespace KV
