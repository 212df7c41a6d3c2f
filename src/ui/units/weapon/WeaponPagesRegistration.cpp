/*
 * Makes UIEquipInfo known to the page registry through one registration call.
 */
#include "ui/units/weapon/WeaponPagesRegistration.h"

#include "uikit/page/WQUIPageRegistry.h"
#include "ui/units/weapon/UIEquipInfo.h"

namespace KV {

void RegisterWeaponPages() { WQUIPageRegistry::Register<UIEquipInfo>(); }

} // namespace KV
