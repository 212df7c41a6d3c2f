#include "ui/units/UnitPagesRegistration.h"

#include <string>
#include <utility>

#include "battle/manager/controller/ControllerScreens.h"
#include "battle/units/base/AUnitComponent.h"
#include "battle/units/base/IUnitCommands.h"
#include "battle/units/base/UnitComponentFactory.h"
#include "core/hub/SingletonHub.h"
#include "data/tables/unit/UnitVO.h"
#include "ui/framework/page/WQUIPageRegistry.h"
#include "ui/units/UnitSheets.h"
#include "ui/units/fit/UIFit.h"

namespace KV {

void RegisterUnitPages() {
    WQUIPageRegistry::Register<UIFit>();

    ControllerScreens& screens = Singleton<ControllerScreens>::Dock();
    screens.ShowUnitSheet = [](IUnit* unit) {
        AUnit* shown = IUnitCommands::UnitBehind(unit);
        UnitSheets::WithFit([shown](UIFit& page) { page.OnShowUnitProperty(shown); });
    };
    // The bench holds component ids: a component is built for the detail and goes
    // back to its pool when the popup closes.
    screens.ShowComponentSheet = [](std::int32_t componentId) {
        AUnitComponent* component = UnitComponentFactory::BuildCannonComponent(componentId);
        if (!component) return;
        UnitSheets::WithFit([component](UIFit& page) {
            page.ReturnOnClose(component);
            page.OnShowComponentProperty(component);
        });
    };
}

} // namespace KV
