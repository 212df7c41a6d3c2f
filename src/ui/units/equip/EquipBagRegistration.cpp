/*
 * Registers BagRowView by name with the component registry and UIEquipDoom with the page registry,
 * in a single call.
 */
#include "ui/units/equip/EquipBagRegistration.h"

#include "engine/scene/ComponentRegistry.h"
#include "uikit/page/WQUIPageRegistry.h"
#include "ui/units/equip/BagRowView.h"
#include "ui/units/equip/UIEquipDoom.h"

namespace KV {

void RegisterEquipBagPages() {
    engine::ComponentRegistry::Instance().Register<BagRowView>("BagRowView");
    WQUIPageRegistry::Register<UIEquipDoom>();
}

} // namespace KV
