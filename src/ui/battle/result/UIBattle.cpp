/*
 * Runs the end of a battle: the win panel, the fail panel and the replay offer between a loss and
 * leaving. OnWin and OnFail store a callback and keep the panel's click disabled for HomeDelay;
 * after a loss the timer then either offers a replay or enables the click home. Each accepted
 * replay runs the fail callback, raises the saved CanRePlayState and restores the battle, while
 * declining leads back to the fail panel. One timer handle serves both outcomes, and the battle
 * type doubles as the record tag for camp HP and battle stars.
 */
#include "ui/battle/result/UIBattle.h"

#include <string>
#include <utility>
#include <vector>

#include "battle/combat/effects/EffectFactory.h"
#include "battle/core/BattleModel.h"
#include "contracts/IBattleRewardPage.h"
#include "contracts/ISettlementPage.h"
#include "contracts/IBattleManager.h"
#include "contracts/IBattleModel.h"
#include "contracts/IFlowJumps.h"
#include "core/hub/Source.h"
#include "core/hub/SingletonHub.h"
#include "data/model/Bag.h"
#include "data/model/Model.h"
#include "data/store/SaveObject.h"
#include "data/tables/language/LanguageVODictionary.h"
#include "engine/core/Log.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "platform/SDK.h"
#include "progression/run/NodeTree.h"
#include "tutorial/UIGuide.h"
#include "contracts/IWealthBar.h"
#include "contracts/Services.h"
#include "ui/battle/run/UINodeTree.h"
#include "ui/battle/run/UINodeTreeSingleLineProceed.h"
#include "uikit/popup/UIPopUp.h"
#include "uikit/trigger/UIBaseTrigger.h"

namespace KV {
namespace {

// The battle HUD page, closed by name: it lives beside this page in the library.
constexpr const char* BattleHudPage = "UIBattleSetter";
constexpr const char* AdPlacement = "FailLevel";

// With no battle this falls back to NormalBattle, so callers always have a type and a record tag.
BattleType CurBattleType() {
    const IBattleModel* battle = Model::Battle();
    return battle ? battle->BattleType() : BattleType::NormalBattle;
}

Node* CurNode() {
    IBattleModel* battle = Model::Battle();
    NodeTree* tree = battle ? battle->Tree() : nullptr;
    return tree ? tree->GetCurNode() : nullptr;
}

IBattleManager* Manager() {
    IBattleModel* battle = Model::Battle();
    return battle ? battle->Manager() : nullptr;
}

std::string Language(std::int32_t id) { return Singleton<LanguageVODictionary>::Dock().GetLanguageByTextID(id); }

void Analytics(const std::string& key, const std::string& subKey, const std::string& value) {
    Singleton<SDK>::Dock().Custom(key, subKey, value);
}

// A null root or an unknown path gives null, so lookups can be chained without checks in between.
engine::GameObject* ChildObject(engine::Transform* root, const char* path) {
    engine::Transform* t = root ? root->Find(path) : nullptr;
    return t ? &t->gameObject() : nullptr;
}

void SetTriggerEnabled(engine::GameObject* go, bool enabled) {
    if (!go) return;
    if (auto* trigger = go->GetComponent<UIBaseTrigger>()) trigger->SetEnabled(enabled);
}

// Passing a null material takes the grey one off again.
void SetGrey(engine::GameObject* go, bool grey) {
    if (!go) return;
    if (auto* image = go->GetComponent<engine::Image>())
        image->SetMaterial(grey ? Source::Public::UIGrayMaterial() : nullptr);
}

} // namespace

std::int32_t UIBattle::CurBattleTag() { return static_cast<std::int32_t>(CurBattleType()); }

UIBattle::UIBattle()
    : TWQUIPage(UIType::Normal, UIMode::DoNothing, UICollider::Normal, UISType::Last, UIExceptable::False) {}

// Tweens and timers run outside the page object, so those still going are stopped before its
// members go away.
UIBattle::~UIBattle() {
    for (const auto& tween : {failFade_, countDownFill_, bagTipScale_, assignTitleTFTweener, AssignBagTipTFTween})
        if (tween) tween->Kill();
    if (assignTweenSq) assignTweenSq->Kill();
    homeHandle_.Cancel();
    goHandle_.Cancel();
    countDownHandle.Cancel();
}

void UIBattle::Awake(engine::GameObject* go) {
    WQUIPage::Awake(go);
    AwakeResult();
    AwakeAssign();
}

// Looks up the result widgets, binds their clicks and leaves the panels hidden. A missing part
// leaves its pointer null, which the later methods test before use.
void UIBattle::AwakeResult() {
    engine::Transform* root = transform();
    if (UIBaseTrigger* fail = Trigger(E_UITrigger::Home_Fail_UIBattle)) {
        FailPanel = &fail->gameObject();
        FailPanelImage = fail->gameObject().GetComponent<engine::Image>();
        // The template's alpha is kept here because OnFail sets the image to 0 before each fade;
        // read later, it could give a fade from 0 to 0.
        if (FailPanelImage) failPanelAlpha_ = FailPanelImage->color().w;
        if (engine::Transform* cause = fail->transform().Find("FailCause"))
            FailCause = cause->gameObject().GetComponent<engine::Text>();
        fail->onClick.Set(Guarded([](UIBattle& page, engine::GameObject*) { page.OnFailHome(); }));
        fail->gameObject().SetActive(false);
    }
    if (UIBaseTrigger* win = Trigger(E_UITrigger::Home_Win_UIBattle)) {
        WinPanel = &win->gameObject();
        WinPic = ChildObject(&win->transform(), "Pic");
        win->onClick.Set(Guarded([](UIBattle& page, engine::GameObject*) { page.OnWinHome(); }));
        win->gameObject().SetActive(false);
    }
    ReplayPanel = ChildObject(root, "Replay");
    if (engine::GameObject* text = ChildObject(root, "Replay/CountDown"))
        countDownTimeText = text->GetComponent<engine::Text>();
    if (engine::GameObject* fill = ChildObject(root, "Replay/CountDownBG")) {
        countDownTimeBg = fill->GetComponent<engine::Image>();
        if (countDownTimeBg) countDownTimeBg->SetFillAmount(0.f);
    }
    FailRecoupTF = ChildObject(root, "Replay/Reword");
    if (engine::GameObject* num = ChildObject(root, "Replay/Reword/num")) FailRecoupNum = num->GetComponent<engine::Text>();
    FailButtonGroupTF = ChildObject(root, "Replay/Button");
    // With no button group this is null, the four lookups below give null too, and bind skips
    // them.
    engine::Transform* buttons = FailButtonGroupTF ? &FailButtonGroupTF->transform() : nullptr;
    payReplayBtnTF = ChildObject(buttons, "Pay_Replay");
    AdReplayBtnTF = ChildObject(buttons, "ADPay_Replay");
    waiveReplayBtnTF = ChildObject(buttons, "Waive_Replay");
    freeReplayBtnTF = ChildObject(buttons, "Free_Replay");
    auto bind = [this](engine::GameObject* button, void (UIBattle::*handler)()) {
        if (!button) return;
        UIBaseTrigger::Get(button)->onClick.Set(
            Guarded([handler](UIBattle& page, engine::GameObject*) { (page.*handler)(); }));
    };
    bind(payReplayBtnTF.get(), &UIBattle::OnPayReplay);
    bind(AdReplayBtnTF.get(), &UIBattle::OnAdReplay);
    bind(waiveReplayBtnTF.get(), &UIBattle::OnWaiveReplay);
    bind(freeReplayBtnTF.get(), &UIBattle::OnFreeReplay);
    if (ReplayPanel) ReplayPanel->SetActive(false);
    // A lacking part is only logged: the page goes on working with the parts it has.
    if (!FailPanel || !WinPanel || !ReplayPanel || !FailCause || !payReplayBtnTF || !AdReplayBtnTF ||
        !waiveReplayBtnTF || !freeReplayBtnTF)
        engine::log::Warning("[UI] UIBattle: the template lacks its win, fail or replay panel parts");

    // The listener is built once and kept as a member, because Active and Hide must bind and
    // unbind the same one.
    diamondListener_ = RecordCentre::Listener(Guarded([](UIBattle& page, std::int32_t dia) { page.DiamondSet(dia); }));

    SDK& sdk = Singleton<SDK>::Dock();
    sdk.SetLoadADEvent(Guarded([](UIBattle& page, const std::string&) { page.RefreshAdButton(true); }), {});
    sdk.HaveAD(Guarded([](UIBattle& page, bool available) { page.RefreshAdButton(available); }));
    // Closing the ad also takes down the waiting popup and asks the SDK about the next ad.
    sdk.SetCloseADEvent([](const std::string&) {
        if (WQUIPage::GetPageStatus<UIPopUp>()) WQUIPage::ClosePage<UIPopUp>();
        Singleton<SDK>::Dock().IsHaveAd();
    });
}

void UIBattle::Active() {
    WQUIPage::Active();
    RecordCentre::Bind(RecordType::Diamond, diamondListener_, 0);
    // Remembers the camp HP at the time the page becomes active; RestoreForReplay writes this
    // value back after certain losses.
    curCampHP = RecordCentre::CheckRecord(RecordType::BattleCampHP, CurBattleTag());
}

// Undoes Active's binding with the same type, listener and tag, and drops callbacks and the
// countdown so that they do not fire on a hidden page.
void UIBattle::Hide() {
    RecordCentre::DeBind(RecordType::Diamond, diamondListener_, 0);
    if (AssignPanel) AssignPanel->SetActive(false);
    if (AssignControls) AssignControls->SetActive(false);
    DropAssignCallbacks();
    if (countDownHandle.Active()) countDownHandle.Cancel();
    countDownHandle = qo_Timer::Handle();
    WQUIPage::Hide();
}

void UIBattle::DropAssignCallbacks() {
    assignTweenSqCallback = nullptr;
    TimerTweenSqCallback = nullptr;
}

void UIBattle::OnBattleUI() {
    DropAssignCallbacks();
    if (FailPanel) FailPanel->SetActive(false);
    if (WinPanel) WinPanel->SetActive(false);
}

void UIBattle::CloseBattleUI() { DropAssignCallbacks(); }

// Causes 1 to 5 map to texts 940901 to 940905, so 3 gives 940903; any other cause gives -1.
std::int32_t UIBattle::FailCauseText(std::int32_t cause) {
    return cause >= 1 && cause <= 5 ? 940900 + cause : -1;
}

void UIBattle::SetHomeEnabled(engine::GameObject* panel, bool enabled) { SetTriggerEnabled(panel, enabled); }

// Works for any object with a trigger, and the pay and ad buttons use it as well. A null object or
// one without a trigger counts as disabled.
bool UIBattle::HomeEnabled(engine::GameObject* panel) const {
    auto* trigger = panel ? panel->GetComponent<UIBaseTrigger>() : nullptr;
    return trigger && trigger->enabled();
}

// Closes the guide only while the saved MaxMap is 2 and the gate to play is 1; both outcomes call
// it last.
void UIBattle::CloseGuideOnFirstGate() {
    const IBattleModel* battle = Model::Battle();
    if (Model::SaveObject().MaxMap == 2 && battle && battle->ToPlayGate() == 1) WQUIPage::ClosePage<UIGuide>();
}

void UIBattle::OnWin(Action winCallback) {
    if (FailPanel) FailPanel->SetActive(false);
    if (AssignPanel) AssignPanel->SetActive(false);
    if (AssignControls) AssignControls->SetActive(false);
    if (WinPanel) WinPanel->SetActive(true);
    WinCallback = std::move(winCallback);
    SetHomeEnabled(WinPanel.get(), false);
    // The handle is shared with OnFail, so a timer left from an earlier outcome must be cancelled
    // before a new one is started on it.
    homeHandle_.Cancel();
    qo_Timer::In(HomeDelay, Later([](UIBattle& page) { page.SetHomeEnabled(page.WinPanel.get(), true); }),
                 &homeHandle_);
    if (WinPic) {
        glm::vec3 at = WinPic->transform().position();
        // The fireworks start half a unit below the picture.
        at.y -= 0.5f;
        EffectFactory::BuildEffect(EffectType::WinFireWorksEffect, at, FireWorksLife);
    }
    CloseGuideOnFirstGate();
}

// The callback is moved out and the member cleared before the call. It therefore runs once per
// outcome, and a callback that leads to a new OnWin does not have its successor wiped afterwards.
void UIBattle::RunWinCallback() {
    Action callback = std::move(WinCallback);
    WinCallback = nullptr;
    if (callback) callback();
}

void UIBattle::RunFailCallback() {
    Action callback = std::move(FailCallback);
    FailCallback = nullptr;
    if (callback) callback();
}

void UIBattle::OnWinHome() {
    // The disabled trigger also blocks this handler, so a click during HomeDelay neither closes
    // the panel nor uses up the callback.
    if (!HomeEnabled(WinPanel.get())) return;
    if (WinPanel) WinPanel->SetActive(false);
    RunWinCallback();
}

void UIBattle::OnFail(std::int32_t failTextId, Action failCallback) {
    // -1 asks for the current node's own result. With isFinish 2, for example, the text becomes
    // 940902; without a node the cause is 0.
    if (failTextId == -1) {
        const Node* node = CurNode();
        failTextId = node ? node->isFinish : 0;
    }
    FailCallback = std::move(failCallback);
    if (auto* map = WQUIPage::GetPage<UINodeTreeSingleLineProceed>()) map->CloseContext(false);
    if (FailPanel) FailPanel->SetActive(true);
    if (WinPanel) WinPanel->SetActive(false);
    if (AssignPanel) AssignPanel->SetActive(false);
    if (AssignControls) AssignControls->SetActive(false);
    const std::int32_t textId = FailCauseText(failTextId);
    // The cause text is made transparent first and appears only when the panel's fade completes.
    if (FailCause) {
        engine::Vector4 colour = FailCause->color();
        colour.w = 0.f;
        FailCause->SetColor(colour);
    }
    // A fade left from an earlier loss would drive the same image colour as the new one, so it is
    // killed first.
    if (failFade_) failFade_->Kill();
    failFade_ = nullptr;
    if (FailPanelImage) {
        engine::Vector4 colour = FailPanelImage->color();
        colour.w = 0.f;
        FailPanelImage->SetColor(colour);
        auto fade = engine::Tweens::Fade(*FailPanelImage, failPanelAlpha_, HomeDelay);
        fade->SetEase(engine::Ease::InQuad);
        fade->OnComplete(Guarded([textId](UIBattle& page) {
            if (!page.FailCause) return;
            page.FailCause->SetText(Language(textId));
            engine::Vector4 colour = page.FailCause->color();
            colour.w = 1.f;
            page.FailCause->SetColor(colour);
        }));
        failFade_ = fade;
    }
    SetHomeEnabled(FailPanel.get(), false);
    homeHandle_.Cancel();
    // After the delay, a normal battle with 0 <= CanRePlayState < MaxReplays gets the replay offer
    // and the fail panel stays unclickable. Other battle types, a negative count or a used-up
    // count enable the click home instead.
    qo_Timer::In(HomeDelay, Later([](UIBattle& page) {
                     const std::int32_t replays = Model::SaveObject().CanRePlayState;
                     if (CurBattleType() == BattleType::NormalBattle && replays >= 0 && replays < MaxReplays)
                         page.OnReplay();
                     else
                         page.SetHomeEnabled(page.FailPanel.get(), true);
                 }),
                 &homeHandle_);
    CloseGuideOnFirstGate();
}

// Leaves a lost battle once the fail panel is clickable. A normal battle runs the fail callback,
// then the settlement page or the lobby follows; other types list the manager's rewards and do not
// run the callback here.
void UIBattle::OnFailHome() {
    if (!HomeEnabled(FailPanel.get())) return;
    WQUIPage::ClosePage(BattleHudPage);
    // The type is read before the battle is ended, because EndCurBattle needs it.
    const BattleType type = CurBattleType();
    if (type == BattleType::NormalBattle) {
        RunFailCallback();
        if (Services::Get<ISettlementPage>().ShowSettlement(false)) {
            Model::EndCurBattle(type);
        } else {
            // Without the settlement page its close is taken at once: back to the lobby.
            engine::log::Info("[UI] UISettlement is not there: the lost run ends and the lobby shows");
            Model::EndCurBattle(type);
            Services::Get<IFlowJumps>().JumpTo(GameState::LobbyFlow);
        }
    } else {
        IBattleManager* manager = Manager();
        const Node* node = CurNode();
        static const IBattleManager::RewardList none;
        if (!Services::Get<IBattleRewardPage>().ShowRewards(manager ? manager->Rewards() : none,
                                                           node ? node->icons : std::vector<std::int32_t>{}))
            engine::log::Info("[UI] UIReward is not there: the lost challenge's rewards are not listed");
    }
    WQUIPage::ClosePage(this);
}

// Opens the offer and fixes the star compensation that PayBattleStars later adds, so the replay
// handlers rely on this having run.
void UIBattle::OnReplay() {
    if (ReplayPanel) ReplayPanel->SetActive(true);
    Singleton<SDK>::Dock().IsHaveAd();
    IWealthBar& lobby = Services::Get<IWealthBar>();
    // Tags go in step with the types: battle stars are kept per battle type, diamonds under tag 0.
    lobby.ShowWealthBarCount({RecordType::BattleStar, RecordType::Diamond}, 3, false, engine::TextAnchor::MiddleRight,
                                 {CurBattleTag(), 0});
    // At 0 the replay is free. Taking it raises the count to 1, so the next loss shows the pay and
    // ad buttons instead.
    const bool free = Model::SaveObject().CanRePlayState <= 0;
    if (freeReplayBtnTF) freeReplayBtnTF->SetActive(free);
    if (payReplayBtnTF) payReplayBtnTF->SetActive(!free);
    if (AdReplayBtnTF) AdReplayBtnTF->SetActive(!free);
    // Sets the pay button from the present balance; after that the diamond listener keeps it up to
    // date.
    if (!free) DiamondSet(RecordCentre::CheckRecord(RecordType::Diamond, 0));
    recoupCount = ReplayBattleStars;
    if (FailRecoupNum) FailRecoupNum->SetText("+ " + std::to_string(recoupCount));
}

// Holding exactly ReplayDiamonds is enough. Below that the button is both greyed and disabled, and
// OnPayReplay checks the disabled state.
void UIBattle::DiamondSet(std::int32_t dia) {
    const bool enough = dia >= ReplayDiamonds;
    SetTriggerEnabled(payReplayBtnTF.get(), enough);
    SetGrey(payReplayBtnTF.get(), !enough);
}

void UIBattle::RefreshAdButton(bool available) {
    engine::GameObject* button = AdReplayBtnTF.get();
    if (!button) return;
    SetGrey(button, !available);
    SetTriggerEnabled(button, available);
    if (engine::Transform* t = button->transform().Find("Text"))
        if (auto* label = t->gameObject().GetComponent<engine::Text>())
            label->SetText(Language(available ? 900114 : 900117));
}

// Adds recoupCount to the stars under the current battle type's tag; with 20 stars and a count of
// 5 the record becomes 25.
void UIBattle::PayBattleStars() {
    const std::int32_t tag = CurBattleTag();
    RecordCentre::SetRecord(RecordType::BattleStar, RecordCentre::CheckRecord(RecordType::BattleStar, tag) + recoupCount,
                            tag);
}

// The common path of the free and the ad replay: end the lost attempt through its callback, count
// the replay, pay the stars, close the HUD and restore the battle.
void UIBattle::TakeReplay() {
    RunFailCallback();
    Model::SaveObject().CanRePlayState += 1;
    Model::SaveObject().MapGroup = -1;
    if (IBattleManager* manager = Manager()) manager->isRePlay(true);
    PayBattleStars();
    WQUIPage::ClosePage(BattleHudPage);
    RestoreForReplay();
}

// Puts the battle back to its state before the fight and returns to the assign phase. The battle
// must still exist here, since the manager, the node and the model are all reached through it;
// whichever is null is skipped.
void UIBattle::RestoreForReplay() {
    if (IBattleManager* manager = Manager()) manager->RecoverBattle();
    Model::BagObj().Init();
    Node* node = CurNode();
    // The camp HP is put back only for result 2, and isFinish is tested before RecoverPlayResult
    // works on the node.
    if (node && node->isFinish == 2) RecordCentre::SetRecord(RecordType::BattleCampHP, curCampHP, CurBattleTag());
    if (node) node->RecoverPlayResult();
    Services::Get<IWealthBar>().HideWealthBar();
    // ClearBattleObject is called on the concrete BattleModel, hence the cast; another kind of
    // model skips the step.
    if (auto* battle = dynamic_cast<BattleModel*>(Model::Battle())) battle->ClearBattleObject();
    OnAssign(AssignBattle);
    if (ReplayPanel) ReplayPanel->SetActive(false);
}

void UIBattle::OnFreeReplay() {
    // A late click after the free replay was counted does nothing.
    if (Model::SaveObject().CanRePlayState > 0) return;
    TakeReplay();
}

void UIBattle::OnPayReplay() {
    if (!payReplayBtnTF || !HomeEnabled(payReplayBtnTF.get())) return;
    // The diamonds are taken before anything else changes, so a refused payment leaves the loss,
    // the callback and the offer as they were.
    if (!RecordCentre::ConsumeRecord(RecordType::Diamond, ReplayDiamonds, 0)) return;
    RunFailCallback();
    PayBattleStars();
    WQUIPage::ClosePage(BattleHudPage);
    Model::SaveObject().CanRePlayState += 1;
    RestoreForReplay();
    Analytics("ExpendDiamond", "ExpendDiamondClickCount", "Replay");
}

// Shows a waiting popup while the ad runs. Only the first callback grants the replay; the second
// just removes the popup, leaving the offer open.
void UIBattle::OnAdReplay() {
    if (!AdReplayBtnTF || !HomeEnabled(AdReplayBtnTF.get())) return;
    if (UIPopUp* popup = WQUIPage::ShowPage<UIPopUp>()) popup->ShowWaiting();
    Analytics("ClickAD", "ADClickCount", AdPlacement);
    Singleton<SDK>::Dock().ShowAD(
        Guarded([](UIBattle& page, const std::string&, const std::string&, float) {
            // The waiting overlay goes with the completed offer, not only with the close event.
            if (WQUIPage::GetPageStatus<UIPopUp>()) WQUIPage::ClosePage<UIPopUp>();
            page.TakeReplay();
            Analytics("ClickAD", "SuccesLookAd", AdPlacement);
        }),
        [](const std::string&, const std::string&) {
            if (WQUIPage::GetPageStatus<UIPopUp>()) WQUIPage::ClosePage<UIPopUp>();
        });
}

// Declining hides the offer and enables the fail panel, whose click then goes through OnFailHome.
void UIBattle::OnWaiveReplay() {
    if (ReplayPanel) ReplayPanel->SetActive(false);
    SetHomeEnabled(FailPanel.get(), true);
}

// Restarts by way of the node tree page rather than the assign phase, and pays no stars. With
// needRefreshMap the map group becomes 0, the node's phase is set to Finish and the manager is
// told this is not a replay; otherwise the group is -1 and it is.
void UIBattle::Replay(bool needRefreshMap) {
    RunFailCallback();
    SaveObject& save = Model::SaveObject();
    save.CanRePlayState += 1;
    save.MapGroup = needRefreshMap ? 0 : -1;
    IBattleManager* manager = Manager();
    if (manager) manager->isRePlay(!needRefreshMap);
    Node* node = CurNode();
    if (needRefreshMap && node) node->nodePhase = NodePhaseType::Finish;
    WQUIPage::ClosePage(BattleHudPage);
    if (manager) manager->RecoverBattle();
    Model::BagObj().Init();
    if (node) node->RecoverPlayResult();
    if (auto* battle = dynamic_cast<BattleModel*>(Model::Battle())) battle->ClearBattleObject();
    WQUIPage::ShowPage<UINodeTree>();
}

// Restarts the countdown from the top: the old timer and fill tween are stopped before new ones
// are made, so two never run together.
void UIBattle::CountDownTime() {
    if (countDownHandle.Active()) countDownHandle.Cancel();
    countDownHandle = qo_Timer::Handle();
    if (countDownFill_) countDownFill_->Kill();
    countDownFill_ = nullptr;
    if (countDownTimeBg) {
        auto fill = engine::Tweens::FillAmount(*countDownTimeBg, 1.f, CountDownSeconds);
        // Killing the fill empties the ring, so a countdown stopped early leaves no partial fill
        // behind.
        fill->OnKill(Guarded([](UIBattle& page) {
            if (page.countDownTimeBg) page.countDownTimeBg->SetFillAmount(0.f);
        }));
        countDownFill_ = fill;
    }
    // The count is shared by pointer because it must outlive this call and carry over from tick to
    // tick.
    auto left = std::make_shared<std::int32_t>(CountDownTicks);
    // The first tick comes with no delay and counts down before it writes, so a start value of 10
    // would show 9 first and 0 on the tenth tick. At 0 the offer closes just as if it had been
    // declined.
    qo_Timer::In(
        0.f, Later([left](UIBattle& page) {
            *left -= 1;
            if (page.countDownTimeText) page.countDownTimeText->SetText(std::to_string(*left));
            if (*left > 0) return;
            if (page.ReplayPanel) page.ReplayPanel->SetActive(false);
            page.SetHomeEnabled(page.FailPanel.get(), true);
        }),
        CountDownTicks, 1.f, &countDownHandle);
}

} // namespace KV
