#include "ui/rewards/treasure/ChestPage.h"

#include <utility>

#include "data/tables/recharge/RechargeVO.h"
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

void ChestPage::OpenTreasure(const RechargeVO& record) { Open(record, {}); }

void ChestPage::OpenStageTreasure(const RechargeVO& chest, Action onClose) { Open(chest, std::move(onClose)); }

void ChestPage::ShowChestLight(bool show) {
    if (WQUIPage::GetPageStatus<UITreasure>()) WQUIPage::GetPage<UITreasure>()->HideEffect(show);
}

} // namespace KV
