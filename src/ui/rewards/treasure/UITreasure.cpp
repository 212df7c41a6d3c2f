/*
 * Runs one visit to a chest, from the stored offer through payment and granting to leaving the
 * page. ReadyOpenTreasure grows the chest in; when that tween ends, CostStep picks the currency
 * and arms the Open button, or opens at once when an ad has paid. Pay consumes the price, and
 * OpenTreasure rolls and grants everything before the first card is shown, so the cases that
 * follow are display alone. The offer in tmpItem drives each step, and its Price list is read
 * through the bits of its first CostType entry. Tween callbacks that call back into the page hold
 * a weak pointer to life_ and do nothing once the page is gone.
 */
#include "ui/rewards/treasure/UITreasure.h"

#include <fmt/format.h>

#include <algorithm>
#include <utility>

#include "battle/combat/effects/AEffect.h"
#include "battle/combat/effects/EffectFactory.h"
#include "core/hub/SingletonHub.h"
#include "core/media/GOPool.h"
#include "core/media/SpriteDictionary.h"
#include "data/store/DataBase.h"
#include "data/store/RecordCentre.h"
#include "data/tables/language/LanguageVODictionary.h"
#include "data/tables/recharge/RechargeType.h"
#include "data/tables/recharge/RechargeVODictionary.h"
#include "data/tables/unit/UnitVO.h"
#include "data/model/Model.h"
#include "data/store/SaveObject.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tween.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "platform/CustomData.h"
#include "platform/SDK.h"
#include "progression/levels/EquipSystem.h"
#include "progression/levels/LevelSystem.h"
#include "ui/widgets/UnitPortrait.h"
#include "ui/battle/deploy/UIDeploy.h"
#include "uikit/popup/UIPopUp.h"
#include "uikit/trigger/UIBaseTrigger.h"
#include "ui/lobby/shell/UILobby.h"
#include "ui/lobby/top/UITop.h"

namespace KV {
namespace {

// Offsets on the chest's y. With an authored y of 0, the rest pose is -120 and the chest first
// appears at -120 + 340 = 220.
constexpr float DropHeight = 340.f;
constexpr float RestDrop = 120.f;
constexpr float ChestScale = 1.3f;

bool Has(std::int32_t bits, std::int32_t bit) { return (bits & bit) != 0; }

// A price list shorter than its cost bits suggest gives 0 instead of reading past the end.
std::int32_t PriceAt(const RechargeVO& vo, std::size_t i) {
    return i < vo.Price.size() ? static_cast<std::int32_t>(vo.Price[i]) : 0;
}

void SetShown(engine::Transform* t, bool shown) {
    if (t) t->gameObject().SetActive(shown);
}

// A missing node or one without a Text component is skipped, so callers can pass the result of
// Part unchecked.
void SetText(engine::Transform* t, const std::string& text) {
    if (auto* label = t ? t->gameObject().GetComponent<engine::Text>() : nullptr) label->SetText(text);
}

void SetPicture(engine::Transform* t, const std::string& sprite) {
    if (auto* image = t ? t->gameObject().GetComponent<engine::Image>() : nullptr)
        image->SetSprite(SpriteDictionary::GetUISprite(sprite));
}

// GetPage can return a lobby that is not on screen, hence the extra test of isActivated.
UILobby* ActiveLobby() {
    UILobby* lobby = WQUIPage::GetPage<UILobby>();
    return lobby && lobby->isActivated ? lobby : nullptr;
}

} // namespace

UITreasure::UITreasure()
    : TWQUIPage(UIType::PopUp, UIMode::DoNothing, UICollider::None, UISType::First, UIExceptable::False) {}

// These tweens have callbacks that point into the page or its nodes, so they are stopped before
// the members go.
UITreasure::~UITreasure() {
    for (const auto& tween : tweens_)
        if (tween) tween->Kill();
    if (boxTween_) boxTween_->Kill();
    if (caseTimeline_) caseTimeline_->Kill();
    if (cardTween) cardTween->Kill();
}

// Paths are relative to the "Treasure" node. The result is null before Awake has found that node,
// or when the path does not exist.
engine::Transform* UITreasure::Part(const char* path) const { return treasureT ? treasureT->Find(path) : nullptr; }

engine::RectTransform* UITreasure::Box() const { return dynamic_cast<engine::RectTransform*>(Part("Box")); }

std::string UITreasure::GetUnitSpriteName(const UnitVO& unitVO) { return UnitPortrait::SpriteName(unitVO) + "_show"; }

void UITreasure::Awake(engine::GameObject* go) {
    WQUIPage::Awake(go);
    treasureT = transform() ? transform()->Find("Treasure") : nullptr;
    if (engine::Transform* reward = Part("Reward"); reward && reward->childCount() > 0) {
        // The first child of "Reward" is the template that cards are created from. It stays hidden
        // at index 0, and RecycleCards relies on that position.
        cardPre = &reward->GetChild(0)->gameObject();
        cardPre->SetActive(false);
    }
    // Read once here, before any tween has moved the chest; reading it again later would add
    // RestDrop to an already shifted pose.
    if (engine::RectTransform* box = Box()) OrinCasePose = box->anchoredPosition() - engine::Vector2(0.f, RestDrop);
    // Builds a click handler from a member function. The weak pointer expires together with the
    // page, so a click delivered afterwards does not touch a dead object.
    auto tap = [this, alive = std::weak_ptr<char>(life_)](void (UITreasure::*handler)()) {
        return [this, alive, handler](engine::GameObject*) {
            if (!alive.expired()) (this->*handler)();
        };
    };
    if (engine::Transform* open = Part("Open")) UIBaseTrigger::Get(&open->gameObject())->onClick.Set(tap(&UITreasure::OnOpen));
    if (engine::Transform* back = Part("Back")) UIBaseTrigger::Get(&back->gameObject())->onClick.Set(tap(&UITreasure::OnBack));
    if (engine::Transform* ok = Part("OK")) UIBaseTrigger::Get(&ok->gameObject())->onClick.Set(tap(&UITreasure::OnOk));
}

void UITreasure::Active() {
    // The openers hand in the offer from the start callback, run by the base.
    WQUIPage::Active();
    if (WQUIPage::GetPageStatus<UIDeploy>()) WQUIPage::ClosePage<UIDeploy>();
    // Hide does not end the chest light, so one from an earlier showing may still be there.
    OnCloseTreasureEffect();
    UITop* top = WQUIPage::GetPage<UITop>();
    // Remembered now because InOpenTreasureTween closes the banner; AfterCase and
    // OutOpenTreasureTween use the flag to decide whether to bring it back.
    isBannerShow = top && top->isActivated;
    // An offer is already present when an opener supplied one. Hide resets tmpItem, so an old
    // offer does not stop the lookup below on the next showing.
    if (tmpItem) return;
    // Shown by name (the lobby's level box): the stage treasure of the current world.
    const RechargeVO* stage = Singleton<RechargeVODictionary>::Dock().GetRechargeVo(
        Model::SaveObject().MapID, RechargeType::StageTreasure, 1);
    if (!stage) {
        engine::log::Info("[UI] UITreasure: world {} has no stage treasure; nothing to open", Model::SaveObject().MapID);
        WQUIPage::ClosePage(this);
        return;
    }
    // The offer has to be stored first, since ReadyOpenTreasure returns at once without one.
    SetProfiyValue(*stage, {});
    ReadyOpenTreasure();
}

// Keeps its own copy of the offer, so the caller's row need not outlive the call. A callback still
// waiting from before is replaced without being run.
void UITreasure::SetProfiyValue(const RechargeVO& item, Action close) {
    tmpItem = item;
    CloseCallback = std::move(close);
}

void UITreasure::RecycleCards() {
    engine::Transform* reward = Part("Reward");
    if (!reward) return;
    // Runs from the last child down, so a card that leaves the parent does not shift the indexes
    // still to be visited. It stops at 1 to spare the template.
    for (int i = static_cast<int>(reward->childCount()) - 1; i >= 1; --i) GOPool::Recycle(&reward->GetChild(i)->gameObject());
    if (cardPre) cardPre->SetActive(false);
}

void UITreasure::SetBoxPicture(bool open) {
    if (!tmpItem) return;
    // An Icon of 3 gives "box_3_close" or "box_3_open".
    SetPicture(Part("Box"), "box_" + std::to_string(tmpItem->Icon) + (open ? "_open" : "_close"));
}

// Resets the panel to an unopened chest. It can run again on the same page, so it first clears the
// cards, cases and tweens of the previous round.
void UITreasure::ReadyOpenTreasure() {
    if (!tmpItem || !treasureT) return;
    RecycleCards();
    TreasureInCase.reset();
    // Until CostStep sets this again, OnOpen ignores taps, so nothing can be paid while the chest
    // is still growing in.
    opening_ = Opening::None;
    SetBoxPicture(false);
    treasureT->gameObject().SetActive(true);
    for (const char* name : {"Back", "Open", "OK"}) SetShown(Part(name), false);
    engine::RectTransform* box = Box();
    if (!box) return;
    if (auto* image = box->gameObject().GetComponent<engine::Image>()) image->SetRaycastTarget(true);
    // Both tweens write the chest's position or scale and would overwrite the values set below if
    // they kept running.
    if (boxTween_) boxTween_->Kill();
    if (caseTimeline_) caseTimeline_->Kill();
    box->SetAnchoredPosition(OrinCasePose + engine::Vector2(0.f, DropHeight));
    box->SetLocalScale(engine::Vector3(0.f));
    // This tween changes the scale alone, from 0 to 1.3 in 0.3 seconds. The chest stays at its
    // raised height until InOpenTreasureTween lowers it to the rest pose.
    boxTween_ = engine::Tweens::Scale(*box, ChestScale, DropTime);
    boxTween_->SetEase(engine::Ease::OutBack, 3.f, 0.3f);
    boxTween_->OnComplete([this, alive = std::weak_ptr<char>(life_)] {
        if (!alive.expired()) CostStep();
    });
}

// The key amount is the first price; an offer with an empty price list costs 10 keys.
std::int32_t UITreasure::KeyPrice() const {
    return tmpItem && !tmpItem->Price.empty() ? PriceAt(*tmpItem, 0) : DefaultKeyPrice;
}

// The coin amount moves back one slot when a key price stands before it. With bits 6 (key 2 + coin
// 4) and prices {1, 500}, it is slot 1, so 500.
std::int32_t UITreasure::CoinPrice() const {
    const std::int32_t bits = tmpItem && !tmpItem->CostType.empty() ? tmpItem->CostType[0] : 0;
    return tmpItem ? PriceAt(*tmpItem, Has(bits, CostKey) ? 1 : 0) : 0;
}

std::int32_t UITreasure::DiamondPrice() const {
    const std::int32_t bits = tmpItem && !tmpItem->CostType.empty() ? tmpItem->CostType[0] : 0;
    if (!tmpItem) return 0;
    // With key and coin both offered, the diamond amount is the third price: bits 14 and prices
    // {1, 500, 50} give 50. With bits 10 (key and diamond) it is the second.
    if (Has(bits, CostKey) && Has(bits, CostCoin)) return PriceAt(*tmpItem, 2);
    return PriceAt(*tmpItem, Has(bits, CostKey) ? 1 : 0);
}

// Tries keys, then coins, then diamonds, taking the first that the offer allows and the player can
// afford. With bits 14, prices {1, 500, 50}, no keys and 300 coins, it settles on 50 diamonds;
// with 500 coins it would take the coins.
void UITreasure::ChooseCurrency(bool afterCases) {
    const std::int32_t bits = tmpItem && !tmpItem->CostType.empty() ? tmpItem->CostType[0] : 0;
    const std::int32_t keys = RecordCentre::CheckRecord(RecordType::Key, 0);
    RecordType currency = RecordType::Diamond;
    // When keys are the sole option they are chosen even if the player has too few; Pay then
    // refuses the opening. Coins are treated the same way below when diamonds are not offered.
    if (!Has(bits, CostCoin) && !Has(bits, CostDiamond)) currency = RecordType::Key;
    else if (Has(bits, CostKey) && KeyPrice() <= keys) currency = RecordType::Key;
    else if (!Has(bits, CostDiamond)) currency = RecordType::Coin;
    else if (Has(bits, CostCoin) && CoinPrice() <= RecordCentre::CheckRecord(RecordType::Coin, 0))
        currency = RecordType::Coin;
    // Pay charges exactly these two fields, so they must change together and match the price on
    // the button.
    recordCostType = currency;
    recordCostValue = currency == RecordType::Key ? KeyPrice() : currency == RecordType::Coin ? CoinPrice() : DiamondPrice();
    SetPicture(Part("Open/Custome/Icon"), "icon_" + RecordTypes::Name(currency));
    std::string price = std::to_string(recordCostValue);
    if (currency == RecordType::Key) {
        // Before an opening the keys held stand first; afterwards only when the player holds one.
        if (!afterCases) price = fmt::format("{}/1", keys);
        else if (keys >= 1) price = fmt::format("{}/{}", keys, recordCostValue);
    }
    SetText(Part("Open/Custome/Text"), price);
}

// Also sets the cost fields that Pay charges and that AfterCase compares with the balance. The
// silver held is read anew on each call, so the count after an opening reflects the payment.
void UITreasure::ShowStagePrice() {
    recordCostType = RecordType::Silver;
    recordCostValue = tmpItem && !tmpItem->Price.empty() ? PriceAt(*tmpItem, 0) : DefaultKeyPrice;
    SetPicture(Part("Open/Custome/Icon"), "icon_Silver");
    SetText(Part("Open/Custome/Text"), std::to_string(recordCostValue));
    SetText(Part("Open/Custome/ownCount"),
            fmt::format("{}{}", Singleton<LanguageVODictionary>::Dock().GetLanguageByTextID(OwnedText),
                        RecordCentre::CheckRecord(RecordType::Silver, 0)));
}

void UITreasure::CostStep() {
    if (!tmpItem) return;
    // Shows a button and grows it from nothing to full size. Keep holds the tween so that the
    // destructor can stop it.
    auto grow = [this](const char* name) {
        engine::Transform* t = Part(name);
        if (!t) return;
        t->gameObject().SetActive(true);
        t->SetLocalScale(engine::Vector3(0.f));
        Keep(engine::Tweens::Scale(*t, 1.f, ButtonGrowTime));
    };
    grow("Open");
    const std::int32_t bits = tmpItem->CostType.empty() ? 0 : tmpItem->CostType[0];
    switch (static_cast<RechargeType>(tmpItem->Type)) {
    case RechargeType::Card:
    case RechargeType::Frag:
    case RechargeType::Equip:
        if (Has(bits, CostAD)) {
            // The mall showed the video before it opened the page.
            SetBoxPicture(true);
            // The Open button was started just above, but there is nothing left to pay here, so it
            // is hidden again.
            for (const char* name : {"Open", "Back", "OK"}) SetShown(Part(name), false);
            OpenTreasure(*tmpItem);
        } else if (!Has(bits, CostMoney)) {
            ChooseCurrency(false);
            SetShown(Part("Open/Custome"), true);
            SetShown(Part("Open/Custome/ownCount"), false);
            SetShown(Part("Open/Box"), false);
            grow("Back");
            // Set after the currency and price are known, because from here on a tap on Open leads
            // to Pay.
            opening_ = Opening::Paid;
        }
        break;
    case RechargeType::StageTreasure:
        // Stage treasures are paid in silver whatever their cost bits say, and they show the
        // player's balance beside the price.
        for (const char* name : {"Open/Custome", "Open/Custome/ownCount", "Back"}) SetShown(Part(name), true);
        SetShown(Part("Open/Box"), false);
        ShowStagePrice();
        opening_ = Opening::Silver;
        break;
    default: break;
    }
}

void UITreasure::OnOpen() {
    // The state is None while the chest grows in and for chests opened by an ad, so a tap then
    // costs nothing.
    if (!tmpItem || opening_ == Opening::None) return;
    Pay(opening_);
}

// Charges the price chosen earlier and opens the chest only if the charge succeeds. The result is
// carried out of the block in a flag, so popups and button changes happen after the save point has
// ended.
void UITreasure::Pay(Opening opening) {
    const RecordType currency = opening == Opening::Silver ? RecordType::Silver : recordCostType;
    bool opened = false;
    {
        // The payment and everything the chest grants reach the store together.
        DataBase::SavePoint point("treasure opening", [](bool written) {
            if (!written)
                engine::log::Warning("[UI] UITreasure: a chest opening was not written; it is written with the next save");
        });
        if (RecordCentre::ConsumeRecord(currency, recordCostValue, 0)) {
            opened = true;
            // Cards from the previous opening are cleared once the new one is paid for; a refused
            // payment leaves them in view.
            RecycleCards();
            OpenTreasure(*tmpItem);
        }
    }
    // Nothing was consumed or granted on this path, and the buttons stay as they are for another
    // try.
    if (!opened) {
        if (currency == RecordType::Key) {
            engine::log::Info("[UI] UITreasure: too few keys for chest {}", tmpItem->ID);
        } else if (UIPopUp* popup = WQUIPage::ShowPage<UIPopUp>()) {
            popup->SetTips(currency == RecordType::Coin ? NoCoinsTip : NoDiamondsTip);
        }
        return;
    }
    // The buttons stay away while cases are opened; AfterCase brings back those that apply.
    for (const char* name : {"OK", "Back", "Open"}) SetShown(Part(name), false);
    if (opening == Opening::Paid) {
        SetBoxPicture(true);
        // The chest's ID is reported with a count of one, so chest 12 is sent as "12-1".
        Singleton<SDK>::Dock().Custom(CustomData::ExpendDiamond::MainKey, CustomData::ExpendDiamond::ClickCount,
                                      fmt::format("{}-1", tmpItem->ID));
    } else if (UILobby* lobby = WQUIPage::GetPage<UILobby>()) {
        lobby->RefreshLevelBoxBtn();
    }
}

// The contents are rolled and granted before any animation, and the cases kept afterwards serve
// the cards alone. Skipping or leaving the animation therefore does not change what the player
// receives.
void UITreasure::OpenTreasure(const RechargeVO& item) {
    TreasureRoll::Cases cases = TreasureRoll::Roll(item);
    {
        // Saved at once, so that leaving the page (or the game) later loses nothing.
        DataBase::SavePoint point("treasure grant");
        TreasureRoll::Grant(cases);
        Singleton<LevelSystem>::Dock().Save();
        RecordCentre::Save();
        Singleton<EquipSystem>::Dock().Save();
    }
    TreasureInCase = std::move(cases);
    // The first case opens by itself when the chest has settled.
    InOpenTreasureTween([this, alive = std::weak_ptr<char>(life_)] {
        if (!alive.expired()) OpenCase();
    });
    // Later cases open on a tap anywhere on the panel. A tap during the settling opens the first
    // case early, and OpenCase then stops the settling tween.
    if (treasureT)
        UIBaseTrigger::Get(&treasureT->gameObject())->onClick.Set([this, alive = std::weak_ptr<char>(life_)](engine::GameObject*) {
            if (!alive.expired()) OpenCase();
        });
}

void UITreasure::InOpenTreasureTween(Action tweenCallback) {
    if (UITop* top = WQUIPage::GetPage<UITop>()) top->CloseBanner();
    OpenTreasureEffects.emplace();
    engine::RectTransform* box = Box();
    // Without a chest there is nothing to animate, but the callback must still run or the first
    // case would not open.
    if (!box) {
        if (tweenCallback) tweenCallback();
        return;
    }
    if (boxTween_) boxTween_->Kill();
    // Starts from wherever the chest is now; with a rest pose of -120 this is normally the 220 it
    // grew in at.
    const float fromY = box->anchoredPosition().y;
    // The tween holds a Ref and tests it on each step, as the chest node may be destroyed while it
    // runs.
    auto move = engine::Tweens::Float(fromY, OrinCasePose.y, SettleTime, [ref = engine::Ref<engine::RectTransform>(box)](float y) {
        if (ref) ref->SetAnchoredPosition({ref->anchoredPosition().x, y});
    });
    move->SetEase(engine::Ease::Linear);
    auto scale = engine::Tweens::Scale(*box, 1.f, SettleTime);
    scale->SetEase(engine::Ease::InQuint);
    auto settle = engine::Tweens::Sequence();
    // Both parts start at time 0, so the chest sinks and shrinks from 1.3 to 1 together within 0.2
    // seconds.
    settle->Insert(0.f, move);
    settle->Insert(0.f, scale);
    settle->OnComplete(std::move(tweenCallback));
    boxTween_ = settle;
}

void UITreasure::OutOpenTreasureTween() {
    if (treasureT) treasureT->gameObject().SetActive(false);
    if (isBannerShow) {
        if (UITop* top = WQUIPage::GetOrShow<UITop>())
            top->OnShow({RecordType::Physical, RecordType::Coin, RecordType::Diamond}, true, engine::TextAnchor::MiddleCenter);
    }
    if (OpenTreasureEffects) {
        // The loop walks a copy, so a change to the member list while an effect terminates cannot
        // invalidate the iteration.
        const std::vector<EffectRef> effects = *OpenTreasureEffects;
        for (const EffectRef& ref : effects)
            if (AEffect* effect = ref.Get()) effect->Terminate();
    }
    OpenTreasureEffects.reset();
}

void UITreasure::OnOpenTreasureEffect() {
    // There is one chest light at a time; the previous one is ended before its reference is
    // overwritten.
    OnCloseTreasureEffect();
    engine::Transform* box = Part("Box");
    if (!box) return;
    if (AEffect* light = EffectFactory::BuildEffect(EffectType::FX_UI_Chest_Light, box->position(), 0.f)) {
        // Attached to the chest so that it follows the chest's movement.
        light->SetTFParent(box);
        treasureEffect = light;
    }
}

void UITreasure::OnCloseTreasureEffect() {
    if (AEffect* light = treasureEffect.Get()) light->Terminate();
    treasureEffect.Reset();
}

void UITreasure::HideEffect(bool isHide) {
    AEffect* light = treasureEffect.Get();
    if (light && light->GO()) light->GO()->SetActive(isHide);
}

void UITreasure::StartBurst(std::int32_t kind, const engine::Vector3& at, engine::Transform* parent) {
    AEffect* burst = EffectFactory::BuildEffect(static_cast<EffectType>(kind), at - engine::Vector3(0.f, 3.f, 0.f), BurstLife);
    if (!burst) return;
    if (parent) burst->SetTFParent(parent);
    if (!OpenTreasureEffects) OpenTreasureEffects.emplace();
    // Drops references to bursts that have already ended, which keeps the list from growing with
    // each card.
    std::erase_if(*OpenTreasureEffects, [](const EffectRef& ref) { return !ref; });
    OpenTreasureEffects->push_back(burst);
}

// An empty case list still counts as opened, so the name stays "Opened" after the last card until
// ReadyOpenTreasure resets the list.
std::string UITreasure::ViewName() const { return TreasureInCase ? "Opened" : "Chest"; }

void UITreasure::OnBack() { Leave(true); }

void UITreasure::OnOk() {
    // Ignored while a card is still growing or shrinking. This way out runs the close callback but
    // does not close the page itself.
    if (cardAnimComplete) Leave(false);
}

void UITreasure::Leave(bool close) {
    OutOpenTreasureTween();
    OnCloseTreasureEffect();
    // The callback is taken out and the member cleared before the call, so it runs at most once
    // even if it leads back here. It has to run before the page closes, because Hide discards it.
    if (Action callback = std::move(CloseCallback)) {
        CloseCallback = nullptr;
        callback();
    }
    if (close) WQUIPage::ClosePage(this);
}

void UITreasure::Hide() {
    Singleton<LevelSystem>::Dock().Save();
    RecordCentre::Save();
    Singleton<EquipSystem>::Dock().Save();
    if (UILobby* lobby = ActiveLobby()) lobby->RefreshLevelUp2();
    // Clearing the offer makes the next Active look up the stage treasure unless an opener
    // supplies a new one.
    tmpItem.reset();
    CloseCallback = nullptr;
    if (cardTween) {
        cardTween->Rewind();
        cardTween->Kill();
        cardTween.reset();
    }
    for (auto* tween : {&boxTween_, &caseTimeline_}) {
        if (*tween) (*tween)->Kill();
        tween->reset();
    }
    // A card not yet shown can be dropped here, since its contents were granted in OpenTreasure.
    pendingCard_ = nullptr;
    opening_ = Opening::None;
    WQUIPage::Hide();
}

// Holds short tweens for the destructor to kill, and first removes the finished ones so that the
// list stays small.
void UITreasure::Keep(std::shared_ptr<engine::Tween> tween) {
    std::erase_if(tweens_, [](const std::shared_ptr<engine::Tween>& t) { return !t || !t->IsActive(); });
    tweens_.push_back(std::move(tween));
}

} // namespace KV
