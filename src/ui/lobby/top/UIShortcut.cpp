/*
 * Runs a popup that sells stamina and coins for diamonds and gives stamina for a watched video.
 * Open shows the page and ShowDeliverBenefits picks the board, shrinking the panel first when
 * another board is already up. Purchases go through Buy, while the video path runs from OnVideoRow
 * through the SDK to OnVideoWatched, which grants the stamina and starts the cool-down clock.
 * CurShowReward records the board that shows, and Hide must reset it or the same board could not
 * be opened again. Callbacks given to the SDK, the tweens and the rows lock a weak pointer to the
 * page, whereas the clock's timer uses the bare page and has to be cancelled.
 */
#include "ui/lobby/top/UIShortcut.h"

#include <cmath>

#include <fmt/format.h>

#include "core/helpers/TimeHelper.h"
#include "core/hub/SingletonHub.h"
#include "core/hub/Source.h"
#include "core/media/AudioSystem.h"
#include "core/media/GameObjectExtension.h"
#include "core/media/SpriteDictionary.h"
#include "data/model/Model.h"
#include "data/store/DataBase.h"
#include "data/store/RecordCentre.h"
#include "data/store/SaveObject.h"
#include "data/tables/language/LanguageVODictionary.h"
#include "data/tables/recharge/RechargeVODictionary.h"
#include "engine/core/Log.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "platform/SDK.h"
#include "progression/lobby/Gift.h"
#include "contracts/IWealthBar.h"
#include "contracts/Services.h"
#include "uikit/popup/UIPopUp.h"
#include "uikit/trigger/UIBaseTrigger.h"
#include "contracts/IChestPage.h"

namespace KV {
namespace {

constexpr const char* VideoRow = "Shortcut/Manual/Board/Brief";
constexpr const char* DiamondRow = "Shortcut/Manual/Board/Brief2";

void SetText(engine::GameObject* go, std::string text) {
    if (!go) return;
    if (auto* label = go->GetComponent<engine::Text>()) label->SetText(std::move(text));
}

void Tip(std::int32_t textId) {
    if (UIPopUp* popup = WQUIPage::ShowPage<UIPopUp>()) popup->SetTips(textId);
}

void Analytics(const std::string& key, const std::string& subKey, const std::string& value) {
    Singleton<SDK>::Dock().Custom(key, subKey, value);
}

std::string Language(std::int32_t id) { return Singleton<LanguageVODictionary>::Dock().GetLanguageByTextID(id); }

// The chest page's light stays off while the popup stands over it.
void ShowChestLight(bool show) {
    Services::Get<IChestPage>().ShowChestLight(show);
}

// Grants through the lobby's fly effect (at once without the lobby page).
void Grant(RecordType type, std::int32_t amount, engine::GameObject* from) {
    // A null source is passed on as a null transform, so the grant is still requested.
    IWealthBar& links = Services::Get<IWealthBar>();
    links.FlyEffect(type, amount, from ? &from->transform() : nullptr);
}

std::int32_t MaxMap() { return Model::SaveObject().MaxMap; }

// The video offer at the player's highest world, and its uses: a new day's are
// counted again (before they are shown, so the board never reads a spent day).
struct VideoOffer {
    std::int32_t amount;
    std::int32_t limit;
    // A reference to the entry that Gift returned, not a copy, so Count and NextTime are read from
    // that entry itself.
    GiftStruct& gift;
};

VideoOffer Video() {
    auto& mall = Singleton<RechargeVODictionary>::Dock();
    GiftStruct& gift = Singleton<Gift>::Dock().GetGiftInfoByIndex(UIShortcut::VideoGiftIndex);
    gift.ReadDaily(UIShortcut::VideoCoolDown);
    // Kind 1 in the mall table is the video offer; the diamond offer is read with kind 2.
    return {mall.GetWorldStrength(MaxMap(), 1), mall.GetWorldStrengthADCount(MaxMap(), 1), gift};
}

} // namespace

UIShortcut::UIShortcut()
    : TWQUIPage(UIType::PopUp, UIMode::DoNothing, UICollider::Normal, UISType::Last, UIExceptable::False) {}

// The clock's callback holds the bare page pointer, so its timer must not outlive the page.
UIShortcut::~UIShortcut() {
    if (panelTween_) panelTween_->Kill();
    manualTimerHandler.Cancel();
}

// Follows CurShowReward, so the name is empty before a board is chosen and after Hide.
std::string UIShortcut::ViewName() const {
    switch (CurShowReward) {
    case RecordType::Physical: return "Stamina";
    case RecordType::Coin: return "Coins";
    case RecordType::Diamond: return "Diamonds";
    default: return {};
    }
}

void UIShortcut::Open(RecordType type, bool showTip) {
    if (UIShortcut* page = WQUIPage::ShowPage<UIShortcut>()) page->ShowDeliverBenefits(type, showTip);
}

// Looks a part up from the page's root and logs an error when it is not there. The null it then
// returns is for the caller to handle.
engine::GameObject* UIShortcut::Child(const char* path) const {
    engine::Transform* t = transform() ? transform()->Find(path) : nullptr;
    if (!t) engine::log::Error("[UI] UIShortcut: the template has no \"{}\".", path);
    return t ? &t->gameObject() : nullptr;
}

// Finds the panel and the two stamina rows, connects their clicks and toggles, registers for the
// SDK's ad events and builds the coin rows. The weak pointer is taken from the page itself, so a
// shared pointer must already own the page when this runs.
void UIShortcut::Awake(engine::GameObject* go) {
    WQUIPage::Awake(go);
    const std::weak_ptr<WQUIPage> self = weak_from_this();
    // Wraps a handler so that it runs only while the page can still be locked, and keeps the page
    // alive for the length of the call. Without it a late ad event could reach a destroyed page.
    auto with = [self](auto&& fn) {
        return [self, fn](auto&&... args) {
            if (auto page = self.lock()) fn(static_cast<UIShortcut&>(*page), args...);
        };
    };

    if (engine::GameObject* panel = Child("Shortcut")) {
        ADBenefitPanel = panel;
        UIBaseTrigger::Get(panel)->onSilenceClick.Set(with([](UIShortcut& page, engine::GameObject*) {
            Singleton<AudioSystem>::Dock().PlayAudio("SE_UI_Cancel", false, 0.f, AudioType::AE);
            page.CloseThis();
        }));
        // The panel stays off until GrowPanel turns it on, once a board has been chosen.
        panel->SetActive(false);
    }
    engine::GameObject* video = Child(VideoRow);
    engine::GameObject* diamond = Child(DiamondRow);
    if (video) LookAdToggle = video->GetComponent<engine::Toggle>();
    if (diamond) CastDiamToggle = diamond->GetComponent<engine::Toggle>();
    // Each toggle sets both marks, so one is lit and the other dark whichever toggle reports. When
    // the video toggle (diamondOn false) turns on, the diamond mark gets !true and goes off while
    // the video mark goes on.
    auto marks = [video, diamond](bool diamondOn) {
        const engine::Ref<engine::GameObject> v = video, d = diamond;
        return [v, d, diamondOn](bool on) {
            if (engine::GameObject* row = d.get())
                if (engine::Transform* mark = row->transform().Find("Face/selet"))
                    mark->gameObject().SetActive(diamondOn ? on : !on);
            if (engine::GameObject* row = v.get())
                if (engine::Transform* mark = row->transform().Find("Face/selet"))
                    mark->gameObject().SetActive(diamondOn ? !on : on);
        };
    };
    if (engine::Toggle* t = CastDiamToggle.get()) t->onValueChanged.AddListener(marks(true));
    if (engine::Toggle* t = LookAdToggle.get()) t->onValueChanged.AddListener(marks(false));
    if (video)
        UIBaseTrigger::Get(video)->onClick.Set(with([](UIShortcut& page, engine::GameObject*) { page.OnVideoRow(); }));
    if (diamond)
        UIBaseTrigger::Get(diamond)->onClick.Set(
            with([](UIShortcut& page, engine::GameObject*) { page.OnDiamondRow(); }));

    SDK& sdk = Singleton<SDK>::Dock();
    sdk.SetLoadADEvent(with([](UIShortcut& page, const std::string&) { page.RepuchADBtn(true); }), {});
    sdk.HaveAD(with([](UIShortcut& page, bool available) { page.RepuchADBtn(available); }));
    // Closing the ad also closes the waiting popup that OnVideoRow opened.
    sdk.SetCloseADEvent([](const std::string&) {
        Singleton<SDK>::Dock().IsHaveAd();
        if (WQUIPage::GetPageStatus<UIPopUp>()) WQUIPage::ClosePage<UIPopUp>();
    });
    InitBenefit();
}

void UIShortcut::InitBenefit() {
    engine::GameObject* templ = Child("Shortcut/Coin/Board/Brief");
    // Rows that exist already are kept, so a second call adds no duplicates.
    if (!templ || !coinRows.empty()) return;
    templ->SetActive(false);
    RechargeVODictionary::Records records;
    Singleton<RechargeVODictionary>::Dock().GetAllWorldMallByType(records, MaxMap(), RechargeType::Coin, -1);
    const std::weak_ptr<WQUIPage> self = weak_from_this();
    for (const RechargeVO* vo : records) {
        // Packs whose first cost type is 1 get no row here; a pack without a cost type does.
        if (!vo || (!vo->CostType.empty() && vo->CostType[0] == 1)) continue;
        // Amount[0] and Price[0] are read below, so a pack lacking either has to be left out
        // before a row is cloned.
        if (vo->Amount.empty() || vo->Price.empty()) {
            engine::log::Warning("[UI] UIShortcut: the coin pack {} has no amount or no price; it is left out", vo->ID);
            continue;
        }
        engine::GameObject* row = GameObjectExtension::Clone(templ, true);
        if (!row) continue;
        row->SetActive(true);
        engine::Transform& tf = row->transform();
        if (engine::Transform* icon = tf.Find("Icon"))
            if (auto* image = icon->gameObject().GetComponent<engine::Image>()) {
                image->SetSprite(SpriteDictionary::GetUISprite(fmt::format("shangcheng-jinbi{}", vo->Order)));
                if (image->sprite()) image->SetNativeSize();
            }
        if (engine::Transform* num = tf.Find("numBg/Num")) SetText(&num->gameObject(), fmt::format("{}", vo->Amount[0]));
        if (engine::Transform* discount = tf.Find("Discount")) {
            const bool bonus = !vo->Preferential.empty() && vo->Preferential[0] != 0;
            discount->gameObject().SetActive(bonus);
            if (bonus)
                if (engine::Transform* text = discount->Find("Text"))
                    SetText(&text->gameObject(), fmt::format("+{}%", vo->Preferential[0]));
        }
        if (engine::Transform* cost = tf.Find("Cost/Num")) SetText(&cost->gameObject(), fmt::format("{}", vo->Price[0]));
        // The index is taken before both lists grow by one, so packs_[index] and coinRows[index]
        // describe the same row. Skipped packs leave no gap: if the second of three is skipped,
        // the third gets index 1.
        const std::size_t index = packs_.size();
        packs_.push_back(Pack{vo->ID, vo->Order, vo->Amount[0], Diamonds(vo->Price[0])});
        coinRows.emplace_back(row);
        // The click keeps an index, not a pointer into packs_, because the vector may move its
        // elements while later rows are added.
        UIBaseTrigger::Get(row)->onClick.Set([self, index](engine::GameObject*) {
            if (auto page = self.lock()) static_cast<UIShortcut&>(*page).OnCoinPack(index);
        });
    }
}

// Rounds to the nearest whole diamond, halves away from zero: 9.99 becomes 10 and 2.5 becomes 3. A
// plain cast would cut 9.99 down to 9.
std::int32_t UIShortcut::Diamonds(float price) const { return static_cast<std::int32_t>(std::lround(price)); }

// Only a purchase that went through is counted in the analytics.
void UIShortcut::OnCoinPack(std::size_t row) {
    if (row >= packs_.size()) return;
    const Pack pack = packs_[row];
    if (!Buy(pack.price, RecordType::Coin, pack.amount, coinRows[row].get())) return;
    Analytics("ExpendDiamond", "ExpendDiamondClickCount", fmt::format("{}-{}", pack.id, pack.order));
}

bool UIShortcut::Buy(std::int32_t price, RecordType type, std::int32_t amount, engine::GameObject* from) {
    // The payment and the grant reach the file together or not at all.
    DataBase::SavePoint point("shortcut purchase", [](bool written) {
        if (!written) engine::log::Warning("[UI] UIShortcut: a purchase was not written; it is written with the next save");
    });
    // A negative price is refused before ConsumeRecord is called. With 30 diamonds and a price of
    // 50 the payment fails, the tip shows and nothing is granted.
    if (price < 0 || !RecordCentre::ConsumeRecord(RecordType::Diamond, price, 0)) {
        Tip(NoDiamondText);
        return false;
    }
    Grant(type, amount, from);
    return true;
}

// Asking for the board that already shows does nothing, so the panel does not animate again. From
// a closed state the board is set and the panel grows; from another board the panel shrinks first
// and the contents change while its scale is 0. A swap takes 0.2 s to shrink and 0.3 s to grow.
void UIShortcut::ShowDeliverBenefits(RecordType rtype, bool showTip) {
    if (rtype == CurShowReward) return;
    if (rtype != RecordType::Physical && rtype != RecordType::Coin && rtype != RecordType::Diamond) {
        const std::string name = RecordTypes::Name(rtype);
        engine::log::Error("Unknown RecordType = {}", name.empty() ? std::to_string(static_cast<int>(rtype)) : name);
        return;
    }
    showTips = showTip;
    engine::GameObject* panel = ADBenefitPanel.get();
    if (CurShowReward == RecordType::None || !panel) {
        if (ShowBoard(rtype)) GrowPanel();
        return;
    }
    if (panelTween_) panelTween_->Kill();
    const std::weak_ptr<WQUIPage> self = weak_from_this();
    panelTween_ = engine::Tweens::Scale(panel->transform(), 0.f, SwapTime);
    // The board changes only here, at the end of the shrinking, so the player does not see the
    // contents jump.
    panelTween_->OnComplete([self, rtype] {
        if (auto page = self.lock()) {
            auto& shortcut = static_cast<UIShortcut&>(*page);
            if (shortcut.ShowBoard(rtype)) shortcut.GrowPanel();
        }
    });
}

// Turns on one of the three boards and reports whether it could. All three must be in the
// template; otherwise nothing changes, CurShowReward keeps its value and the callers do not grow
// the panel.
bool UIShortcut::ShowBoard(RecordType rtype) {
    engine::GameObject* manual = Child("Shortcut/Manual");
    engine::GameObject* coin = Child("Shortcut/Coin");
    engine::GameObject* diamond = Child("Shortcut/Diamond");
    if (!manual || !coin || !diamond) return false;
    manual->SetActive(rtype == RecordType::Physical);
    coin->SetActive(rtype == RecordType::Coin);
    diamond->SetActive(rtype == RecordType::Diamond);
    if (rtype == RecordType::Physical) {
        if (engine::GameObject* hint = Child("Shortcut/Manual/Text")) hint->SetActive(showTips);
        // showTips and the offers are brought up to date before the panel grows; the coin and
        // diamond boards have nothing to refresh here.
        RefreshBenefits();
    }
    CurShowReward = rtype;
    return true;
}

void UIShortcut::GrowPanel() {
    engine::GameObject* panel = ADBenefitPanel.get();
    if (!panel) return;
    panel->SetActive(true);
    if (panelTween_) panelTween_->Kill();
    // The scale is set to 0 first, so the growth starts from nothing even if a killed tween left
    // the panel half open.
    panel->transform().SetLocalScale(engine::Vector3(0.f));
    panelTween_ = engine::Tweens::Scale(panel->transform(), 1.f, GrowTime);
}

void UIShortcut::WriteUses(std::int32_t limit, const GiftStruct& gift) {
    // With a limit of 5 and 2 uses the text ends in 3/5. The lower bound of 0 keeps a count above
    // the limit from showing a negative number.
    SetText(Child("Shortcut/Manual/Board/Brief/Desc"),
            fmt::format("{} {}/{}", Language(UsesLeftText), std::max(0, limit - gift.Count), limit));
}

// Stops a running clock and hides it before deciding whether a new one is due, so an expired
// cool-down leaves no old clock that would block the video row.
void UIShortcut::RefreshBenefits() {
    manualTimerHandler.Cancel();
    manualTimerHandler = qo_Timer::Handle();
    auto [amount, limit, gift] = Video();
    WriteUses(limit, gift);
    SetText(Child("Shortcut/Manual/Board/Brief/Face/Num"), fmt::format("{}", amount));

    if (engine::GameObject* clock = Child("Shortcut/Manual/Board/Brief/Clock")) clock->SetActive(false);
    const std::int64_t now = TimeHelper::ClientNowSeconds();
    // With now at 1000 and NextTime at 1045 the clock starts at 45 seconds; at 1045 or later it
    // stays hidden.
    if (now < gift.NextTime) StartClock(gift.NextTime - now);

    auto& mall = Singleton<RechargeVODictionary>::Dock();
    const std::int32_t amount2 = mall.GetWorldStrength(MaxMap(), 2);
    const float cost = mall.GetWorldStrengthCost(MaxMap(), 2);
    SetText(Child("Shortcut/Manual/Board/Brief2/Face/Num"), fmt::format("{}", amount2));
    SetText(Child("Shortcut/Manual/Board/Brief2/Cost/Num"), fmt::format("{}", cost));
    Singleton<SDK>::Dock().IsHaveAd();
}

// Shows the clock and ticks once a second, `remaining` times, the first time without delay. The
// text is written before the count goes down, so 75 first shows 01:15. The tick that brings
// clockLeft_ to 0 hides the clock, which also opens the video row again.
void UIShortcut::StartClock(std::int64_t remaining) {
    manualTimerHandler.Cancel();
    engine::GameObject* clock = Child("Shortcut/Manual/Board/Brief/Clock");
    if (!clock || remaining <= 0) return;
    clock->SetActive(true);
    clockLeft_ = remaining;
    const engine::Ref<engine::GameObject> clockRef = clock;
    qo_Timer::In(
        0.f,
        [this, clockRef] {
            engine::GameObject* c = clockRef.get();
            if (!c) return;
            if (engine::Transform* text = c->transform().Find("Text"))
                SetText(&text->gameObject(), fmt::format("{:02}:{:02}", clockLeft_ / 60, clockLeft_ % 60));
            --clockLeft_;
            if (clockLeft_ <= 0) c->SetActive(false);
        },
        static_cast<int>(remaining), 1.f, &manualTimerHandler);
}

void UIShortcut::OnVideoRow() {
    // The visible clock is itself the cool-down check: while it shows, a click on the row has no
    // effect.
    if (engine::GameObject* clock = Child("Shortcut/Manual/Board/Brief/Clock"); clock && clock->activeSelf()) return;
    // Read again at the click, so a day that changed while the popup stood open is counted anew.
    auto [amount, limit, gift] = Video();
    if (gift.Count >= limit) {
        Tip(LimitText);
        return;
    }
    if (UIPopUp* popup = WQUIPage::ShowPage<UIPopUp>()) popup->ShowWaiting();
    Analytics("ClickAD", "ADClickCount", "Physical");
    const std::weak_ptr<WQUIPage> self = weak_from_this();
    Singleton<SDK>::Dock().ShowAD(
        [self, amount = amount, limit = limit](const std::string&, const std::string&, float) {
            if (auto page = self.lock()) static_cast<UIShortcut&>(*page).OnVideoWatched(amount, limit);
        },
        [](const std::string&, const std::string&) { WQUIPage::ClosePage<UIPopUp>(); });
}

// Runs when the SDK reports the video as rewarded. The gift is fetched again by its index, as the
// reference from the click is not kept while the ad plays.
void UIShortcut::OnVideoWatched(std::int32_t amount, std::int32_t limit) {
    manualTimerHandler.Cancel();
    GiftStruct& gift = Singleton<Gift>::Dock().GetGiftInfoByIndex(VideoGiftIndex);
    {
        // The stamina and the use that paid for it are written together.
        DataBase::SavePoint point("shortcut video");
        Grant(RecordType::Physical, amount, Child(VideoRow));
        // With the 120 second cool-down, a video finished at 1000 sets NextTime to 1120.
        gift.NextTime = TimeHelper::ClientNowSeconds() + VideoCoolDown;
        gift.Count += 1;
        Singleton<Gift>::Dock().Save();
    }
    // The board is updated after the block, when the save point has ended, and reads the new count
    // from the same gift.
    WriteUses(limit, gift);
    StartClock(gift.NextTime - TimeHelper::ClientNowSeconds());
    WQUIPage::ClosePage<UIPopUp>();
    Analytics("ClickAD", "SuccesLookAd", "Physical");
}

void UIShortcut::OnDiamondRow() {
    auto& mall = Singleton<RechargeVODictionary>::Dock();
    const std::int32_t world = MaxMap();
    const std::int32_t amount2 = mall.GetWorldStrength(world, 2);
    const std::int32_t cost = Diamonds(mall.GetWorldStrengthCost(world, 2));
    if (!Buy(cost, RecordType::Physical, amount2, Child(DiamondRow))) return;
    Analytics("ExpendDiamond", "ExpendDiamondClickCount", "Physical");
}

// Grey face, disabled trigger and changed text go together: without an ad the row takes no click,
// so OnVideoRow is not reached. A null material gives the image its default look.
void UIShortcut::RepuchADBtn(bool isTrue) {
    engine::GameObject* ad = Child("Shortcut/Manual/Board/Brief/Ad");
    if (ad)
        if (auto* image = ad->GetComponent<engine::Image>())
            image->SetMaterial(isTrue ? nullptr : Source::Public::UIGrayMaterial());
    if (engine::GameObject* video = Child(VideoRow))
        if (auto* trigger = video->GetComponent<UIBaseTrigger>()) trigger->SetEnabled(isTrue);
    if (ad)
        if (engine::Transform* text = ad->transform().Find("Text"))
            SetText(&text->gameObject(), Language(isTrue ? WatchText : NoVideoText));
}

// Shrinks the panel and closes the page when the tween ends; without a panel there is nothing to
// animate and the page closes at once.
void UIShortcut::CloseThis() {
    engine::GameObject* panel = ADBenefitPanel.get();
    if (!panel) {
        WQUIPage::ClosePage(this);
        return;
    }
    if (panelTween_) panelTween_->Kill();
    const std::weak_ptr<WQUIPage> self = weak_from_this();
    panelTween_ = engine::Tweens::Scale(panel->transform(), 0.f, CloseTime);
    panelTween_->OnComplete([self] {
        if (auto page = self.lock()) WQUIPage::ClosePage(page.get());
    });
}

void UIShortcut::Active() {
    WQUIPage::Active();
    ShowChestLight(false);
}

// Brings the page back to the state a new opening expects: no board, panel off, no tween and no
// clock.
void UIShortcut::Hide() {
    WQUIPage::Hide();
    // Without this reset ShowDeliverBenefits would take the same type for the board already
    // showing and return, leaving the panel switched off.
    CurShowReward = RecordType::None;
    for (const char* path : {"Shortcut/Manual", "Shortcut/Diamond", "Shortcut/Coin"})
        if (engine::GameObject* go = Child(path)) go->SetActive(false);
    if (engine::GameObject* panel = ADBenefitPanel.get()) panel->SetActive(false);
    if (panelTween_) panelTween_->Kill();
    manualTimerHandler.Cancel();
    manualTimerHandler = qo_Timer::Handle();
    // Undoes what Active did to the chest light.
    ShowChestLight(true);
}

} // namespace KV
