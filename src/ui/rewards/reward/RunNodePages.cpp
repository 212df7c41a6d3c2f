/*
 * Connects the run's node events to the pages that show them; ShowReward also hands the offer's
 * return and taken callbacks to the reward page.
 */
#include "ui/rewards/reward/RunNodePages.h"

#include "ui/battle/result/UIBattle.h"
#include "ui/battle/shop/UIShop.h"
#include "ui/rewards/reward/UIReward.h"

namespace KV {

void RunNodePages::OnAssign(std::int32_t mode) { UIBattle::OpenAssign(mode); }

void RunNodePages::OnFail(std::int32_t cause) { UIBattle::OpenFail(cause); }

void RunNodePages::ShowShop() { WQUIPage::ShowPage<UIShop>(); }

void RunNodePages::ShowReward(const RewardOffer& offer) {
    UIReward* page = WQUIPage::ShowPage<UIReward>();
    // Without a page neither callback is installed or called.
    if (!page) return;
    if (offer.rebuild) page->RebuildReward();
    else page->ShowRewards(offer.rewards, &offer.icons);
    if (offer.onReturn) {
        // The actions are set after the page is shown, because UIReward::Active installs the
        // defaults and would replace them.
        page->SetReturnAction([page, onReturn = offer.onReturn] {
            page->ReleaseAllOptions();
            WQUIPage::ClosePage(page);
            onReturn();
        });
    }
    if (offer.onTaken) page->SetClearMainOptionAction(offer.onTaken);
}

} // namespace KV
