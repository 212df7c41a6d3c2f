#include "ui/units/equip/EquipBagRegistration.h"

#include <utility>

#include "core/hub/SingletonHub.h"
#include "engine/scene/ComponentRegistry.h"
#include "ui/framework/page/WQUIPageRegistry.h"
#include "ui/units/equip/BagRowView.h"
#include "ui/units/equip/UIEquipDoom.h"
#include "ui/units/hero/HeroScreenLinks.h"

namespace KV {

void RegisterEquipBagPages() {
    engine::ComponentRegistry::Instance().Register<BagRowView>("BagRowView");
    WQUIPageRegistry::Register<UIEquipDoom>();
    Singleton<HeroScreenLinks>::Dock().OpenBag = [](AUnit* hero, std::int32_t point, std::function<void()> refresh,
                                                    bool refreshOnClose) {
        if (refreshOnClose) {
            UIEquipDoom* page = UIEquipDoom::OpenEquip(hero, point);
            if (page && refresh) page->OnClose([refresh = std::move(refresh)](WQUIPage&) { refresh(); });
            return;
        }
        UIEquipDoom::OpenEquip(hero, point, std::move(refresh));
    };
}

} // namespace KV
