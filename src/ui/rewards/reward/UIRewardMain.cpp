/*
 * Runs a showing from the list of offers to the closed page. ShowRewards builds one hidden option
 * per offer it can show and leaves the choice of view to a timer step, ShowFirstView. A tap then
 * grants wealth here or opens another view. Removing an option works in two stages: the battle's
 * list and the node change at once, while the option object goes after its shrink. The last option
 * gone starts CompleteAndClose, whose timer ends in OnClearMainOptionCallback.
 * RewardMainActionItems and RewardMainFlags carry the state between these steps, and
 * nodeCompleted_ keeps completion to once a showing.
 */
#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "contracts/IBattleManager.h"
#include "contracts/IBattleModel.h"
#include "contracts/ILineUp.h"
#include "core/define/Define.h"
#include "core/hub/SingletonHub.h"
#include "core/media/AudioSystem.h"
#include "core/media/GameObjectExtension.h"
#include "core/media/SpriteDictionary.h"
#include "data/model/Bag.h"
#include "data/model/Model.h"
#include "data/store/DataBase.h"
#include "data/store/RecordCentre.h"
#include "data/tables/language/LanguageVODictionary.h"
#include "data/tables/stage/StageRewardVODictionary.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/ToggleGroup.h"
#include "progression/run/NodeTree.h"
#include "progression/run/Reward.h"
#include "contracts/IWealthBar.h"
#include "contracts/Services.h"
#include "uikit/popup/UIPopUp.h"
#include "uikit/trigger/UIBaseTrigger.h"
#include "ui/rewards/reward/RewardFlight.h"
#include "ui/rewards/reward/RewardRecords.h"
#include "ui/rewards/reward/UIReward.h"

// The main options of the reward page: showing the offers, taking a wealth option,
// removing taken options, closing after the last one, rebuilding the offers from the
// node's records and giving a package up.

namespace KV {
namespace {

// Text ids for Language(). In this one the option puts the amount in place of a "#".
constexpr std::int32_t MilitaryPermissionText = 930210;
constexpr std::int32_t MagicText = 930205;
constexpr std::int32_t FixTowerText = 930206;
constexpr std::int32_t UnitPackageText = 930203;
constexpr std::int32_t ComponentPackageText = 930204;
constexpr std::int32_t BagFullText = 949902;
// Stands for "no icon number picked"; LookOf falls back on it without a warning.
constexpr std::int32_t GenericIcon = -1;
// Anchored x a button is put at before it slides to optionPlaceX_.
constexpr float OffStageX = 1000.f;
constexpr float GiveUpStarSize = 1.8f;

std::string Language(std::int32_t id) { return Singleton<LanguageVODictionary>::Dock().GetLanguageByTextID(id); }

IBattleModel* Battle() { return Model::Battle(); }

// Null when there is no battle. Tree() and CurNode() pass a null on in the same way, so callers
// test just the last result.
IBattleManager* Manager() {
    IBattleModel* battle = Battle();
    return battle ? battle->Manager() : nullptr;
}

NodeTree* Tree() {
    IBattleModel* battle = Battle();
    return battle ? battle->Tree() : nullptr;
}

Node* CurNode() {
    NodeTree* tree = Tree();
    return tree ? tree->GetCurNode() : nullptr;
}

// Types whose view ShowFirstView opens directly when they are the sole option.
bool IsPackage(RewardType type) {
    return type == RewardType::UnitPackage || type == RewardType::Magic || type == RewardType::UnitCompPackage ||
           type == RewardType::HeroCompPackage || type == RewardType::UnitCompPackage2;
}

// Types whose look depends on the icon number. Magic is a package too but is left out: its text
// and sprite are fixed, so a missing number needs no warning.
bool UsesIcon(RewardType type) {
    return type == RewardType::UnitPackage || type == RewardType::UnitCompPackage ||
           type == RewardType::HeroCompPackage || type == RewardType::UnitCompPackage2;
}

// The option text and sprite of a unit or component package by its icon number.
struct IconLook {
    // 0 leaves the option's label empty.
    std::int32_t text = 0;
    std::string sprite;
};

// A known number decides alone, whatever the offer holds: 14 gives the component text even if the
// offer also has units. Otherwise the contents decide, units before components, so GenericIcon
// with RewardedUnits set gives text 930203 with the troops sprite.
IconLook LookOf(std::int32_t icon, const Reward& reward) {
    switch (icon) {
    case 11: return {930208, "reward_icon_unit_hero"};
    case 12: return {930209, "reward_icon_unit_comp_hero"};
    case 13: return {UnitPackageText, "reward_icon_unit"};
    case 14:
    case 15: return {ComponentPackageText, "reward_icon_unit_comp"};
    case GenericIcon: break;
    default:
        // A number the table does not hold would leave the option blank: it reads as
        // the generic package instead.
        engine::log::Warning("[UI] UIReward: icon {} of the offer of drop {} is none of the page's icons; the "
                             "default icon shows",
                             icon, reward.SourceID);
        break;
    }
    if (reward.RewardedUnits) return {UnitPackageText, "icon_Reward_Troops"};
    if (reward.RewardedUnitComponents) return {ComponentPackageText, "icon_Reward_Troops"};
    return {0, "icon_Reward_Troops"};
}

void SetLabel(engine::GameObject* option, const std::string& text) {
    if (!option) return;
    if (auto* label = option->GetComponentInChildren<engine::Text>(true)) label->SetText(text);
}

// Null when the option, the path or the image is missing, so each caller tests the result before
// setting a sprite.
engine::Image* FaceOf(engine::GameObject* option, const char* path) {
    engine::Transform* face = option ? option->transform().Find(path) : nullptr;
    return face ? face->gameObject().GetComponent<engine::Image>() : nullptr;
}

// Changes the first occurrence only and returns a text without the wildcard as it came: "Get #
// now" with "#" and "25" becomes "Get 25 now".
std::string Replace(std::string text, const std::string& wildcard, const std::string& value) {
    if (const std::size_t at = text.find(wildcard); at != std::string::npos) text.replace(at, wildcard.size(), value);
    return text;
}

engine::Transform* WealthCell(RecordType type, std::int32_t tag) {
    IWealthBar& links = Services::Get<IWealthBar>();
    return links.WealthCell(type, tag);
}

// Grows with the square root, rounded up, so that large amounts don't flood the screen: 100 gives
// 10 particles, 10 gives 4. Zero and negative amounts give 0.
int ParticleCount(std::int32_t amount) {
    return static_cast<int>(std::ceil(std::sqrt(static_cast<double>(std::max(amount, 0)))));
}

// Both overloads accept null, so page parts can be switched without a test at each call.
void SetActive(engine::GameObject* go, bool active) {
    if (go) go->SetActive(active);
}
void SetActive(engine::Transform* tf, bool active) {
    if (tf) tf->gameObject().SetActive(active);
}

} // namespace

// An empty list isn't an error: the node is completed and the page closes after ClearDelay. A
// given `iconList` is used as it is, which lets RebuildReward show the recorded icons again
// instead of picking new ones.
void UIReward::ShowRewards(const RewardList& rewards, const std::vector<std::int32_t>* iconList) {
    SetActive(challengeRewardPlaneTF.get(), false);
    // Options left over from an earlier showing that was left without them belong to
    // offers that are gone.
    ReleaseAllOptions();
    mReward.reset();
    // Must be cleared for each showing; left true from the last one, CompleteNode would return
    // early and the new node would stay open.
    nodeCompleted_ = false;
    if (rewards.empty()) {
        CompleteAndClose();
        return;
    }
    Node* node = CurNode();
    std::vector<std::int32_t> icons;
    if (iconList) {
        icons = *iconList;
    } else if (node) {
        std::vector<std::int32_t> ids;
        icons = Singleton<StageRewardVODictionary>::Dock().GetIconsByGroupId(node->reward, ids);
    }
    toShowTops.clear();
    toShowTags.clear();
    for (const RewardPtr& reward : rewards) {
        if (!reward) continue;
        // An offer's icon sits at the position of its SourceID in the node's rewardIds. With ids
        // 7, 9, 4 an offer of source 9 reads icons[1]; a source not among them gets 3, the list's
        // size, which lies past a three-entry icon list and leaves the generic icon.
        std::size_t at = node ? node->rewardIds.size() : 0;
        if (node) {
            auto found = std::find(node->rewardIds.begin(), node->rewardIds.end(), reward->SourceID);
            if (found != node->rewardIds.end()) at = static_cast<std::size_t>(found - node->rewardIds.begin());
        }
        std::int32_t icon = GenericIcon;
        if (at < icons.size()) {
            icon = icons[at];
        } else if (UsesIcon(reward->RewardType)) {
            engine::log::Warning("[UI] UIReward: no icon at {} of {} for the offer of drop {}; the default icon shows",
                                 at, icons.size(), reward->SourceID);
        }
        AddRewardToMainOption(reward, icon);
        // False means not taken yet. TakeWealthOption refuses an offer that has no entry here, so
        // the entry is needed for a grant.
        RewardMainFlags[reward] = false;
    }
    // A second ShowRewards before the step has run replaces the pending one, so a single first
    // view opens.
    firstViewHandle_.Cancel();
    qo_Timer::In(0.f, Later([](UIReward& page) { page.ShowFirstView(); }), &firstViewHandle_);
}

// The list can be empty even though offers came in, since some offers make no option. The
// sole-package test comes first and skips the row of options; after it, just the front option
// decides between the roulette and the row.
void UIReward::ShowFirstView() {
    if (RewardMainActionItems.empty()) {
        CompleteAndClose();
        return;
    }
    const RewardPtr& first = RewardMainActionItems.front().Key;
    if (RewardMainActionItems.size() == 1 && first && IsPackage(first->RewardType)) {
        ShowPackageItem(first);
    } else if (first && first->RewardType == RewardType::ChallengeWealth) {
        ShowChallengeReward();
    } else {
        ShowMainOptions();
    }
}

// Reached twice for the last offer, from RecordTaken inside the grant's save point and again from
// CompleteAndClose after the shrink. The flag makes the second call do nothing.
void UIReward::CompleteNode() {
    if (nodeCompleted_) return;
    nodeCompleted_ = true;
    if (IBattleModel* battle = Battle()) battle->SetCurNodeComplete();
}

// The two view buttons are disabled so they can't be used during the wait. Cancelling the old
// timer means that a repeated call restarts the 0.4 seconds instead of closing twice.
void UIReward::CompleteAndClose() {
    CompleteNode();
    SetTriggerUsable(E_UITrigger::ViewBattle_Reward_UIReward, false, false);
    SetTriggerUsable(E_UITrigger::ViewMagic_Reward_UIReward, false, false);
    clearHandle_.Cancel();
    qo_Timer::In(ClearDelay, Later([](UIReward& page) { page.OnClearMainOptionCallback(); }), &clearHandle_);
}

// Handlers hold the offer by shared pointer and the page only weakly, through Guarded, so a click
// never keeps the page alive.
void UIReward::AddRewardToMainOption(const RewardPtr& reward, std::int32_t iconId) {
    if (!reward) return;
    engine::GameObject* option = nullptr;
    // Reads `option` by reference at the time of the call, so it must run after the option has
    // been cloned. Without an option or a "Button" child it binds nothing.
    auto bind = [this, &option](auto handler) {
        engine::Transform* button = option ? option->transform().Find("Button") : nullptr;
        if (!button) return;
        UIBaseTrigger::Get(&button->gameObject())->onClick.Set(Guarded(handler));
    };
    // Sets the shared `option`, which the bind call after it relies on. A failed clone adds no
    // entry, and that bind then does nothing.
    auto packageOption = [this, &option, &reward](std::int32_t text, const std::string& sprite) {
        option = GameObjectExtension::Clone(MainOptionPackagePrefab.get(), true);
        if (!option) return;
        SetLabel(option, text ? Language(text) : std::string());
        if (engine::Image* face = FaceOf(option, "Button/Face")) face->SetSprite(SpriteDictionary::GetUISprite(sprite));
        RewardMainActionItems.push_back({reward, option});
        // Stays hidden until ShowMainOptions reveals it in its turn.
        option->SetActive(false);
    };
    switch (reward->RewardType) {
    case RewardType::Wealth: {
        // Without a record type there is nothing to grant, so the offer gets no option.
        if (reward->RewardedRecordType == RecordType::None) return;
        const RecordType type = reward->RewardedRecordType;
        // toShowTops and toShowTags run in parallel, one pair per wealth offer. Push to both or
        // neither, or the wealth bar would read a tag with the wrong type.
        toShowTops.push_back(type);
        toShowTags.push_back(RecordTag(type));
        option = GameObjectExtension::Clone(MainOptionWealthPrefab.get(), true);
        if (!option) return;
        const std::string amount = std::to_string(reward->RewardWealthValue);
        SetLabel(option, type == RecordType::BattleMilitaryPermission
                             ? Replace(Language(MilitaryPermissionText), "#", amount)
                             : amount);
        const std::string name = RecordTypes::Name(type);
        // The "_get" sprite is preferred; the plain "icon_" one serves types that have none.
        auto sprite = SpriteDictionary::GetUISprite(name + "_get");
        if (!sprite) sprite = SpriteDictionary::GetUISprite("icon_" + name);
        if (engine::Image* face = FaceOf(option, "Button/Face")) face->SetSprite(sprite);
        engine::GameObject* go = option;
        bind([reward, go](UIReward& page, engine::GameObject*) { page.TakeWealthOption(reward, go); });
        RewardMainActionItems.push_back({reward, option});
        option->SetActive(false);
        return;
    }
    case RewardType::UnitPackage:
    case RewardType::UnitCompPackage:
    case RewardType::HeroCompPackage:
    case RewardType::UnitCompPackage2: {
        const IconLook look = LookOf(iconId, *reward);
        packageOption(look.text, look.sprite);
        bind([reward](UIReward& page, engine::GameObject*) {
            // Tested at the tap and not when the option is built, so the same option works once
            // the bag has room. With a full bag only a bubble appears and the offer stays
            // untouched.
            if (Model::BagObj().isPushable(true)) {
                page.ShowPackageItem(reward);
                return;
            }
            UIPopUp* popup = WQUIPage::ShowPage<UIPopUp>();
            UIBaseTrigger* view = page.Trigger(E_UITrigger::ViewBattle_Reward_UIReward);
            if (popup)
                popup->SetBubbleMessageRight(Language(BagFullText),
                                             view ? view->transform().position() : engine::Vector3(0.f));
        });
        return;
    }
    case RewardType::Magic:
        packageOption(MagicText, "reward_icon_unit_study");
        bind([reward](UIReward& page, engine::GameObject*) { page.ShowPackageItem(reward); });
        return;
    case RewardType::FixTower:
        packageOption(FixTowerText, "FixTower_get");
        bind([reward](UIReward& page, engine::GameObject*) { page.ShowFixTowerItem(reward); });
        return;
    case RewardType::ChallengeWealth: {
        engine::GameObject* item = GameObjectExtension::Clone(challengeRewardPrefab.get(), true);
        if (!item) return;
        item->SetActive(true);
        // Only the picture is swapped, BattleCoin appearing as Coin; the offer keeps its own
        // record type.
        const RecordType type =
            reward->RewardedRecordType == RecordType::BattleCoin ? RecordType::Coin : reward->RewardedRecordType;
        if (engine::Image* face = FaceOf(item, "face"))
            face->SetSprite(SpriteDictionary::GetUISprite("icon_" + RecordTypes::Name(type)));
        if (engine::Transform* num = item->transform().Find("num"))
            if (auto* label = num->gameObject().GetComponent<engine::Text>())
                label->SetText(std::to_string(reward->RewardWealthValue));
        // No click is bound and the item is active at once: this offer is taken through the
        // roulette, not by tapping an option.
        RewardMainActionItems.push_back({reward, item});
        return;
    }
    // Other types make no option. If that holds for all offers of a showing, ShowFirstView finds
    // the list empty and closes the page.
    default: return;
    }
}

// Can be called again to come back from another view: it hides that view's parts first, then
// slides in the options not yet taken. The slides are appended to one sequence and so run one
// after another, three options taking 0.9 seconds.
void UIReward::ShowMainOptions() {
    if (!toShowTops.empty()) {
        IWealthBar& links = Services::Get<IWealthBar>();
        links.ShowWealthBarCount(toShowTops, 3, false, engine::TextAnchor::MiddleLeft, toShowTags);
    }
    ChooseRewardGO = nullptr;
    SetActive(PackagePanel.get(), false);
    SetActive(fixTowerPanel.get(), false);
    SetActive(wealthStar.get(), false);
    SetActive(giveUpBtn.get(), false);
    SetActive(ReturnMainOptionPanel.get(), false);
    SetActive(ConfirmGroup(), false);
    for (E_UITrigger name : {E_UITrigger::ViewBattle_Reward_UIReward, E_UITrigger::ViewMagic_Reward_UIReward})
        if (UIBaseTrigger* trigger = Trigger(name)) trigger->gameObject().SetActive(false);
    SetActive(NewBtn.get(), false);
    if (cardGroup) cardGroup->allowSwitchOff = true;
    if (heroCompGroup) heroCompGroup->allowSwitchOff = true;
    SetActive(MainPanel.get(), true);
    Node* node = CurNode();
    // Read once before the loop, because the first push makes the list non-empty; a test on each
    // pass would tag only the first option. True also implies a node, which the push below depends
    // on.
    const bool noTags = node && node->rewardRefreshTags.empty();
    auto sequence = engine::Tweens::Sequence();
    for (const MainOption& option : RewardMainActionItems) {
        if (!option.Key || !option.Value) continue;
        // Skips an option already taken that is still shrinking, which would otherwise slide in
        // again.
        if (auto flag = RewardMainFlags.find(option.Key); flag != RewardMainFlags.end() && flag->second) continue;
        engine::GameObject* go = option.Value.get();
        engine::Transform* button = go->transform().Find("Button");
        auto* rect = button ? dynamic_cast<engine::RectTransform*>(button) : nullptr;
        engine::Ref<engine::GameObject> ref = option.Value;
        // Activates the option and moves its button off stage in one step, so that it isn't seen
        // at its resting place first. The Ref is tested before `rect` is touched, as the option
        // may have been destroyed by then.
        sequence->AppendCallback([ref, rect] {
            if (!ref) return;
            ref->SetActive(true);
            if (rect) rect->SetAnchoredPosition({OffStageX, rect->anchoredPosition().y});
        });
        if (rect) {
            engine::Ref<engine::GameObject> buttonRef = &button->gameObject();
            // Finds the rect again through the Ref on each step, so a button destroyed midway ends
            // the movement quietly. Only x changes; y keeps its value.
            sequence->Append(engine::Tweens::Float(OffStageX, optionPlaceX_, OptionMoveTime, [buttonRef](float x) {
                if (!buttonRef) return;
                if (auto* r = dynamic_cast<engine::RectTransform*>(&buttonRef->transform()))
                    r->SetAnchoredPosition({x, r->anchoredPosition().y});
            }));
        }
        if (noTags) node->rewardRefreshTags.push_back({option.Key->SourceID, 0});
    }
    sequence->Play();
    Keep(sequence);
}

// The save point lasts until the function returns, so the claim and the removal must both stay
// inside this body to be stored together.
void UIReward::TakeWealthOption(const RewardPtr& reward, engine::GameObject* option) {
    if (!reward) return;
    auto flag = RewardMainFlags.find(reward);
    // A taken offer grants nothing more, however often its option is tapped.
    if (flag == RewardMainFlags.end() || flag->second) return;
    // Set before the grant, since the handler stays bound while the option shrinks: a second tap
    // finds true and returns.
    flag->second = true;
    const RecordType type = reward->RewardedRecordType;
    const std::int32_t tag = RecordTag(type);
    // The grant and the node's records without the offer reach the store together.
    DataBase::SavePoint point("reward wealth", [](bool written) {
        if (!written) engine::log::Warning("[UI] UIReward: a wealth grant was not written; it is written with the next save");
    });
    const std::int64_t claim = RecordCentre::GetClaims(type, reward->RewardWealthValue, tag);
    // Cleared before the flight starts, so the grant doesn't wait for the animation to end.
    RecordCentre::ClearClaims(claim);
    engine::Image* face = FaceOf(option, "Button/Face");
    RewardFlight::Fly(EffectType::StarFlyEffect, option ? &option->transform() : nullptr, WealthCell(type, tag),
                      face ? face->sprite() : nullptr, ParticleCount(reward->RewardWealthValue), 1.f,
                      [claim] { RecordCentre::ClearClaims(claim); });
    RemoveRewardFromMainOption(reward);
}

// Offers are compared by pointer, so the page and the manager must hold the same objects; an equal
// copy wouldn't be found and nothing would be recorded. With A and B left, taking A records B
// alone and saves the tree; taking B then empties the list and completes the node.
void UIReward::RecordTaken(const RewardPtr& reward) {
    IBattleManager* manager = Manager();
    if (!manager) return;
    IBattleManager::RewardList& list = manager->Rewards();
    auto found = std::find(list.begin(), list.end(), reward);
    if (found == list.end()) return;
    list.erase(found);
    if (list.empty()) {
        // The last offer taken completes the node in the grant's save point: a start
        // finds the offer either still there or taken with the node finished, never a
        // won node without offers that would be fought again.
        CompleteNode();
        return;
    }
    if (NodeTree* tree = Tree()) {
        tree->RecordRewards(list);
        tree->Save();
    }
}

// An offer without an option returns before anything is recorded. The records change first and the
// shrink follows, so a stop during the animation can't bring the taken offer back.
void UIReward::RemoveRewardFromMainOption(const RewardPtr& reward) {
    auto found = std::find_if(RewardMainActionItems.rbegin(), RewardMainActionItems.rend(),
                              [&reward](const MainOption& option) { return option.Key == reward; });
    if (found == RewardMainActionItems.rend()) return;
    RecordTaken(reward);
    engine::Ref<engine::GameObject> object = found->Value;
    // Runs up to 0.3 seconds later, when other options may have been removed, so it searches the
    // list again by offer instead of keeping an iterator or index.
    auto gone = [reward, object](UIReward& page) {
        page.RewardMainFlags.erase(reward);
        if (object) GameObjectExtension::Destroy(object.get());
        auto& items = page.RewardMainActionItems;
        for (auto it = items.rbegin(); it != items.rend(); ++it) {
            if (it->Key == reward) {
                // Turns the reverse iterator into a forward one on the same element. For the last
                // of three, it.base() is the end and std::next(it).base() is index 2.
                items.erase(std::next(it).base());
                break;
            }
        }
        if (items.empty()) page.CompleteAndClose();
    };
    // With the object already gone there is nothing to shrink, so the entry is removed at once and
    // the page can still close.
    if (!object) {
        gone(*this);
        return;
    }
    auto tween = engine::Tweens::Scale(object->transform(), 0.f, OptionShrinkTime);
    tween->SetEase(engine::Ease::InCubic);
    tween->OnComplete(Bound(gone));
    Keep(tween);
}

void UIReward::OnClearMainOptionCallback() {
    ClearSubOptions();
    if (OnClearMainOption) {
        // Runs a copy, because the action may set a new OnClearMainOption and would then destroy
        // the function being executed.
        Action action = OnClearMainOption;
        action();
    }
    WQUIPage::ClosePage(this);
    Services::Get<IWealthBar>().HideWealthBar();
}

// A battle already in Finish is left as it is; in other states it goes to standby.
void UIReward::DefaultClearMainOptionAction() {
    IBattleModel* battle = Battle();
    IBattleManager* manager = battle ? battle->Manager() : nullptr;
    if (manager && manager->State() != BattleManagerMode::Finish) battle->StandBy();
}

// Makes new offer objects from the node's records and hands the same ones to the page and the
// manager. Without a node it shows an empty list, which ends in CompleteAndClose.
void UIReward::RebuildReward() {
    Node* node = CurNode();
    IBattleManager* manager = Manager();
    if (!node) {
        engine::log::Info("[UI] UIReward: no node in progress; nothing to rebuild");
        ShowRewards({}, nullptr);
        return;
    }
    // The offers the battle still holds are made again from the node below.
    ReleaseAllOptions();
    if (manager) {
        for (const RewardPtr& old : manager->Rewards())
            if (old) old->Clear();
        manager->Rewards().clear();
    }
    // Stays -1 when there is no manager or its player troop isn't an ILineUp.
    std::int32_t heroId = -1;
    if (manager)
        if (const auto* lineUp = dynamic_cast<const ILineUp*>(manager->PlayerTroop())) heroId = lineUp->HeroId();
    const RewardList offers = RewardRecords::Read(*node).Offers(heroId, manager);
    ShowRewards(offers, &node->icons);
    // Must be the very list just shown, or RecordTaken would find no match later. The first view
    // waits for a timer step, so the manager has the offers before a view opens.
    if (manager) manager->Rewards(offers);
}

void UIReward::OnGiveUpPackage() {
    Singleton<AudioSystem>::Dock().PlayAudio("SE_UI_Cancel");
    // The give-up of the offer and its stars reach the store together.
    DataBase::SavePoint point("reward give-up", [](bool written) {
        if (!written) engine::log::Warning("[UI] UIReward: a give-up was not written; it is written with the next save");
    });
    if (GiveUpEvent) {
        // Taken out of the field before it runs, so it fires once and may itself set a new
        // GiveUpEvent. The explicit null is needed because a moved-from std::function isn't
        // guaranteed to be empty.
        Action event = std::move(GiveUpEvent);
        GiveUpEvent = nullptr;
        event();
    }
    const std::int32_t tag = RecordTag(RecordType::BattleStar);
    // The stars are granted now, so that a stop during the flight loses none; the
    // flight only shows them.
    const std::int64_t claim = RecordCentre::GetClaims(RecordType::BattleStar, Define::GiveUpStart, tag);
    RecordCentre::ClearClaims(claim);
    RewardFlight::Fly(EffectType::StarFlyEffect, wealthStar.get(), WealthCell(RecordType::BattleStar, tag),
                      SpriteDictionary::GetUISprite("icon_BattleStar"), ParticleCount(Define::GiveUpStart), GiveUpStarSize,
                      [claim] { RecordCentre::ClearClaims(claim); });
}

} // namespace KV
