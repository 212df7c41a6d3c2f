#include "ui/rewards/reward/RewardPackageView.h"

#include <memory>

#include "battle/combat/effects/EffectType.h"
#include "battle/units/base/IUnitReadout.h"
#include "battle/units/base/AUnitComponent.h"
#include "contracts/IBattleController.h"
#include "contracts/IBattleManager.h"
#include "contracts/IBattleModel.h"
#include "core/hub/SingletonHub.h"
#include "data/model/Bag.h"
#include "data/model/MagicObject.h"
#include "data/model/Model.h"
#include "data/store/DataBase.h"
#include "engine/core/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/ToggleGroup.h"
#include "progression/run/Reward.h"
#include "contracts/IUnitSheets.h"
#include "contracts/Services.h"
#include "uikit/trigger/UIBaseTrigger.h"
#include "ui/rewards/reward/RewardFlight.h"

// What confirming or giving up a card of the package view does. Every grant is made
// and stored before the page moves on, and the offer leaves the node's records in the
// same step, so that a run stopped right after a confirm neither loses the item nor
// is offered it again.

namespace KV {
namespace {

IBattleModel* Battle() { return Model::Battle(); }
IBattleManager* Manager() {
    IBattleModel* battle = Battle();
    return battle ? battle->Manager() : nullptr;
}

std::shared_ptr<engine::Sprite> FaceSprite(engine::GameObject* card) {
    engine::Transform* face = card ? card->transform().Find("Content/Face") : nullptr;
    auto* image = face ? face->gameObject().GetComponent<engine::Image>() : nullptr;
    return image ? image->sprite() : nullptr;
}

// The card's picture flies to the view-battle button; `always` flies it also without one.
void FlyCard(UIReward& page, engine::GameObject* card, bool always) {
    std::shared_ptr<engine::Sprite> sprite = FaceSprite(card);
    if (!card || (!sprite && !always)) return;
    UIBaseTrigger* target = page.Trigger(E_UITrigger::ViewBattle_Reward_UIReward);
    RewardFlight::Fly(EffectType::ObjFlyEffect, &card->transform(), target ? &target->transform() : nullptr, sprite, 1,
                      1.f);
}

// The card's face and "Content/ts" open nothing any more.
void DropSheetClicks(engine::GameObject* card) {
    if (!card) return;
    for (const char* path : {"Content/Face", "Content/ts"})
        if (engine::Transform* t = card->transform().Find(path))
            if (auto* trigger = t->gameObject().GetComponent<UIBaseTrigger>()) trigger->onClick.Clear();
}

// What a grant that did not reach the store says; it is written with the next save.
void Unwritten(bool written) {
    if (!written)
        engine::log::Warning("[UI] UIReward: a package grant was not written; it is written with the next save");
}

void AllowSwitchOff(engine::ToggleGroup* group) {
    if (group) group->allowSwitchOff = true;
}

} // namespace

void RewardPackageView::ConfirmUnitCard(RewardPtr reward, IUnit* unit, engine::GameObject* card) {
    if (!reward) return;
    // The grant and the offer leaving the node reach the store together.
    DataBase::SavePoint point("reward unit", Unwritten);
    AllowSwitchOff(page_.cardGroup.get());
    FlyCard(page_, card, true);
    // A unit package gives one placement permission for the unit id (stored at once).
    reward->Select(unit);
    Model::BagObj().Save();
    page_.RecordTaken(reward);
    DropSheetClicks(card);
    FinishPackageOffer(reward);
    page_.ConfirmGetRewardAction = nullptr;
}

void RewardPackageView::ConfirmUnitComponentCard(RewardPtr reward, AUnitComponent* component,
                                                 engine::GameObject* card) {
    if (!reward || !component) return;
    IUnit* placed = reward->GetSetUnit(component->ToSetUnit);
    const IUnitReadout* read = IUnitReadout::Of(placed);
    if (read && read->ReadPresetComponentCount() >= read->ReadComponentSlots()) {
        // Every slot is taken: the unit detail page refuses with its tip; nothing is
        // granted and the card stays chosen. Another card, or the give-up, goes on.
        engine::log::Info(
            "[UI] UIReward: unit {} has no free component slot ({} of {} taken); component {} is not "
            "fitted: choose another card or give the offer up",
            component->ToSetUnit, read->ReadPresetComponentCount(), read->ReadComponentSlots(),
            component->ID());
        OfferGiveUp();
        IUnitSheets& links = Services::Get<IUnitSheets>();
        engine::Ref<engine::GameObject> cardRef(card);
        links.OnReplaceComp(placed, component, {}, true, page_.Guarded([reward, component, cardRef](UIReward& page) {
            // Only while the same offer still holds the component.
            if (page.mReward != reward || !reward->RewardedUnitComponents) return;
            for (IUnitComponent* c : *reward->RewardedUnitComponents)
                if (c == component) return page.PackageView().GrantUnitComponentCard(reward, component, cardRef.get());
        }),
                            {});
        return;
    }
    GrantUnitComponentCard(std::move(reward), component, card);
}

void RewardPackageView::GrantUnitComponentCard(RewardPtr reward, AUnitComponent* component, engine::GameObject* card) {
    // The grant and the offer leaving the node reach the store together.
    DataBase::SavePoint point("reward unit component", Unwritten);
    if (IBattleManager* manager = Manager()) manager->PushComponentToUnitPreSet(component->ToSetUnit, component->ID());
    AllowSwitchOff(page_.cardGroup.get());
    FlyCard(page_, card, false);
    TakeComponent(reward, component);
    Model::BagObj().Save();
    page_.RecordTaken(reward);
    DropSheetClicks(card);
    FinishPackageOffer(reward);
    page_.ConfirmGetRewardAction = nullptr;
}

void RewardPackageView::ConfirmBenchComponentCard(RewardPtr reward, AUnitComponent* component,
                                                  engine::GameObject* card) {
    if (!reward || !component) return;
    // The grant and the offer leaving the node reach the store together.
    DataBase::SavePoint point("reward bench component", Unwritten);
    const std::int32_t id = component->ID();
    AllowSwitchOff(page_.cardGroup.get());
    FlyCard(page_, card, false);
    TakeComponent(reward, component);
    // The bench holds the component as its negative id (or the bench text does, before
    // the bench exists).
    if (IBattleModel* battle = Battle())
        if (IBattleController* controller = battle->Controller()) controller->PushNewCachedComponent(id);
    Model::BagObj().Save();
    page_.RecordTaken(reward);
    FinishPackageOffer(reward);
    page_.ConfirmGetRewardAction = nullptr;
}

void RewardPackageView::ConfirmMagicCard(RewardPtr reward, std::int32_t magicId, std::int32_t level,
                                         engine::GameObject* card) {
    if (!reward) return;
    // The grant and the offer leaving the node reach the store together.
    DataBase::SavePoint point("reward magic", Unwritten);
    AllowSwitchOff(page_.cardGroup.get());
    FlyCard(page_, card, false);
    IBattleModel* battle = Battle();
    if (MagicObject* magics = battle ? battle->MagicObj() : nullptr) magics->AddNewMagic(magicId, level);
    reward->Select(magicId);
    page_.RecordTaken(reward);
    FinishPackageOffer(reward);
    page_.ConfirmGetRewardAction = nullptr;
}

void RewardPackageView::ConfirmHeroComponent(RewardPtr reward, AUnitComponent* component) {
    if (!reward || !component) return;
    // The grant and the offer leaving the node reach the store together.
    DataBase::SavePoint point("reward hero component", Unwritten);
    if (IBattleManager* manager = Manager()) manager->PushComponentToUnitPreSet(component->ToSetUnit, component->ID());
    AllowSwitchOff(page_.heroCompGroup.get());
    // The preview goes first: the chosen component is mounted on it.
    ReleaseHeroPreviewAndParts();
    TakeComponent(reward, component);
    Model::BagObj().Save();
    page_.RecordTaken(reward);
    FinishPackageOffer(reward);
    page_.ConfirmGetRewardAction = nullptr;
}

void RewardPackageView::GiveUpComponentCard(RewardPtr reward, AUnitComponent* component, engine::GameObject* card) {
    if (!reward) return;
    // The grant and the offer leaving the node reach the store together.
    DataBase::SavePoint point("reward component give-up", Unwritten);
    TakeComponent(reward, component);
    page_.RecordTaken(reward);
    FinishPackageOffer(reward);
    if (page_.wealthStar) page_.wealthStar->gameObject().SetActive(false);
    if (page_.giveUpBtn) page_.giveUpBtn->gameObject().SetActive(false);
    DropSheetClicks(card);
}

void RewardPackageView::GiveUpHeroComponent(RewardPtr reward, AUnitComponent* component) {
    if (!reward) return;
    // The grant and the offer leaving the node reach the store together.
    DataBase::SavePoint point("reward hero component give-up", Unwritten);
    // The preview goes first: a component still mounted on it goes back with the offer.
    ReleaseHeroPreviewAndParts();
    TakeComponent(reward, component);
    page_.RecordTaken(reward);
    FinishPackageOffer(reward);
    if (page_.wealthStar) page_.wealthStar->gameObject().SetActive(false);
    if (page_.giveUpBtn) page_.giveUpBtn->gameObject().SetActive(false);
}

} // namespace KV
