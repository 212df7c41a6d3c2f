#include "ui/units/weapon/WeaponPagesRegistration.h"

#include <utility>

#include "core/hub/SingletonHub.h"
#include "ui/framework/page/WQUIPageRegistry.h"
#include "ui/units/hero/HeroScreenLinks.h"
#include "ui/units/weapon/UIEquipInfo.h"

namespace KV {

void RegisterWeaponPages() {
    WQUIPageRegistry::Register<UIEquipInfo>();
    Singleton<HeroScreenLinks>::Dock().ShowWeapon = [](std::int32_t heroId, const HeroScreenLinks::Item& item,
                                                       std::function<void()> replaced) {
        UIEquipInfo::OpenReplaceFrom(heroId, item, std::move(replaced));
    };
}

} // namespace KV
