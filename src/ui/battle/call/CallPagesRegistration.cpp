#include "ui/battle/call/CallPagesRegistration.h"

#include "battle/manager/controller/ControllerScreens.h"
#include "core/hub/SingletonHub.h"
#include "ui/battle/call/UIBattleSetter_Call.h"
#include "ui/battle/call/UIDeployInfo.h"
#include "ui/framework/page/WQUIPageRegistry.h"

namespace KV {

void RegisterCallPages() {
    WQUIPageRegistry::Register<UIBattleSetter_Call>();
    WQUIPageRegistry::Register<UIDeployInfo>();
    ControllerScreens& screens = Singleton<ControllerScreens>::Dock();
    screens.CallPageShown = [] { return WQUIPage::GetPageStatus<UIBattleSetter_Call>(); };
    screens.RefreshCallPage = [](const IBattleController::CallUnitList& offer, bool reset) {
        if (UIBattleSetter_Call* page = WQUIPage::GetPage<UIBattleSetter_Call>(); page && page->isActivated)
            page->RefreshView(offer, reset);
    };
    screens.CloseCallPage = [] { WQUIPage::ClosePage<UIBattleSetter_Call>(); };
}

} // namespace KV
