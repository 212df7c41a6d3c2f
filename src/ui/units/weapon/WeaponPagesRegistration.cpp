#include "ui/units/weapon/WeaponPagesRegistration.h"

#include "ui/framework/page/WQUIPageRegistry.h"
#include "ui/units/weapon/UIEquipInfo.h"

namespace KV {

void RegisterWeaponPages() { WQUIPageRegistry::Register<UIEquipInfo>(); }

} // namespace KV
