/*
 * Shows the next stage reward of the world chain and grants it, once or doubled after a video.
 * Active asks for the next reward, and RefreshStageReachReward draws its drops, fills the item row
 * and records what is on screen in shownId_ and shownReached_. Claim grants exactly those drops,
 * advances LastStageRewardID, saves, and refreshes to the following reward. The top bar's input is
 * off from Active until Hide, and SDK callbacks reach the page through weak pointers.
 */
#include "ui/rewards/world/UIWorldReward.h"

#include <string>
#include <utility>

#include "core/hub/SingletonHub.h"
#include "core/hub/Source.h"
#include "core/media/GameObjectExtension.h"
#include "core/media/SpriteDictionary.h"
#include "data/model/Model.h"
#include "data/store/DataBase.h"
#include "data/store/RecordCentre.h"
#include "data/store/SaveObject.h"
#include "data/tables/drop/DropVODictionary.h"
#include "data/tables/item/EquipVO.h"
#include "data/tables/item/EquipVODictionary.h"
#include "data/tables/language/LanguageVODictionary.h"
#include "data/tables/map/MapVODictionary.h"
#include "data/tables/stage/StageReachRewardVODictionary.h"
#include "data/tables/stage/StageReachVO.h"
#include "data/tables/unit/UnitVODictionary.h"
#include "engine/core/Log.h"
#include "engine/resources/Sprite.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tween.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "platform/SDK.h"
#include "progression/levels/EquipSystem.h"
#include "progression/levels/LevelSystem.h"
#include "progression/lobby/Gift.h"
#include "uikit/popup/UIPopUp.h"
#include "uikit/trigger/UIBaseTrigger.h"
#include "ui/lobby/shell/UILobby.h"
#include "ui/lobby/top/UITop.h"
#include "ui/rewards/received/UIDailyGiftGet.h"

namespace KV {
namespace {

// Values of DropDetailVO::RewardType that are not plain records: for these RewardValue is an id
// and RewardValue2 a card count or, for equipment, a quality.
constexpr std::int32_t UnitCards = 6;
constexpr std::int32_t EvolutionCards = 17;
constexpr std::int32_t Equipment = 18;
// Third argument of LevelSystem::ChangeCard, telling unit cards from evolution cards.
constexpr std::int32_t UnitLevelEntry = 0;
constexpr std::int32_t EvolutionEntry = 1;

// Accepts a null root and returns null for it, so the helpers below can be chained: a missing node
// turns the whole call into a no-op.
engine::Transform* Find(engine::Transform* root, const char* path) { return root ? root->Find(path) : nullptr; }
engine::GameObject* Object(engine::Transform* root, const char* path) {
    engine::Transform* t = Find(root, path);
    return t ? &t->gameObject() : nullptr;
}
template <typename T>
T* Component(engine::Transform* root, const char* path) {
    engine::GameObject* go = Object(root, path);
    return go ? go->GetComponent<T>() : nullptr;
}
void SetActive(engine::Transform* root, const char* path, bool active) {
    if (engine::GameObject* go = Object(root, path)) go->SetActive(active);
}
void SetText(engine::Transform* root, const char* path, const std::string& text) {
    if (auto* label = Component<engine::Text>(root, path)) label->SetText(text);
}
std::string Language(std::int32_t id) { return Singleton<LanguageVODictionary>::Dock().GetLanguageByTextID(id); }

// The lobby page when it is built, for the marker, the flights and its lists.
UILobby* Lobby() {
    UILobby* lobby = WQUIPage::GetPage<UILobby>();
    return lobby && lobby->gameObject() ? lobby : nullptr;
}

// Can return null when no equipment matches the id and quality; the callers test for it.
const EquipVO* Equip(const DropDetailVO& detail) {
    return Singleton<EquipVODictionary>::Dock().GetBuffInfoByWeaponIDQuality(detail.RewardValue, detail.RewardValue2);
}

// What the item of a drop detail shows: its picture, title text id and count.
struct ItemLook {
    std::string sprite;
    std::int32_t title = 0;
    std::int32_t count = 0;
};

ItemLook LookOf(const DropDetailVO& d) {
    // For records RewardValue is the amount itself: type 3 with RewardValue 500 shows the coin
    // picture and the count 500.
    auto record = [&d](RecordType type) {
        return ItemLook{"icon_" + RecordTypes::Name(type), RecordTypes::TitleText(type), d.RewardValue};
    };
    switch (d.RewardType) {
    case 3: return record(RecordType::Coin);
    case 5: return record(RecordType::Key);
    case UnitCards: {
        const UnitVO vo = Singleton<UnitVODictionary>::Dock().GetUnitVOByID(d.RewardValue);
        // For cards the count is in the second value: RewardValue 12 and RewardValue2 3 show unit
        // 12 with the count 3.
        return {UIDailyGiftGet::GetUnitUiSpriteIconName(vo), 920108, d.RewardValue2};
    }
    case 8: return record(RecordType::Physical);
    case 9: return record(RecordType::Diamond);
    case 12: return record(RecordType::EquipFrag0);
    case 13: return record(RecordType::EquipFrag1);
    case 14: return record(RecordType::EquipFrag2);
    case 15: return record(RecordType::HeroFrag);
    case EvolutionCards: return {"fragments-" + std::to_string(d.RewardValue), 920108, d.RewardValue2};
    case Equipment: {
        const EquipVO* equip = Equip(d);
        // The count is fixed at 1 because RewardValue2 is the quality here. An unknown piece gets
        // an empty sprite name and title id 0, which ShowDropItems turns into no picture and no
        // title.
        return {equip ? "equip_" + std::to_string(equip->Icon) : std::string(), equip ? equip->Name : 0, 1};
    }
    case 19: return record(RecordType::Silver);
    default: return {};
    }
}

// The sprite's name without the atlas's suffix that begins with "(".
std::string PlainSpriteName(const engine::Image* icon, const std::string& fallback) {
    const auto& sprite = icon ? icon->sprite() : nullptr;
    std::string name = sprite ? sprite->name() : fallback;
    // A sprite named "fragments-3(Clone)" gives "fragments-3"; a name without a bracket stays
    // whole.
    if (const auto cut = name.find('('); cut != std::string::npos) name.erase(cut);
    return name;
}

} // namespace

UIWorldReward::UIWorldReward()
    : TWQUIPage(UIType::PopUp, UIMode::DoNothing, UICollider::None, UISType::Last, UIExceptable::False) {}

// Stops tweens still running on the panel and the claim button, so they do not go on after the
// page that started them.
UIWorldReward::~UIWorldReward() {
    for (const auto& tween : tweens_)
        if (tween) tween->Kill();
}

// Covers only drops that are paid out as records; Claim handles cards and equipment before it gets
// here, and passes over a drop that comes back as None.
RecordType UIWorldReward::TranslateType(std::int32_t rewardType) {
    switch (rewardType) {
    case 2: return RecordType::BattleStar;
    case 3: return RecordType::Coin;
    case 5: return RecordType::Key;
    case 7: return RecordType::BattleCampBullet;
    case 8: return RecordType::Physical;
    case 9: return RecordType::Diamond;
    case 12: return RecordType::EquipFrag0;
    case 13: return RecordType::EquipFrag1;
    case 14: return RecordType::EquipFrag2;
    case 15: return RecordType::HeroFrag;
    case 19: return RecordType::Silver;
    default: engine::log::Warning("Unknown recordType = {}", rewardType); return RecordType::None;
    }
}

void UIWorldReward::Awake(engine::GameObject* go) {
    WQUIPage::Awake(go);
    engine::Transform* root = transform();
    // Takes a member function so that all the buttons share one weakly bound handler; a path that
    // is not in the prefab is skipped.
    auto bind = [this, root](const char* path, void (UIWorldReward::*action)()) {
        engine::GameObject* target = Object(root, path);
        if (!target) return;
        UIBaseTrigger::Get(target)->onClick.Set([self = weak_from_this(), action](engine::GameObject*) {
            if (auto page = self.lock()) (static_cast<UIWorldReward&>(*page).*action)();
        });
    };
    bind("BG", &UIWorldReward::Close);
    rewardTf = Find(root, "RewardPanel");
    // The template lies inside the row that ShowDropItems fills, so it serves both as the source
    // of clones and as an item of its own.
    rewardItemGo = Object(root, "RewardPanel/Content/Reward/ReachItem");
    rewardTfcon = Find(rewardTf.get(), "Content/Reward");
    bind("RewardPanel/Content/Button/NormalBtn", &UIWorldReward::OnClaim);
    bind("RewardPanel/Content/Button/ADBtn", &UIWorldReward::OnClaimByVideo);
    // Remembers the normal icon size and position before ShowDropItems can change them: the
    // template itself may later show a unit card, which uses newSize and newPos.
    if (auto* icon = dynamic_cast<engine::RectTransform*>(Find(rewardItemGo ? &rewardItemGo->transform() : nullptr,
                                                               "reward/Icon"))) {
        oldSize = icon->sizeDelta();
        oldPos = icon->anchoredPosition();
    }
    SDK& sdk = Singleton<SDK>::Dock();
    // The handlers are stored in the SDK singleton, which may outlive this page; a strong pointer
    // would keep the page alive through them.
    auto self = weak_from_this();
    sdk.SetLoadADEvent(
        [self](const std::string&) {
            if (auto page = self.lock()) static_cast<UIWorldReward&>(*page).SetAdBtnState(true);
        },
        {});
    // Only registers the handler; the question itself is asked by IsHaveAd in Active.
    sdk.HaveAD([self](bool available) {
        if (auto page = self.lock()) static_cast<UIWorldReward&>(*page).SetAdBtnState(available);
    });
    // Takes down the waiting popup that OnClaimByVideo puts up, and only if its page is there.
    sdk.SetCloseADEvent([self](const std::string&) {
        if (!self.lock()) return;
        if (WQUIPage::GetPageStatus<UIPopUp>()) WQUIPage::ClosePage<UIPopUp>();
    });
}

void UIWorldReward::Active() {
    WQUIPage::Active();
    // Close leaves this set, so without the reset a page shown a second time could not be closed.
    closing_ = false;
    const StageReachVO* next = nullptr;
    // Two separate answers: next is the reward to show, null when the chain is done, and reached
    // says whether it can be claimed now.
    const bool reached = Singleton<StageReachRewardVODictionary>::Dock().GetNextStageReachReward(next);
    RefreshStageReachReward(next, reached);
    SetTopInput(false);
    // The availability handler answers the question at once, so the video button
    // shows its state from the first show on.
    Singleton<SDK>::Dock().IsHaveAd();
    if (rewardTf) {
        // The tween runs from the current scale, so the panel has to be set to zero first to grow
        // in; after Close it is at zero already, but on a first show it is not.
        rewardTf->SetLocalScale(engine::Vector3(0.f));
        Keep(engine::Tweens::Scale(*rewardTf, 1.f, GrowTime));
    }
    if (engine::GameObject* claim = Object(rewardTf.get(), "Content/Button/NormalBtn")) {
        claim->transform().SetLocalScale(engine::Vector3(0.f));
        auto grow = engine::Tweens::Scale(claim->transform(), 1.f, ButtonGrowTime);
        // The button stays at scale zero through the delay, so it comes in after the panel has
        // started to grow.
        grow->SetDelay(ButtonDelay);
        Keep(grow);
    }
}

void UIWorldReward::Hide() {
    if (UILobby* lobby = Lobby()) lobby->RefreshTreasureBox();
    WQUIPage::Hide();
    drops.clear();
    // Undoes the SetTopInput(false) of Active. The top bar is a page of its own and would stay
    // deaf to taps after this one has closed.
    SetTopInput(true);
}

// Switches raycasts on a CanvasGroup, which covers the whole bar at once, and adds the group if
// the bar has none yet. Without a built top bar there is nothing to do.
void UIWorldReward::SetTopInput(bool on) {
    UITop* top = WQUIPage::GetPage<UITop>();
    if (top && top->gameObject()) top->gameObject()->GetOrAddComponent<engine::CanvasGroup>()->blocksRaycasts = on;
}

// Shows a reward, also one not yet reached, or the empty panel when the chain is done. Random
// drops are drawn here and kept in drops, so the player receives the items that were on screen;
// calling this again draws anew.
void UIWorldReward::RefreshStageReachReward(const StageReachVO* reachReward, bool isDisplay) {
    engine::Transform* panel = rewardTf.get();
    UILobby* lobby = Lobby();
    // Claim compares these two with the save. A null reward sets 0 and false, so nothing can be
    // claimed from the empty panel.
    shownId_ = reachReward ? reachReward->ID : 0;
    shownReached_ = reachReward && isDisplay;
    if (!reachReward) {
        drops.clear();
        SetActive(panel, "Empty", true);
        SetActive(panel, "Content", false);
        if (lobby) lobby->RewardBoxShake = false;
        return;
    }
    drops.clear();
    DropVODictionary& table = Singleton<DropVODictionary>::Dock();
    // A drop id that yields no detail is left out, so drops can be shorter than DropID.
    for (std::int32_t dropId : reachReward->DropID)
        if (const DropDetailVO* detail = table.GetOneRandomDetailVOByDropID(dropId)) drops.push_back(*detail);
    SetActive(panel, "Empty", false);
    SetActive(panel, "Content", true);
    if (lobby) lobby->RewardBoxShake = isDisplay;
    // The label reads stage over missions of the world: stage 5 in a world of 30 gives "5 /30".
    const std::int32_t missions = Singleton<MapVODictionary>::Dock().GetWorldMissionsNumByWorldID(reachReward->World);
    SetText(panel, "Content/LevelContent/tongGuan/Text",
            std::to_string(reachReward->Stage) + " /" + std::to_string(missions));
    SetText(panel, "Content/LevelContent/Image/Text", std::to_string(reachReward->World));
    ShowDropItems();
    // A reward not yet reached is only a preview: its items are visible, but both buttons are
    // hidden.
    SetActive(panel, "Content/Button/NormalBtn", isDisplay);
    SetActive(panel, "Content/Button/ADBtn", isDisplay);
}

// Reuses the row's children and clones the template only when they run out. With one child and
// three drops, two clones are added; a later reward with two drops leaves the third child hidden.
// Drop i always sits in child i, which Claim relies on to find where its flights start.
void UIWorldReward::ShowDropItems() {
    engine::Transform* row = rewardTfcon.get();
    if (!row) return;
    for (int i = 0; i < row->childCount(); ++i) row->GetChild(i)->gameObject().SetActive(false);
    for (std::size_t i = 0; i < drops.size(); ++i) {
        engine::GameObject* item = nullptr;
        if (static_cast<int>(i) < row->childCount()) {
            item = &row->GetChild(static_cast<int>(i))->gameObject();
        } else {
            item = GameObjectExtension::Clone(rewardItemGo.get(), row, true);
            // Without a template no further item can be made; the items already filled stay, and
            // drops keeps its full length, so Claim still grants the rest.
            if (!item) break;
            item->transform().SetLocalScale(engine::Vector3(1.f));
        }
        item->SetActive(true);
        const DropDetailVO& detail = drops[i];
        const ItemLook look = LookOf(detail);
        engine::Transform* itemTf = &item->transform();
        if (auto* icon = dynamic_cast<engine::RectTransform*>(Find(itemTf, "reward/Icon"))) {
            const bool card = detail.RewardType == UnitCards;
            // Set in both cases, since a reused item may have shown a unit card before and a fresh
            // clone copies whatever size the template has now.
            icon->SetSizeDelta(card ? newSize : oldSize);
            icon->SetAnchoredPosition(card ? newPos : oldPos);
            if (auto* image = icon->gameObject().GetComponent<engine::Image>())
                image->SetSprite(look.sprite.empty() ? nullptr : SpriteDictionary::GetUISprite(look.sprite));
        }
        SetText(itemTf, "title", look.title ? Language(look.title) : std::string());
        SetText(itemTf, "reward/Num", std::to_string(look.count));
        // Only equipment has a quality frame and a tag; they are switched off explicitly for other
        // drops because a reused item may still show them.
        const EquipVO* equip = detail.RewardType == Equipment ? Equip(detail) : nullptr;
        SetActive(itemTf, "reward/Quality", equip != nullptr);
        SetActive(itemTf, "reward/Tag", equip != nullptr);
        // Frame names count from 1 while qualities count from 0: quality 2 takes "equitBg_03".
        if (equip) {
            if (auto* quality = Component<engine::Image>(itemTf, "reward/Quality"))
                quality->SetSprite(SpriteDictionary::GetUISprite("equitBg_0" + std::to_string(detail.RewardValue2 + 1)));
            if (auto* tag = Component<engine::Image>(itemTf, "reward/Tag"))
                tag->SetSprite(SpriteDictionary::GetUISprite("heroTag_" + std::to_string(equip->EquipType)));
        }
    }
}

// Picture, trigger and text change together, so a greyed button also ignores taps. Called by the
// SDK handlers at any time, even while the button is hidden.
void UIWorldReward::SetAdBtnState(bool isActive) {
    engine::GameObject* button = Object(rewardTf.get(), "Content/Button/ADBtn");
    if (!button) return;
    if (auto* image = button->GetComponent<engine::Image>())
        image->SetMaterial(isActive ? nullptr : Source::Public::UIGrayMaterial());
    if (auto* trigger = button->GetComponent<UIBaseTrigger>()) trigger->SetEnabled(isActive);
    SetText(&button->transform(), "Text", Language(isActive ? AdOnText : AdOffText));
}

void UIWorldReward::OnClaim() { Claim(1, true); }

// The reward is granted only when the video reports success, through the callback. By then the
// page may be gone or show another state, hence the weak pointer here and the fresh check in
// Claim.
void UIWorldReward::OnClaimByVideo() {
    if (!shownReached_) return;
    if (UIPopUp* popup = WQUIPage::ShowPage<UIPopUp>()) popup->ShowWaiting();
    SDK& sdk = Singleton<SDK>::Dock();
    sdk.Custom("ClickAD", "ADClickCount", AdPlacement);
    sdk.ShowAD(
        [self = weak_from_this()](const std::string&, const std::string&, float) {
            auto page = self.lock();
            if (!page) return;
            static_cast<UIWorldReward&>(*page).Claim(2, false);
            Singleton<SDK>::Dock().Custom("ClickAD", "SuccesLookAd", AdPlacement);
        },
        {});
}

// Grants each drop times the multiple: the plain button passes 1, the video 2.
void UIWorldReward::Claim(std::int32_t multiple, bool refreshLevelBoxes) {
    SaveObject& save = Model::SaveObject();
    // Only the reward on screen, reached and still the next of the chain, is claimed:
    // a late video answer or a second tap cannot claim twice or claim ahead.
    if (!shownReached_ || shownId_ != save.LastStageRewardID + 1) {
        engine::log::Info("[UI] UIWorldReward: no claimable reward on screen, claim skipped");
        return;
    }
    // May be null; the grants then go through without flights or list refreshes.
    UILobby* lobby = Lobby();
    engine::Transform* row = rewardTfcon.get();
    LevelSystem& levels = Singleton<LevelSystem>::Dock();
    {
        // The grants and the "claimed" mark reach the file together: a reward is claimed
        // once, and never marked without its grants.
        DataBase::SavePoint point("world reward claim");
        for (std::size_t i = 0; i < drops.size(); ++i) {
            const DropDetailVO& detail = drops[i];
            // The item only gives a flight its starting place; a drop without a visible item has
            // null here and is granted all the same.
            engine::GameObject* item = row && static_cast<int>(i) < row->childCount()
                                           ? &row->GetChild(static_cast<int>(i))->gameObject()
                                           : nullptr;
            // Three cards with a multiple of 2 make six.
            const std::int32_t cards = detail.RewardValue2 * multiple;
            switch (detail.RewardType) {
            case Equipment:
                // Doubling gives two pieces of the same quality. Multiplying RewardValue2 instead
                // would change the quality.
                for (std::int32_t n = 0; n < multiple; ++n)
                    Singleton<EquipSystem>::Dock().PushNewWeapon(detail.RewardValue, detail.RewardValue2, 1);
                break;
            case EvolutionCards: levels.ChangeCard(detail.RewardValue, cards, EvolutionEntry); break;
            case UnitCards: levels.ChangeCard(detail.RewardValue, cards, UnitLevelEntry); break;
            default: {
                const RecordType type = TranslateType(detail.RewardType);
                // Inside a switch, continue moves on to the next drop of the loop, so records skip
                // the card flight below.
                if (type == RecordType::None) continue;
                const std::int32_t amount = detail.RewardValue * multiple;
                // One path or the other takes the amount, never both, so a record is not handed
                // over twice.
                if (lobby) lobby->FlyEffect(type, amount, item);
                else RecordCentre::GetRecord(type, amount, 0);
                continue;
            }
            }
            if (lobby) {
                const std::string fallback = LookOf(detail).sprite;
                const engine::Image* icon =
                    Component<engine::Image>(item ? &item->transform() : nullptr, "reward/Icon");
                // The flight needs the bare sprite name: it is read from the icon on screen, or
                // from LookOf when there is no item or picture.
                lobby->CardFly(cards, item, PlainSpriteName(icon, fallback));
                lobby->RefreshLevelUp2();
            }
        }
        // Moves the chain on by one after the last grant and before the saves, so the new mark is
        // written along with the grants.
        ++save.LastStageRewardID;
        save.Save();
        levels.Save();
        Singleton<EquipSystem>::Dock().Save();
        Singleton<Gift>::Dock().Save();
        // The last save has to stay inside this block, since the save point ends with it.
        RecordCentre::Save();
    }
    const StageReachVO* next = nullptr;
    const bool reached = Singleton<StageReachRewardVODictionary>::Dock().GetNextStageReachReward(next);
    // Replaces drops, so it may only run after the loop above is done with them. It reads the
    // advanced chain and shows the following reward, or the empty panel.
    RefreshStageReachReward(next, reached);
    if (lobby) {
        lobby->RefreshLevelUp();
        // Only the plain claim asks for this; the video claim leaves the level box buttons as they
        // are.
        if (refreshLevelBoxes) lobby->RefreshLevelBoxBtn();
    }
}

void UIWorldReward::Close() {
    // Further taps during the shrink are ignored, so only one tween and one close are started.
    if (closing_) return;
    closing_ = true;
    // Without a panel there is nothing to shrink and no completion to wait for, so the page closes
    // directly.
    if (!rewardTf) {
        WQUIPage::ClosePage(this);
        return;
    }
    auto shrink = engine::Tweens::Scale(*rewardTf, 0.f, ShrinkTime);
    // The page closes only once the shrink has ended; the weak pointer covers a page destroyed in
    // the meantime.
    shrink->OnComplete([self = weak_from_this()] {
        if (auto page = self.lock()) WQUIPage::ClosePage(page.get());
    });
    Keep(shrink);
}

void UIWorldReward::Keep(std::shared_ptr<engine::Tween> tween) {
    // Releases ended tweens, leaving the destructor only those that may still run.
    std::erase_if(tweens_, [](const std::shared_ptr<engine::Tween>& t) { return !t || !t->IsActive(); });
    tweens_.push_back(std::move(tween));
}

} // namespace KV
