#include "ui/battle/settlement/SettlementPagesRegistration.h"

#include "battle/manager/BattleScreens.h"
#include "core/hub/SingletonHub.h"
#include "ui/battle/settlement/UISettlement.h"
#include "ui/framework/page/WQUIPageRegistry.h"

namespace KV {

void RegisterSettlementPages() {
    WQUIPageRegistry::Register<UISettlement>();
    // The page settles the current battle's type; it is shown and filled at once, so it
    // reads the run before the battle ends it.
    Singleton<BattleScreens>::Dock().ShowSettlement = [](bool won) {
        if (UISettlement* page = WQUIPage::ShowPage<UISettlement>()) page->ShowPassCustoms(won, UISettlement::Action{});
    };
}

} // namespace KV
