#include "ui/battle/shop/ShopPagesRegistration.h"

#include "core/hub/SingletonHub.h"
#include "ui/battle/run/RunPageLinks.h"
#include "ui/battle/shop/UIShop.h"
#include "ui/framework/page/WQUIPageRegistry.h"

namespace KV {

void RegisterShopPages() {
    WQUIPageRegistry::Register<UIShop>();
    Singleton<RunPageLinks>::Dock().ShowShop = [] { WQUIPage::ShowPage<UIShop>(); };
}

} // namespace KV
