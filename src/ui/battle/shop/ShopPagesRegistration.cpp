/*
 * Enters UIShop in the page registry and does nothing else.
 */
#include "ui/battle/shop/ShopPagesRegistration.h"

#include "ui/battle/shop/UIShop.h"
#include "uikit/page/WQUIPageRegistry.h"

namespace KV {

void RegisterShopPages() { WQUIPageRegistry::Register<UIShop>(); }

} // namespace KV
