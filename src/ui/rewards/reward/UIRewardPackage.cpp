/*
 * Presents one reward offer as a set of selectable cards and closes it once it is settled.
 * ShowPackageItem clears the previous offer's cards, builds new ones from the offer's contents and
 * reward type, then hands over to ShowPackageOptions for the entrance animation. SelectPackageCard
 * records the chosen card and stores its confirm action, and FinishPackageOffer marks the offer
 * done and returns to the main options. These steps share packageItems, GiveUpEvent and
 * ChooseRewardGO, so the cards have to exist before the options are shown.
 */
#include "ui/rewards/reward/UIReward.h"

#include <algorithm>
#include <utility>

#include "battle/units/base/AUnit.h"
#include "battle/units/base/AUnitComponent.h"
#include "battle/units/base/UnitComponentFactory.h"
#include "battle/units/base/UnitFactory.h"
#include "contracts/IBattleModel.h"
#include "core/hub/Source.h"
#include "core/media/GameObjectExtension.h"
#include "data/model/Model.h"
#include "engine/core/Log.h"
#include "engine/scene/Object.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "progression/run/Node.h"
#include "progression/run/NodeTree.h"
#include "progression/run/Reward.h"
#include "ui/framework/root/WQUIRoot.h"
#include "ui/framework/trigger/UIBaseTrigger.h"

// The package view of the reward page: the cards of one offer, their selection, the
// entrance animation and the ending that confirms and give-ups share.

namespace KV {
namespace {

Node* CurrentNode() {
    IBattleModel* battle = Model::Battle();
    NodeTree* tree = battle ? battle->Tree() : nullptr;
    return tree ? tree->GetCurNode() : nullptr;
}

void SetActive(engine::GameObject* go, bool active) {
    if (go) go->SetActive(active);
}
void SetActive(engine::Transform* t, bool active) {
    if (t) t->gameObject().SetActive(active);
}

// The confirm button's image: grey while no card is chosen, its own material after.
void SetConfirmLook(UIBaseTrigger* confirm, bool usable) {
    auto* image = confirm ? confirm->gameObject().GetComponent<engine::Image>() : nullptr;
    if (image) image->SetMaterial(usable ? nullptr : Source::Public::UIGrayMaterial());
}

} // namespace

void UIReward::ShowPackageItem(const RewardPtr& reward) {
    if (!reward) {
        engine::log::Info("[UI] UIReward: no offer to show in the package view");
        return;
    }
    SetActive(MainPanel.get(), false);
    // With switch-off allowed a group accepts having no toggle on, which a new offer needs because
    // nothing is chosen yet. SelectPackageCard withdraws this again for the group it is given.
    if (cardGroup) cardGroup->allowSwitchOff = true;
    if (heroCompGroup) heroCompGroup->allowSwitchOff = true;

    // Each offer of a node can be renewed once, also across a resumed run.
    if (Node* node = CurrentNode()) {
        // A tag pairs a SourceID with a flag, where 1 means renewed. For SourceID 7, a tag {7, 0}
        // leaves the button visible and {7, 1} hides it.
        const bool renewed = std::any_of(node->rewardRefreshTags.begin(), node->rewardRefreshTags.end(),
                                         [&](const RefreshTag& tag) { return tag.x == reward->SourceID && tag.y == 1; });
        SetActive(NewBtn.get(), !renewed);
        if (node->rewardRefreshTags.empty()) node->rewardRefreshTags.push_back({reward->SourceID, 0});
    } else {
        SetActive(NewBtn.get(), true);
    }
    SetConfirmLook(Trigger(E_UITrigger::PackageSelectConfirm_Reward_UIReward), false);

    // An entry may already have lost its object, hence the null check. Clearing the list
    // afterwards keeps the next offer from destroying the same cards twice.
    for (auto& item : packageItems)
        if (engine::GameObject* go = item.get()) engine::Object::Destroy(go);
    packageItems.clear();
    mReward = reward;
    // Only the component cards of this offer set a give-up step: one left from an
    // earlier offer would give up that one.
    GiveUpEvent = nullptr;

    const bool heroView = reward->RewardType == RewardType::HeroCompPackage;
    SetActive(NonHeroRewardPanelTF.get(), !heroView);
    SetActive(heroComp.get(), heroView);

    if (reward->RewardedUnits)
        for (IUnit* unit : *reward->RewardedUnits) BuildUnitCard(dynamic_cast<AUnit*>(unit));
    if (reward->RewardedUnitComponents && !reward->RewardedUnitComponents->empty()) {
        // Units and magics get cards whatever the reward type, but components need one of these
        // three types; under another type they are left out.
        switch (reward->RewardType) {
        case RewardType::UnitCompPackage:
            for (IUnitComponent* c : *reward->RewardedUnitComponents)
                BuildUnitComponentCard(dynamic_cast<AUnitComponent*>(c));
            break;
        case RewardType::HeroCompPackage: BuildHeroComponentView(); break;
        case RewardType::UnitCompPackage2:
            for (IUnitComponent* c : *reward->RewardedUnitComponents)
                BuildBenchComponentCard(dynamic_cast<AUnitComponent*>(c));
            break;
        default: break;
        }
    }
    if (reward->RewardedMagics)
        for (std::int32_t magicId : *reward->RewardedMagics) BuildMagicCard(magicId);

    // Has to follow the card building: ShowPackageOptions reaches OfferGiveUp, which reads the
    // GiveUpEvent a component card may have set. Called earlier, it would find the null assigned
    // above and hide the give-up button.
    ShowPackageOptions();
    ShowTempUnit(reward);
}

// Builds one sequence with overlapping parts: the panel grows from 0 to 0.3, the confirm group
// from 0.2 to 0.5 and the back button, if offered, from 0.26 to 0.46. Without a PackagePanel the
// choice is still reset and the buttons hidden, but nothing is animated.
void UIReward::ShowPackageOptions() {
    ChooseRewardGO = nullptr;
    SetActive(MainPanel.get(), false);
    UIBaseTrigger* back = Trigger(E_UITrigger::ReturnMainOptionPanel_Reward_UIReward);
    for (E_UITrigger name : {E_UITrigger::ReturnMainOptionPanel_Reward_UIReward, E_UITrigger::ViewBattle_Reward_UIReward,
                             E_UITrigger::ViewMagic_Reward_UIReward})
        if (UIBaseTrigger* t = Trigger(name)) t->gameObject().SetActive(false);
    if (!PackagePanel) return;

    auto sequence = engine::Tweens::Sequence();
    engine::Transform& panel = PackagePanel->transform();
    // The current scale is the tween's end value, so it is read before From sets the start to
    // zero.
    const engine::Vector3 panelScale = panel.localScale();
    auto open = engine::Tweens::Scale(panel, panelScale, 0.3f);
    open->From(engine::Vector3(0.f));
    sequence->Append(open);
    if (engine::GameObject* group = ConfirmGroup()) {
        // The callback runs later, when the group may be gone, so it captures a Ref and tests it
        // rather than holding the raw pointer.
        engine::Ref<engine::GameObject> groupRef(group);
        sequence->AppendCallback([groupRef] {
            if (engine::GameObject* g = groupRef.get()) g->SetActive(true);
        });
        engine::Transform& t = group->transform();
        auto grow = engine::Tweens::Scale(t, t.localScale(), 0.3f);
        grow->From(engine::Vector3(1.f, 1.f, 0.f));
        grow->SetEase(engine::Ease::Linear);
        sequence->Insert(0.2f, grow);
    }
    // With a single main option and no special return, the back button stays hidden from the loop
    // above and giving up is hidden too, even if GiveUpEvent is set.
    if (RewardMainActionItems.size() > 1 || IsReturnActionSpecial) {
        OfferGiveUp();
        if (back) {
            engine::Ref<engine::GameObject> backRef(&back->gameObject());
            sequence->InsertCallback(0.26f, [backRef] {
                if (engine::GameObject* g = backRef.get()) g->SetActive(true);
            });
            engine::Transform& t = back->transform();
            auto grow = engine::Tweens::Scale(t, t.localScale(), 0.2f);
            grow->From(engine::Vector3(0.f));
            grow->SetEase(engine::Ease::Linear);
            sequence->Insert(0.26f, grow);
        }
    } else {
        SetActive(giveUpBtn.get(), false);
        SetActive(wealthStar.get(), false);
    }
    PackagePanel->SetActive(true);
    sequence->SetAutoKill(true);
    sequence->PlayForward();
    Keep(sequence);
}

void UIReward::OfferGiveUp() {
    // A component offer can be given up for stars.
    const bool canGiveUp = static_cast<bool>(GiveUpEvent);
    SetActive(giveUpBtn.get(), canGiveUp);
    SetActive(wealthStar.get(), canGiveUp);
}

// Registers the clone in packageItems, which is how the next ShowPackageItem finds and destroys
// it. The toggle is cleared without notifying, so building a card cannot pass for a selection.
// Returns null if cloning fails, and then nothing is registered.
engine::GameObject* UIReward::ClonePackageCard(engine::GameObject* prefab) {
    engine::GameObject* card = GameObjectExtension::Clone(prefab, true);
    if (!card) return nullptr;
    if (auto* toggle = card->GetComponent<engine::Toggle>()) toggle->SetIsOnWithoutNotify(false);
    packageItems.emplace_back(card);
    return card;
}

// Replaces the earlier choice and its confirm action, so the last selected card wins. Once a card
// is on, the group stops allowing switch-off, and the player can change the choice but not empty
// it. A null group skips that step.
void UIReward::SelectPackageCard(engine::GameObject* card, engine::ToggleGroup* group, Action confirm) {
    ChooseRewardGO = card;
    if (auto* toggle = card ? card->GetComponent<engine::Toggle>() : nullptr) toggle->SetIsOn(true);
    SetConfirmLook(Trigger(E_UITrigger::PackageSelectConfirm_Reward_UIReward), true);
    if (group) group->allowSwitchOff = false;
    ConfirmGetRewardAction = std::move(confirm);
}

// The offer is flagged and removed before ShowMainOptions, so the options are shown with the
// settled offer already gone.
void UIReward::FinishPackageOffer(const RewardPtr& reward) {
    ClearSubOptions();
    ClearTempUnitUI();
    RewardMainFlags[reward] = true;
    RemoveRewardFromMainOption(reward);
    ShowMainOptions();
}

// Select comes before Recycle because it still needs the live component. Callers must not use the
// component afterwards. Without a reward nothing happens, and the component is not recycled
// either.
void UIReward::TakeComponent(const RewardPtr& reward, AUnitComponent* component) {
    if (!reward) return;
    reward->Select(static_cast<IUnitComponent*>(component));
    // The offer handed the component over; the run keeps only its id.
    if (component) UnitComponentFactory::Recycle(component);
}

void UIReward::ReleaseHeroPreviewAndParts() {
    if (exUnitGO) {
        // The render model is released while its object still exists; Destroy follows.
        WQUIRoot::ReleaseRender3DModel(exUnitGO.get());
        engine::Object::Destroy(exUnitGO.get());
    }
    exUnitGO = nullptr;
    if (hero) {
        // The offered component still belongs to the offer: only the hero's own parts go.
        if (selectComponent) hero->UnMountUnitComponent(selectComponent, true, true);
        // The hero is recycled after the offered component is off it, and its own parts follow.
        // The pointers are reset below, so a second call finds nothing to release.
        UnitFactory::Recycle(hero);
        for (AUnitComponent* part : heroParts) UnitComponentFactory::Recycle(part);
    }
    // Parts of a hero released elsewhere stay with their pool until it is released.
    heroParts.clear();
    hero = nullptr;
    selectComponent = nullptr;
}

} // namespace KV
