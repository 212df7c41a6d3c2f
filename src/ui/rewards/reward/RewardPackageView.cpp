/*
 * Drives the package panel through state held by the page: the shown offer, its cards, the chosen
 * card and the action to confirm. ShowPackageItem clears the last offer's state, builds cards by
 * kind of reward and ends in ShowPackageOptions, which animates the panel. Selecting a card stores
 * a confirm action, and FinishPackageOffer leads back to the main options. A refresh rewrites the
 * offer in place and goes through ShowPackageItem again, so both paths share one reset.
 */
#include "ui/rewards/reward/RewardPackageView.h"

#include <algorithm>
#include <utility>

#include "battle/units/base/AUnitComponent.h"
#include "battle/units/base/IUnitCommands.h"
#include "battle/units/base/UnitComponentFactory.h"
#include "battle/units/base/UnitFactory.h"
#include "contracts/IBattleManager.h"
#include "contracts/IBattleModel.h"
#include "core/hub/SingletonHub.h"
#include "core/hub/Source.h"
#include "core/media/GameObjectExtension.h"
#include "data/model/Model.h"
#include "data/store/DataBase.h"
#include "engine/core/Log.h"
#include "engine/scene/Object.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "platform/SDK.h"
#include "progression/run/Node.h"
#include "progression/run/NodeTree.h"
#include "progression/run/Reward.h"
#include "contracts/IUnitSheets.h"
#include "contracts/Services.h"
#include "uikit/root/WQUIRoot.h"
#include "uikit/trigger/UIBaseTrigger.h"

// The package view of the reward page: the cards of one offer, their selection, the
// entrance animation, the ending that confirms and give-ups share, the hero's sheet
// and the refresh of the shown offer by a rewarded video.

namespace KV {
namespace {

// Sent with both the click and the success event, so the two can be matched.
constexpr const char* AdPlacement = "RefreshLevelReward";

NodeTree* Tree() {
    IBattleModel* battle = Model::Battle();
    return battle ? battle->Tree() : nullptr;
}

Node* CurrentNode() {
    NodeTree* tree = Tree();
    return tree ? tree->GetCurNode() : nullptr;
}

IBattleManager* Manager() {
    IBattleModel* battle = Model::Battle();
    return battle ? battle->Manager() : nullptr;
}

// Without a battle, rewards are rolled as for a normal one.
BattleType CurBattleType() {
    const IBattleModel* battle = Model::Battle();
    return battle ? battle->BattleType() : BattleType::NormalBattle;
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

// The order matters: old cards and the old give-up step go first, then the new cards are built,
// and only then are the options shown, since these depend on what the cards have set.
void RewardPackageView::ShowPackageItem(const RewardPtr& reward) {
    if (!reward) {
        engine::log::Info("[UI] UIReward: no offer to show in the package view");
        return;
    }
    SetActive(page_.MainPanel.get(), false);
    // Lets the groups stand with no card chosen; SelectPackageCard takes this back at the first
    // choice.
    if (page_.cardGroup) page_.cardGroup->allowSwitchOff = true;
    if (page_.heroCompGroup) page_.heroCompGroup->allowSwitchOff = true;

    // Each offer of a node can be renewed once, also across a resumed run.
    if (Node* node = CurrentNode()) {
        // A tag pairs an offer's SourceID (x) with whether it was renewed (y). For SourceID 12,
        // {12, 1} hides the refresh button and {12, 0} leaves it visible.
        const bool renewed =
            std::any_of(node->rewardRefreshTags.begin(), node->rewardRefreshTags.end(),
                        [&](const RefreshTag& tag) { return tag.x == reward->SourceID && tag.y == 1; });
        SetActive(page_.NewBtn.get(), !renewed);
        if (node->rewardRefreshTags.empty()) node->rewardRefreshTags.push_back({reward->SourceID, 0});
    } else {
        SetActive(page_.NewBtn.get(), true);
    }
    SetConfirmLook(page_.Trigger(E_UITrigger::PackageSelectConfirm_Reward_UIReward), false);

    // The objects are destroyed before the list is cleared, as clearing alone would only drop the
    // references and leave the cards on screen.
    for (auto& item : page_.packageItems)
        if (engine::GameObject* go = item.get()) engine::Object::Destroy(go);
    page_.packageItems.clear();
    page_.mReward = reward;
    // Only the component cards of this offer set a give-up step: one left from an
    // earlier offer would give up that one.
    page_.GiveUpEvent = nullptr;

    const bool heroView = reward->RewardType == RewardType::HeroCompPackage;
    SetActive(page_.NonHeroRewardPanelTF.get(), !heroView);
    SetActive(page_.heroComp.get(), heroView);

    if (reward->RewardedUnits)
        for (IUnit* unit : *reward->RewardedUnits) BuildUnitCard(unit);
    if (reward->RewardedUnitComponents && !reward->RewardedUnitComponents->empty()) {
        // The reward type picks the kind of component card. The hero package is built as one view,
        // not card by card; a type not listed shows no components.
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

    // Comes after the cards, because OfferGiveUp tests the GiveUpEvent they may have set.
    ShowPackageOptions();
    page_.ShowTempUnit(reward);
}

// Plays the entrance. Times in the sequence: the panel opens from 0 to 0.3 s, the confirm group
// grows from 0.2 to 0.5 s and the back button from 0.26 to 0.46 s.
void RewardPackageView::ShowPackageOptions() {
    page_.ChooseRewardGO = nullptr;
    SetActive(page_.MainPanel.get(), false);
    UIBaseTrigger* back = page_.Trigger(E_UITrigger::ReturnMainOptionPanel_Reward_UIReward);
    // Hidden at first; the back button returns below only if there is something to go back to.
    for (E_UITrigger name : {E_UITrigger::ReturnMainOptionPanel_Reward_UIReward,
                             E_UITrigger::ViewBattle_Reward_UIReward, E_UITrigger::ViewMagic_Reward_UIReward})
        if (UIBaseTrigger* t = page_.Trigger(name)) t->gameObject().SetActive(false);
    if (!page_.PackagePanel) return;

    auto sequence = engine::Tweens::Sequence();
    engine::Transform& panel = page_.PackagePanel->transform();
    // The panel's present scale is the target, and From makes the tween start at zero.
    const engine::Vector3 panelScale = panel.localScale();
    auto open = engine::Tweens::Scale(panel, panelScale, 0.3f);
    open->From(engine::Vector3(0.f));
    sequence->Append(open);
    if (engine::GameObject* group = page_.ConfirmGroup()) {
        // The sequence may still run when the group has been destroyed, so the callback holds a
        // reference it can test instead of a bare pointer.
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
    // With a single option and no special return there is nothing to go back to, so neither the
    // back button nor giving up is offered.
    if (page_.RewardMainActionItems.size() > 1 || page_.IsReturnActionSpecial) {
        OfferGiveUp();
        if (back) {
            engine::Ref<engine::GameObject> backRef(&back->gameObject());
            // Switched on at the very moment its growth begins, so it isn't seen at full size
            // beforehand.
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
        SetActive(page_.giveUpBtn.get(), false);
        SetActive(page_.wealthStar.get(), false);
    }
    page_.PackagePanel->SetActive(true);
    sequence->SetAutoKill(true);
    sequence->PlayForward();
    page_.Keep(sequence);
}

// The star display follows the button, so the reward for giving up shows only when giving up is
// possible.
void RewardPackageView::OfferGiveUp() {
    // A component offer can be given up for stars.
    const bool canGiveUp = static_cast<bool>(page_.GiveUpEvent);
    SetActive(page_.giveUpBtn.get(), canGiveUp);
    SetActive(page_.wealthStar.get(), canGiveUp);
}

// Returns null when the clone fails, and then tracks nothing. Tracked cards are destroyed by the
// next ShowPackageItem.
engine::GameObject* RewardPackageView::ClonePackageCard(engine::GameObject* prefab) {
    engine::GameObject* card = GameObjectExtension::Clone(prefab, true);
    if (!card) return nullptr;
    // Switched off without notice, so that the toggle's listeners don't take a fresh card for a
    // choice by the player.
    if (auto* toggle = card->GetComponent<engine::Toggle>()) toggle->SetIsOnWithoutNotify(false);
    page_.packageItems.emplace_back(card);
    return card;
}

// Stores the confirm action without running it; a later choice replaces it, so only the last
// chosen card's action remains.
void RewardPackageView::SelectPackageCard(engine::GameObject* card, engine::ToggleGroup* group, Action confirm) {
    page_.ChooseRewardGO = card;
    if (auto* toggle = card ? card->GetComponent<engine::Toggle>() : nullptr) toggle->SetIsOn(true);
    SetConfirmLook(page_.Trigger(E_UITrigger::PackageSelectConfirm_Reward_UIReward), true);
    // From here on a second tap can't leave the group without a chosen card, which keeps the
    // confirm button's usable look true.
    if (group) group->allowSwitchOff = false;
    page_.ConfirmGetRewardAction = std::move(confirm);
}

// Clears the package state and marks the reward as done before ShowMainOptions, so that the main
// options are shown without it.
void RewardPackageView::FinishPackageOffer(const RewardPtr& reward) {
    page_.ClearSubOptions();
    page_.ClearTempUnitUI();
    page_.RewardMainFlags[reward] = true;
    page_.RemoveRewardFromMainOption(reward);
    page_.ShowMainOptions();
}

// Select comes first because the component goes back to its factory afterwards and must not be
// used again. A null component still reaches Select but has nothing to recycle.
void RewardPackageView::TakeComponent(const RewardPtr& reward, AUnitComponent* component) {
    if (!reward) return;
    reward->Select(static_cast<IUnitComponent*>(component));
    // The offer handed the component over; the run keeps only its id.
    if (component) UnitComponentFactory::Recycle(component);
}

void RewardPackageView::ReleaseHeroPreviewAndParts() {
    if (page_.exUnitGO) {
        // The render of the model is released while its object still exists; the object is
        // destroyed after that.
        WQUIRoot::ReleaseRender3DModel(page_.exUnitGO.get());
        engine::Object::Destroy(page_.exUnitGO.get());
    }
    page_.exUnitGO = nullptr;
    if (page_.hero) {
        // The offered component still belongs to the offer: only the hero's own parts go.
        if (page_.selectComponent) IUnitCommands::Of(page_.hero)->CommandUnMount(page_.selectComponent, true, true);
        UnitFactory::Recycle(page_.hero);
        // Recycled only together with the hero that carries them; the list is cleared in either
        // case.
        for (AUnitComponent* part : page_.heroParts) UnitComponentFactory::Recycle(part);
    }
    // Parts of a hero released elsewhere stay with their pool until it is released.
    page_.heroParts.clear();
    page_.hero = nullptr;
    page_.selectComponent = nullptr;
}

void RewardPackageView::OnHeroTips() {
    IUnitSheets& links = Services::Get<IUnitSheets>();
    if (page_.hero) links.OnShowUnitProperty(page_.hero, "", false, {}, {});
}

// The click is counted before the video and success only after the refresh. The refresh itself
// waits for the video's callback, by which time the offer may have gone, so RefreshShownOffer
// tests mReward again.
void RewardPackageView::OnRefreshByVideo() {
    if (!page_.mReward) return;
    SDK& sdk = Singleton<SDK>::Dock();
    sdk.Custom("ClickAD", "ADClickCount", AdPlacement);
    sdk.ShowAD(page_.Guarded([](UIReward& page, const std::string&, const std::string&, float) {
        page.PackageView().RefreshShownOffer();
    }),
               {});
}

void RewardPackageView::RefreshShownOffer() {
    if (!page_.mReward) return;
    // The preview is released before CopyFrom changes the offer it was shown for.
    page_.ReleaseHeroPreview();
    const std::int32_t type = static_cast<std::int32_t>(page_.mReward->RewardType);
    // Reward types 2 to 7 become kinds 1 to 6, so type 5 asks for kind 4; any other type gives 0.
    const std::int32_t kind = type >= 2 && type <= 7 ? type - 1 : 0;
    auto fresh = Reward::InitRewardByRewardID(page_.mReward->SourceID, kind, RewardGetDelay::Delay, CurBattleType());
    // Stays in scope to the end of the method, so the new contents, the tag and the saved tree
    // fall under one save point.
    DataBase::SavePoint point("reward refresh");
    if (fresh) {
        // Copied into the existing object instead of replacing it: the page's flags and options
        // refer to the offer by this pointer.
        page_.mReward->CopyFrom(*fresh);
        fresh->Clear();
    } else {
        engine::log::Info("[UI] UIReward: drop {} rolled nothing new; the offer stays", page_.mReward->SourceID);
    }
    SetActive(page_.NewBtn.get(), false);
    if (Node* node = CurrentNode()) {
        // Marked before ShowPackageItem runs, as that reads the tags to decide whether the refresh
        // button shows.
        for (RefreshTag& tag : node->rewardRefreshTags) {
            if (tag.x == page_.mReward->SourceID) {
                tag.y = 1;
                break;
            }
        }
    }
    ShowPackageItem(page_.mReward);
    if (IBattleManager* manager = Manager())
        if (NodeTree* tree = Tree()) {
            // Recorded after the offer has its new contents, so the saved run holds the renewed
            // offer and not the old one.
            tree->RecordRewards(manager->Rewards());
            tree->Save();
        }
    Singleton<SDK>::Dock().Custom("ClickAD", "SuccesLookAd", AdPlacement);
}

// Releases the model and the hero but leaves heroParts and selectComponent alone;
// ReleaseHeroPreviewAndParts is the one that also settles those. Clearing both pointers makes a
// second call harmless.
void RewardPackageView::ReleaseHeroPreview() {
    if (page_.exUnitGO) {
        WQUIRoot::ReleaseRender3DModel(page_.exUnitGO.get());
        GameObjectExtension::Destroy(page_.exUnitGO.get());
        page_.exUnitGO = nullptr;
    }
    if (page_.hero) {
        UnitFactory::Recycle(page_.hero);
        page_.hero = nullptr;
    }
}

} // namespace KV
