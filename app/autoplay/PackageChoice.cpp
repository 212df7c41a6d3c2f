/*
 * Picks a card of the reward page's package over several calls: one call taps a card, a later one
 * finds it as the page's chosen card and taps confirm, and the next judges whether the confirm
 * worked. Next first matches its memory to the offer on show, since NewKindCard indexes cards_ and
 * the refused list holds for one set of cards. Refused cards are passed over until the give-up
 * button is the way left, and a timer sets blocked_ when that is missing too.
 */
#include "app/autoplay/PackageChoice.h"

#include <algorithm>

#include <fmt/format.h>

#include "app/autoplay/PageControls.h"
#include "contracts/IBattleManager.h"
#include "contracts/IBattleModel.h"
#include "contracts/ILineUp.h"
#include "contracts/IUnit.h"
#include "core/hub/SingletonHub.h"
#include "data/model/Model.h"
#include "data/tables/unit/UnitVO.h"
#include "data/tables/unit/UnitVODictionary.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "progression/run/Reward.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "ui/rewards/reward/UIReward.h"

namespace KV {

bool PackageChoice::Refused(const engine::GameObject* card) const {
    // Cards are told apart by address, which holds because the list is emptied when the set of
    // cards changes.
    return std::find(refused_.begin(), refused_.end(), card) != refused_.end();
}

const engine::GameObject* PackageChoice::NewKindCard(const UIReward& page) const {
    const std::shared_ptr<Reward>& offer = page.mReward;
    if (!offer || !offer->RewardedUnits) return nullptr;
    const IBattleModel* battle = Model::Battle();
    const IBattleManager* manager = battle ? battle->Manager() : nullptr;
    const auto* lineUp = manager ? dynamic_cast<const ILineUp*>(manager->PlayerTroop()) : nullptr;
    // Without a battle, a manager or a troop that is a line-up there is nothing to compare with,
    // and Next falls back to card order.
    if (!lineUp) return nullptr;
    const UnitVODictionary& units = Singleton<UnitVODictionary>::Dock();
    // Tests a predicate against the units of all three id lists; one match is enough.
    auto holds = [&](auto kind) {
        for (const std::vector<std::int32_t>* ids : {&lineUp->MilitaryIds(), &lineUp->BuildingIds(), &lineUp->DeliverIds()})
            for (std::int32_t id : *ids)
                if (kind(units.GetUnitVOByID(id))) return true;
        return false;
    };
    auto hero = [](const UnitVO& vo) { return vo.isHeroCreatureUnitVO(); };
    auto tower = [](const UnitVO& vo) { return vo.FunctionType == UnitVO::FunctionTower; };
    auto wall = [](const UnitVO& vo) { return vo.FunctionType == UnitVO::FunctionWall; };
    auto deliver = [](const UnitVO& vo) { return vo.isDeliverUnitVO(); };
    // The hero may be recorded in HeroId or stand among the listed ids, so both have to come up
    // empty.
    const bool lacksHero = lineUp->HeroId() == -1 && !holds(hero);
    const bool lacksWall = !holds(wall);
    const bool lacksDeliver = !holds(deliver);
    auto lacked = [&](const UnitVO& vo) {
        // Towers of another make (attack, cure, aura, special) do another job.
        const bool newTower =
            tower(vo) && !holds([&vo, &tower](const UnitVO& held) { return tower(held) && held.Subclass == vo.Subclass; });
        // Towers are compared by Subclass: with one tower of subclass 2 held, an offered 2 is not
        // lacked and an offered 3 is.
        return (lacksHero && hero(vo)) || newTower || (lacksWall && wall(vo)) || (lacksDeliver && deliver(vo));
    };
    // The cards stand in the order of the offered units.
    std::size_t card = 0;
    for (IUnit* unit : *offer->RewardedUnits) {
        // A null unit does not advance the card index: for the units A, null, B the cards are 0
        // for A and 1 for B.
        if (!unit) continue;
        if (card >= cards_.size()) break;
        const UnitVO& vo = unit->VO();
        if (lacked(vo)) {
            engine::log::Info("AutoPlayer: the card of unit {} is chosen, a kind the line-up lacks", vo.ID);
            return cards_[card];
        }
        ++card;
    }
    return nullptr;
}

PageTurn PackageChoice::Next(UIReward& page) {
    using PageControls::Shown;
    std::vector<const engine::GameObject*> cards;
    // Empty refs are kept as null so that positions still match the page's items; Shown turns them
    // away later.
    for (const auto& card : page.packageItems) cards.push_back(card.get());
    if (cards != cards_ || page.mReward.get() != offer_) {
        cards_ = std::move(cards);
        offer_ = page.mReward.get();
        refused_.clear();
        confirmed_ = nullptr;
        stuckSince_ = -1.f;
    }
    const engine::GameObject* chosen = page.ChooseRewardGO.get();
    // Still being chosen after its confirm is the sign of a refusal, so Next must not be called
    // again until the tap has taken effect.
    if (chosen && chosen == confirmed_ && !Refused(chosen)) {
        engine::log::Info("AutoPlayer: the chosen card was not taken; another one is chosen");
        refused_.push_back(chosen);
    }
    // A confirm is judged on the very next call and then forgotten.
    confirmed_ = nullptr;
    if (chosen && !Refused(chosen)) {
        PageTurn confirm = PageControls::TapTrigger(page, E_UITrigger::PackageSelectConfirm_Reward_UIReward);
        // Wait instead of Pass keeps the page in charge until its confirm button shows.
        if (confirm.kind == PageTurn::Kind::Pass) return PageTurn::Wait();
        // Recorded when the tap is carried out, so a turn that is never made does not count as a
        // confirm.
        confirm.before = [this, chosen] { confirmed_ = chosen; };
        return confirm;
    }
    // A unit of a kind the line-up lacks first (a person reads the cards' names): the
    // hero, a tower, a wall, a deliverer; else the first card.
    if (const engine::GameObject* card = NewKindCard(page); card && Shown(card) && !Refused(card))
        return PageControls::TapClick(page, card, "PackageCard");
    // Reached when no lacked kind is offered or its card is hidden or refused. With A refused out
    // of A, B and C, B is tapped.
    for (const engine::GameObject* card : cards_)
        if (Shown(card) && !Refused(card)) return PageControls::TapClick(page, card, "PackageCard");
    // No card can be taken: the offer is given up for its stars.
    engine::GameObject* giveUp = page.giveUpBtn ? &page.giveUpBtn->gameObject() : nullptr;
    if (!cards_.empty() && Shown(giveUp)) return PageControls::TapClick(page, giveUp, "GiveUp");
    // An empty list is not a refused offer, so the timer is put back to its unset value, -1.
    if (cards_.empty()) {
        stuckSince_ = -1.f;
    } else {
        // Every card was refused and the offer cannot be given up: nothing leads on.
        const float now = engine::Time::unscaledTime();
        if (stuckSince_ < 0.f) stuckSince_ = now;
        // Started at 12.0, the wait blocks the run from 17.0 on.
        if (now - stuckSince_ >= StuckAfter)
            blocked_ = fmt::format("the reward page's offer of drop {} took none of its {} card(s) and offers no give-up",
                                   offer_ ? page.mReward->SourceID : 0, cards_.size());
    }
    return PageTurn::Wait();
}

} // namespace KV
