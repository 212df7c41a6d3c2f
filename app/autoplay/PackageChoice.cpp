#include "app/autoplay/PackageChoice.h"

#include <algorithm>

#include "app/autoplay/PageControls.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "ui/rewards/reward/UIReward.h"

namespace KV {

bool PackageChoice::Refused(const engine::GameObject* card) const {
    return std::find(refused_.begin(), refused_.end(), card) != refused_.end();
}

PageTurn PackageChoice::Next(UIReward& page) {
    using PageControls::Shown;
    std::vector<const engine::GameObject*> cards;
    for (const auto& card : page.packageItems) cards.push_back(card.get());
    if (cards != cards_ || page.mReward.get() != offer_) {
        cards_ = std::move(cards);
        offer_ = page.mReward.get();
        refused_.clear();
        confirmed_ = nullptr;
    }
    const engine::GameObject* chosen = page.ChooseRewardGO.get();
    if (chosen && chosen == confirmed_ && !Refused(chosen)) {
        engine::log::Info("AutoPlayer: the chosen card was not taken; another one is chosen");
        refused_.push_back(chosen);
    }
    confirmed_ = nullptr;
    if (chosen && !Refused(chosen)) {
        PageTurn confirm = PageControls::TapTrigger(page, E_UITrigger::PackageSelectConfirm_Reward_UIReward);
        if (confirm.kind == PageTurn::Kind::Pass) return PageTurn::Wait();
        confirm.before = [this, chosen] { confirmed_ = chosen; };
        return confirm;
    }
    for (const engine::GameObject* card : cards_)
        if (Shown(card) && !Refused(card)) return PageControls::TapClick(page, card, "PackageCard");
    // No card can be taken: the offer is given up for its stars.
    engine::GameObject* giveUp = page.giveUpBtn ? &page.giveUpBtn->gameObject() : nullptr;
    if (!cards_.empty() && Shown(giveUp)) return PageControls::TapClick(page, giveUp, "GiveUp");
    return PageTurn::Wait();
}

} // namespace KV
