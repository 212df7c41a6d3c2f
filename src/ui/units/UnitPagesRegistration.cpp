/*
 * Enters UIFit, the popup that UnitSheets opens, in the page registry.
 */
#include "ui/units/UnitPagesRegistration.h"

#include "uikit/page/WQUIPageRegistry.h"
#include "ui/units/fit/UIFit.h"

namespace KV {

void RegisterUnitPages() { WQUIPageRegistry::Register<UIFit>(); }

} // namespace KV
