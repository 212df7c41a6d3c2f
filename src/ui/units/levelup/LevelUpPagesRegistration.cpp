/*
 * Puts the UILevelUp page type into WQUIPageRegistry through one template call.
 */
#include "ui/units/levelup/LevelUpPagesRegistration.h"

#include "uikit/page/WQUIPageRegistry.h"
#include "ui/units/levelup/UILevelUp.h"

namespace KV {

void RegisterUnitLevelUpPages() { WQUIPageRegistry::Register<UILevelUp>(); }

} // namespace KV
