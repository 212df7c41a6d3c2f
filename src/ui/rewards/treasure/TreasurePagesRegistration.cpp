#include "ui/rewards/treasure/TreasurePagesRegistration.h"

#include <utility>

#include "core/hub/SingletonHub.h"
#include "data/tables/recharge/RechargeVO.h"
#include "ui/battle/settlement/SettlementLinks.h"
#include "ui/framework/page/WQUIPageRegistry.h"
#include "ui/lobby/mall/TreasureLinks.h"
#include "ui/lobby/top/ShortcutLinks.h"
#include "ui/rewards/treasure/UITreasure.h"

namespace KV {
namespace {

void Open(const RechargeVO& chest, UITreasure::Action onClose) {
    // The offer is handed in from the start callback, before the page looks for one.
    WQUIPage::ShowPage<UITreasure>(
        [chest, onClose = std::move(onClose)](UITreasure& page) {
            page.SetProfiyValue(chest, onClose);
            page.ReadyOpenTreasure();
        },
        PageData{}, false);
}

} // namespace

void RegisterTreasurePages() {
    WQUIPageRegistry::Register<UITreasure>();
    Singleton<TreasureLinks>::Dock().OpenTreasure = [](const RechargeVO& record) { Open(record, {}); };
    Singleton<SettlementLinks>::Dock().OpenStageTreasure = [](const RechargeVO& chest, SettlementLinks::Action onClose) {
        Open(chest, std::move(onClose));
    };
    Singleton<ShortcutLinks>::Dock().ShowChestLight = [](bool show) {
        if (WQUIPage::GetPageStatus<UITreasure>()) WQUIPage::GetPage<UITreasure>()->HideEffect(show);
    };
}

} // namespace KV
