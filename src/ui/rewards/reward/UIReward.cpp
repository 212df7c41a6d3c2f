/*
 * Holds the reward page together: Awake finds the nodes, hides panels and templates and binds the
 * buttons, and Active and Hide bracket each showing. Taps run through guarded handlers to the
 * page's own steps or to the package, repair, roulette and preview parts, which all work on the
 * fields of this object. What return and confirm do is kept in replaceable actions; Active
 * restores the default return action, so special ones must be set after it. Tweens started by the
 * parts are handed to Keep, so that the destructor can stop them.
 */
#include "ui/rewards/reward/UIReward.h"

#include <algorithm>

#include <string>
#include <utility>
#include <vector>

#include "contracts/IBattleManager.h"
#include "contracts/IBattleModel.h"
#include "core/hub/SingletonHub.h"
#include "core/hub/Source.h"
#include "core/media/AudioSystem.h"
#include "core/media/GameObjectExtension.h"
#include "core/media/SpriteDictionary.h"
#include "data/model/Model.h"
#include "data/store/RecordCentre.h"
#include "data/tables/language/LanguageVODictionary.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tween.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/ToggleGroup.h"
#include "platform/SDK.h"
#include "progression/run/Reward.h"
#include "ui/battle/call/UIDeployInfo.h"
#include "contracts/IWealthBar.h"
#include "contracts/Services.h"
#include "ui/battle/run/UIMagic.h"
#include "uikit/popup/UIPopUp.h"
#include "uikit/trigger/UIBaseTrigger.h"
#include "ui/rewards/reward/RewardPackageView.h"
#include "ui/rewards/reward/RewardRepairList.h"
#include "ui/rewards/reward/RewardRoulette.h"
#include "ui/rewards/reward/RewardTempUnitList.h"
#include "ui/widgets/UnitPortrait.h"
#include "data/tables/unit/UnitVO.h"

// The reward page's object: its set-up, showing and hiding, the shared switches of
// its panels, the ad plumbing, the diamond-bound pay button and the card text
// helpers, and the operations its parts carry out. The main options are in
// UIRewardMain.cpp.

namespace KV {
namespace {

constexpr std::int32_t RefreshText = 900096;
constexpr std::int32_t NoVideoText = 900117;
constexpr std::int32_t MultipleText = 900403;
constexpr const char* CancelSound = "SE_UI_Cancel";

std::string Language(std::int32_t id) { return Singleton<LanguageVODictionary>::Dock().GetLanguageByTextID(id); }

// These lookup helpers accept a null root and return null for a missing path, so chained lookups
// in Awake need no tests and an absent node simply leaves its field empty.
engine::GameObject* Child(engine::Transform* root, const char* path) {
    engine::Transform* t = root ? root->Find(path) : nullptr;
    return t ? &t->gameObject() : nullptr;
}

engine::Transform* ChildTF(engine::Transform* root, const char* path) { return root ? root->Find(path) : nullptr; }

template <typename T>
T* ChildComponent(engine::Transform* root, const char* path) {
    engine::GameObject* go = Child(root, path);
    return go ? go->GetComponent<T>() : nullptr;
}

void SetActive(engine::GameObject* go, bool active) {
    if (go) go->SetActive(active);
}
void SetActive(engine::Transform* tf, bool active) {
    if (tf) tf->gameObject().SetActive(active);
}

void SetText(engine::Transform* root, const char* path, const std::string& text) {
    if (auto* label = ChildComponent<engine::Text>(root, path)) label->SetText(text);
}

// The image's own material, or the grey one.
void SetGrey(engine::GameObject* go, bool grey) {
    if (!go) return;
    if (auto* image = go->GetComponent<engine::Image>()) image->SetMaterial(grey ? Source::Public::UIGrayMaterial() : nullptr);
}

// Changes an existing trigger only; an object that has none does not gain one.
void SetTriggerEnabled(engine::GameObject* go, bool enabled) {
    if (!go) return;
    if (auto* trigger = go->GetComponent<UIBaseTrigger>()) trigger->SetEnabled(enabled);
}

// Where each UTF-8 character of the text begins.
std::vector<std::size_t> CharacterStarts(const std::string& text) {
    std::vector<std::size_t> starts;
    // A UTF-8 continuation byte has the top bits 10, so every other byte begins a character. A
    // three-byte character followed by "a" gives the starts 0 and 3.
    for (std::size_t i = 0; i < text.size(); ++i)
        if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) starts.push_back(i);
    return starts;
}

// Null while there is no battle, which the callers have to test.
IBattleManager* Manager() {
    IBattleModel* battle = Model::Battle();
    return battle ? battle->Manager() : nullptr;
}

} // namespace

// The parts receive the page while it is still being constructed, so their constructors may store
// the reference but must not use the page yet.
UIReward::UIReward()
    : TWQUIPage(UIType::Normal, UIMode::DoNothing, UICollider::Normal, UISType::Last, UIExceptable::False),
      packageView_(std::make_unique<RewardPackageView>(*this)),
      repairList_(std::make_unique<RewardRepairList>(*this)),
      roulette_(std::make_unique<RewardRoulette>(*this)),
      tempUnits_(std::make_unique<RewardTempUnitList>(*this)) {}

// Running tweens and pending handles could still reach the page's fields, so they are stopped
// before the members go.
UIReward::~UIReward() {
    if (btnTween) btnTween->Kill();
    for (const auto& tween : tweens_)
        if (tween) tween->Kill();
    clearHandle_.Cancel();
    firstViewHandle_.Cancel();
}

// Counts by the same rule as CharacterStarts but without building the list: two three-byte
// characters and one letter are seven bytes and three characters.
std::size_t UIReward::CharacterCount(const std::string& text) {
    return static_cast<std::size_t>(
        std::count_if(text.begin(), text.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

std::string UIReward::GetUnitName(const UnitVO& vo) {
    // The reward page knows no helper pictures.
    constexpr std::int32_t Helper = 300;
    // Callers have to expect the empty name and show no picture for it.
    return vo.FunctionType == Helper ? std::string() : UnitPortrait::SpriteName(vo);
}

// ---- The parts' operations, on the page ----

void UIReward::ShowFixTowerItem(const RewardPtr& reward) { repairList_->ShowFixTowerItem(reward); }
void UIReward::ShowChallengeReward() { roulette_->ShowChallengeReward(); }
void UIReward::SetBtn() { roulette_->SetBtn(); }
std::int32_t UIReward::MultipleOfAngle(std::int32_t angle) { return RewardRoulette::MultipleOfAngle(angle); }
void UIReward::ShowPackageItem(const RewardPtr& reward) { packageView_->ShowPackageItem(reward); }
void UIReward::ShowPackageOptions() { packageView_->ShowPackageOptions(); }
void UIReward::SetHeroAttributeShow(AUnitComponent* aCannonComponent) {
    packageView_->SetHeroAttributeShow(aCannonComponent);
}
void UIReward::ShowTempUnit(const RewardPtr& reward) { tempUnits_->ShowTempUnit(reward); }
void UIReward::ClearTempUnitUI() { tempUnits_->ClearTempUnitUI(); }
void UIReward::ReleaseHeroPreview() { packageView_->ReleaseHeroPreview(); }
void UIReward::SetDaily(engine::GameObject* rewardGo, const std::vector<std::int32_t>& dailyIds) {
    packageView_->SetDaily(rewardGo, dailyIds);
}

// Battle records are kept per battle type, and the tag tells them apart; other records use tag 0.
// The range test relies on the order of the RecordType values from BattleCampHP to BattleBox, so a
// value inserted between them becomes a battle record too. The two types compared by name lie
// outside that test.
std::int32_t UIReward::RecordTag(RecordType type) {
    const std::int32_t value = static_cast<std::int32_t>(type);
    const bool battleRecord = (value >= static_cast<std::int32_t>(RecordType::BattleCampHP) &&
                               value <= static_cast<std::int32_t>(RecordType::BattleBox)) ||
                              type == RecordType::BattleMilitaryPermission || type == RecordType::BattleEnemyHp;
    if (!battleRecord) return 0;
    const IBattleModel* battle = Model::Battle();
    // Without a battle the record is filed under the normal battle.
    return static_cast<std::int32_t>(battle ? battle->BattleType() : BattleType::NormalBattle);
}

// Cuts text that is too long for a card and reports through `leftAligned` whether it should start
// at the left. The flag follows the full length, before the cut.
std::string UIReward::FitCardText(const std::string& text, bool& leftAligned) {
    const bool english = LanguageVODictionary::Area == LanguageArea::English;
    // The limit for cutting is higher than the length kept, so a text just over the kept length
    // stays whole. Outside English, 34 characters are left as they are, while 35 become the first
    // 32 and three dots.
    const std::size_t longest = english ? 70 : 34;
    const std::size_t kept = english ? 60 : 32;
    const std::size_t threshold = english ? 16 : 8;
    // Lengths count characters, not bytes: the Chinese and Japanese texts are UTF-8.
    const std::vector<std::size_t> starts = CharacterStarts(text);
    leftAligned = starts.size() > threshold;
    if (starts.size() <= longest) return text;
    // The entry at `kept` is the byte where the first dropped character begins, so the cut never
    // splits a character. It exists because the text has more than `longest` characters, and
    // `longest` is greater than `kept`.
    return text.substr(0, starts[kept]) + "...";
}

// The order matters: the nodes are found first, then hidden, then bound, and the main options are
// shown last because they need all of that.
void UIReward::Awake(engine::GameObject* go) {
    WQUIPage::Awake(go);
    engine::Transform* root = transform();
    engine::Transform* reward = ChildTF(root, "Reward");
    MainPanel = Child(reward, "MainPanel");
    MainOptionWealthPrefab = Child(reward, "MainPanel/RewardOptionWealth");
    MainOptionPackagePrefab = Child(reward, "MainPanel/RewardOptionPackage");
    PackagePanel = Child(reward, "rewardOptionPanel");
    NonHeroRewardPanelTF = ChildTF(reward, "rewardOptionPanel/rewardOptionPanel");
    RewardTitle = ChildComponent<engine::Text>(NonHeroRewardPanelTF.get(), "Title_BG/Title");
    cardContentPre = Child(NonHeroRewardPanelTF.get(), "CardGroup/CardContent");
    cardGroup = ChildComponent<engine::ToggleGroup>(NonHeroRewardPanelTF.get(), "CardGroup");
    RewardWealthPanel = Child(reward, "RewardWeath");
    rewardWealthPre = Child(reward, "RewardWeath/Item");
    fixTowerPanel = Child(reward, "fixUnitList");
    fixTowerItemPref = Child(reward, "fixUnitList/Scroll View/Viewport/Content/Item");
    fixGroup = ChildComponent<engine::ToggleGroup>(reward, "fixUnitList/Scroll View/Viewport/Content");
    TempShowUnitPanel = Child(reward, "TempUnitList");
    tempUnitFacePref = Child(reward, "TempUnitList/Panel/Item");
    wealthStar = ChildTF(reward, "start");
    giveUpBtn = ChildTF(reward, "Button");
    // The refresh button has no trigger name of its own here; it is found as a sibling of the
    // confirm button.
    if (UIBaseTrigger* confirm = Trigger(E_UITrigger::PackageSelectConfirm_Reward_UIReward))
        NewBtn = ChildTF(confirm->transform().parent(), "New");
    SetText(NewBtn.get(), "Text", Language(RefreshText));
    heroComp = Child(reward, "rewardOptionPanel/rewardHeroPanel");
    engine::Transform* heroTF = heroComp ? &heroComp->transform() : nullptr;
    heroCompItem = Child(heroTF, "rewardsPanel/rewards/rewardsItem");
    heroCompGroup = ChildComponent<engine::ToggleGroup>(heroTF, "rewardsPanel/rewards");
    comTags = ChildTF(heroTF, "rewardsPanel/title/single/compents");
    comTagItemGo = Child(comTags.get(), "compentItemTag");
    heroFace = ChildTF(heroTF, "Head/Icon");
    heroAttrTF = ChildTF(heroTF, "Head/Attributes");
    challengeRewardPlaneTF = ChildTF(reward, "ChallengeBattleReword");
    rouletteTf = ChildTF(challengeRewardPlaneTF.get(), "Roulette/dipan");
    btnGroupTF = ChildTF(challengeRewardPlaneTF.get(), "btnGroup");
    challengeRewardTf = ChildTF(challengeRewardPlaneTF.get(), "reward");
    challengeRewardPrefab = Child(challengeRewardTf.get(), "rewardItem");
    if (UIBaseTrigger* back = Trigger(E_UITrigger::ReturnMainOptionPanel_Reward_UIReward))
        ReturnMainOptionPanel = &back->gameObject();

    // The templates are hidden along with the panels, since they are only there to be cloned and
    // would otherwise appear as blank entries.
    for (engine::GameObject* hidden :
         {MainPanel.get(), MainOptionWealthPrefab.get(), MainOptionPackagePrefab.get(), cardContentPre.get(),
          RewardWealthPanel.get(), rewardWealthPre.get(), fixTowerPanel.get(), fixTowerItemPref.get(),
          TempShowUnitPanel.get(), tempUnitFacePref.get(), heroComp.get(), heroCompItem.get(), comTagItemGo.get(),
          challengeRewardPrefab.get()})
        SetActive(hidden, false);
    SetActive(wealthStar.get(), false);
    SetActive(giveUpBtn.get(), false);
    SetActive(challengeRewardPlaneTF.get(), false);
    // The attribute rows start hidden so that a hero shows only those filled in for it.
    if (heroAttrTF)
        for (int i = 0; i < heroAttrTF->childCount(); ++i) SetActive(heroAttrTF->GetChild(i), false);
    // The binding uses the fields filled above, so a node looked up after this call would get no
    // handler.
    BindButtons();
    ShowMainOptions();
    BindAdEvents();
}

// Handlers are plain function pointers, so the lambdas passed here cannot capture anything. They
// get the page as an argument from Guarded.
void UIReward::BindButtons() {
    // A handler is the page's own step or one of its parts'.
    using Handler = void (*)(UIReward&);
    // Three ways to bind: by trigger name, or by object with either the silent or the normal
    // click. A missing trigger or object is skipped, so a layout without a button still loads.
    auto onClick = [this](E_UITrigger name, Handler handler) {
        if (UIBaseTrigger* trigger = Trigger(name))
            trigger->onClick.Set(Guarded([handler](UIReward& page, engine::GameObject*) { handler(page); }));
    };
    auto onSilentClick = [this](engine::GameObject* go, Handler handler) {
        if (go)
            UIBaseTrigger::Get(go)->onSilenceClick.Set(
                Guarded([handler](UIReward& page, engine::GameObject*) { handler(page); }));
    };
    auto onObjectClick = [this](engine::GameObject* go, Handler handler) {
        if (go)
            UIBaseTrigger::Get(go)->onClick.Set(
                Guarded([handler](UIReward& page, engine::GameObject*) { handler(page); }));
    };
    onClick(E_UITrigger::PackageSelectConfirm_Reward_UIReward, [](UIReward& p) { p.OnConfirmPackage(); });
    onClick(E_UITrigger::ViewBattle_Reward_UIReward, [](UIReward& p) { p.OnViewBattle(); });
    onClick(E_UITrigger::ViewMagic_Reward_UIReward, [](UIReward& p) { p.OnViewMagic(); });
    onClick(E_UITrigger::Pay_Reward_UIReward, [](UIReward& p) { p.repairList_->OnPayFixTower(); });
    onClick(E_UITrigger::ADPay_Reward_UIReward, [](UIReward& p) { p.repairList_->OnFreeFixTower(); });
    // Return takes the silent click because OnReturn plays the cancel sound itself.
    onSilentClick(ReturnMainOptionPanel.get(), [](UIReward& p) { p.OnReturn(); });
    if (UIBaseTrigger* giveUp = Trigger(E_UITrigger::GiveUp_Reward_UIReward))
        onSilentClick(&giveUp->gameObject(), [](UIReward& p) { p.repairList_->OnGiveUpFixTower(); });
    onSilentClick(giveUpBtn ? &giveUpBtn->gameObject() : nullptr, [](UIReward& p) { p.OnGiveUpPackage(); });
    onObjectClick(NewBtn ? &NewBtn->gameObject() : nullptr, [](UIReward& p) { p.packageView_->OnRefreshByVideo(); });
    engine::Transform* temp = TempShowUnitPanel ? &TempShowUnitPanel->transform() : nullptr;
    onObjectClick(Child(temp, "BG"), [](UIReward& p) { p.tempUnits_->CloseTempUnitPanel(); });
    onObjectClick(heroComp ? Child(&heroComp->transform(), "rewardsPanel/title/Tips") : nullptr,
                  [](UIReward& p) { p.packageView_->OnHeroTips(); });
    // The whole challenge plane takes the tap for the wheel, which is why the roulette switches
    // the raycast of this plane on and off.
    onObjectClick(challengeRewardPlaneTF ? &challengeRewardPlaneTF->gameObject() : nullptr,
                  [](UIReward& p) { p.roulette_->OnRouletteTap(); });
    onObjectClick(Child(btnGroupTF.get(), "singleLinqu"), [](UIReward& p) { p.roulette_->OnCollectOnce(); });
    onObjectClick(Child(btnGroupTF.get(), "shuangLinqu"), [](UIReward& p) { p.roulette_->OnCollectByVideo(); });
}

// A loaded ad enables the video button, and the availability report sets it either way.
void UIReward::BindAdEvents() {
    SDK& sdk = Singleton<SDK>::Dock();
    sdk.SetLoadADEvent(Guarded([](UIReward& page, const std::string&) { page.SetAdBtnState(true); }), {});
    sdk.HaveAD(Guarded([](UIReward& page, bool available) { page.SetAdBtnState(available); }));
    sdk.SetCloseADEvent(Guarded([](UIReward&, const std::string&) {
        // The popup is the waiting one opened before a video. It is closed only if it is showing.
        if (WQUIPage::GetPageStatus<UIPopUp>()) WQUIPage::ClosePage<UIPopUp>();
        Singleton<SDK>::Dock().IsHaveAd();
    }));
}

void UIReward::Active() {
    WQUIPage::Active();
    // A second activation without a Hide in between would leave the old listener bound beside the
    // new one, so it is removed first.
    if (diamondView_) RecordCentre::DeBind(RecordType::Diamond, diamondView_, 0);
    diamondView_ = RecordCentre::Listener(Guarded([](UIReward& page, std::int32_t dia) { page.DiamondSet(dia); }));
    RecordCentre::Bind(RecordType::Diamond, diamondView_, 0);
    // The battle is hidden while the page is up; Hide shows it again, so the two calls have to
    // stay paired.
    if (IBattleManager* manager = Manager()) manager->HideBattle();
    // Each showing starts with the default actions, so an action set for an earlier offer cannot
    // carry over.
    OnReturnAction = [this] { DefaultReturnAction(); };
    IsReturnActionSpecial = false;
    OnClearMainOption = [this] { DefaultClearMainOptionAction(); };
}

// Undoes Active: the actions, the diamond listener and the hidden battle. The hero preview is
// released as well, and the base class hides the page last.
void UIReward::Hide() {
    OnClearMainOption = nullptr;
    OnReturnAction = nullptr;
    mReward.reset();
    if (diamondView_) {
        // Unbinding takes the same handle and the same tag 0 as the binding in Active; a different
        // tag would miss it.
        RecordCentre::DeBind(RecordType::Diamond, diamondView_, 0);
        diamondView_ = nullptr;
    }
    if (IBattleManager* manager = Manager()) manager->ShowBattle();
    ReleaseHeroPreview();
    selectComponent = nullptr;
    WQUIPage::Hide();
}

// Switches between the challenge plane and the normal panels, so that the two are never shown
// together. It turns on all the normal panels at once; showing the main options afterwards, as the
// roulette does, is left to the caller.
void UIReward::ShowRewardView(bool isChallengeReward) {
    SetActive(challengeRewardPlaneTF.get(), isChallengeReward);
    const bool normal = !isChallengeReward;
    SetActive(MainPanel.get(), normal);
    SetActive(PackagePanel.get(), normal);
    SetActive(RewardWealthPanel.get(), normal);
    SetActive(giveUpBtn.get(), normal);
    SetActive(wealthStar.get(), normal);
    SetActive(ReturnMainOptionPanel.get(), normal);
    SetActive(fixTowerPanel.get(), normal);
    SetActive(ConfirmGroup(), normal);
}

// The group is the parent of the confirm button, so hiding it hides the button's siblings too,
// among them the refresh button.
engine::GameObject* UIReward::ConfirmGroup() const {
    UIBaseTrigger* confirm = Trigger(E_UITrigger::PackageSelectConfirm_Reward_UIReward);
    engine::Transform* parent = confirm ? confirm->transform().parent() : nullptr;
    return parent ? &parent->gameObject() : nullptr;
}

void UIReward::SetClearMainOptionAction(Action action) { OnClearMainOption = std::move(action); }

// The flag tells a caller's own action from the default one; Active clears it again.
void UIReward::SetReturnAction(Action action) {
    OnReturnAction = std::move(action);
    IsReturnActionSpecial = true;
}

// Goes one level back inside the page: the opened offer's items are removed and the list of offers
// returns.
void UIReward::DefaultReturnAction() {
    ClearSubOptions();
    ShowMainOptions();
}

void UIReward::OnReturn() {
    Singleton<AudioSystem>::Dock().PlayAudio(CancelSound);
    if (OnReturnAction) {
        // The action is copied before the call because it may close the page, and Hide then
        // empties the field. Running the field itself would destroy the function while it is still
        // executing.
        Action action = OnReturnAction;
        action();
    }
}

void UIReward::OnConfirmPackage() {
    // A confirm needs both a chosen card and an action for it; until then the tap is only logged
    // and the page stays as it is.
    if (!ChooseRewardGO || !ConfirmGetRewardAction) {
        engine::log::Info("[UI] UIReward: no card is chosen; the confirm waits for a choice");
        return;
    }
    // Copied for the same reason as in OnReturn: taking the reward may replace or clear the stored
    // action.
    Action action = ConfirmGetRewardAction;
    action();
}

void UIReward::OnViewBattle() { WQUIPage::ShowPage<UIDeployInfo>(); }

void UIReward::OnViewMagic() {
    // The magic page is brought to the front, since it opens while this page is still showing.
    if (UIMagic* page = WQUIPage::ShowPage<UIMagic>()) page->SetFront();
}

// The flags and the two lists of things to show belong to the destroyed items, so they are emptied
// together with them.
void UIReward::ClearMainOptions() {
    for (MainOption& option : RewardMainActionItems)
        if (option.Value) GameObjectExtension::Destroy(option.Value.get());
    RewardMainActionItems.clear();
    RewardMainFlags.clear();
    toShowTops.clear();
    toShowTags.clear();
}

// Removes the package cards and the repair items, and switches off both repair buttons, which have
// nothing to act on without a list. Their look is left unchanged.
void UIReward::ClearSubOptions() {
    for (auto& item : packageItems)
        if (item) GameObjectExtension::Destroy(item.get());
    packageItems.clear();
    for (auto& item : fixTowerItems)
        if (item) GameObjectExtension::Destroy(item.get());
    fixTowerItems.clear();
    SetTriggerUsable(E_UITrigger::Pay_Reward_UIReward, false, false);
    SetTriggerUsable(E_UITrigger::ADPay_Reward_UIReward, false, false);
}

void UIReward::ReleaseSubOptions() { ClearSubOptions(); }

// Used when the page is left for good, whereas a return inside the page keeps the main options.
void UIReward::ReleaseAllOptions() {
    ClearSubOptions();
    ClearMainOptions();
}

// Sets whether a button reacts and, if wanted, how it looks. Switching on always restores the
// normal material. Switching off greys the button only with `greyWhenOff`; without it the button
// stops reacting but looks the same.
void UIReward::SetTriggerUsable(E_UITrigger name, bool usable, bool greyWhenOff) {
    UIBaseTrigger* trigger = Trigger(name);
    if (!trigger) return;
    trigger->SetEnabled(usable);
    if (usable || greyWhenOff) SetGrey(&trigger->gameObject(), !usable);
}

// Two buttons depend on ads, and the battle type picks the one meant: the package refresh in a
// normal battle, the video collection in a challenge. Other battle types have no such button and
// return early.
void UIReward::SetAdBtnState(bool isActive) {
    const IBattleModel* battle = Model::Battle();
    const std::int32_t type = battle ? static_cast<std::int32_t>(battle->BattleType()) : 0;
    engine::Transform* button = nullptr;
    std::string label;
    if (type == static_cast<std::int32_t>(BattleType::NormalBattle)) {
        button = NewBtn.get();
        label = Language(isActive ? RefreshText : NoVideoText);
    } else if (type == static_cast<std::int32_t>(BattleType::ChallengeBattle)) {
        button = ChildTF(btnGroupTF.get(), "shuangLinqu");
        if (isActive) {
            const std::string text = Language(MultipleText);
            const std::vector<std::size_t> starts = CharacterStarts(text);
            // The text's first character is a placeholder for the factor and is replaced by
            // `adMul`. With an `adMul` of 3, "2x" becomes "3x". The cut goes by character starts,
            // so a multi-byte first character is removed whole.
            label = std::to_string(adMul) + (starts.size() > 1 ? text.substr(starts[1]) : std::string());
        } else {
            label = Language(NoVideoText);
        }
    } else {
        return;
    }
    if (!button) return;
    // The button and its face are separate images, so both have to change, and the trigger is
    // switched to match the look.
    SetGrey(&button->gameObject(), !isActive);
    SetGrey(Child(button, "face"), !isActive);
    SetTriggerEnabled(&button->gameObject(), isActive);
    SetText(button, "Text", label);
}

// Called by the diamond listener, so the pay button follows the balance while the page is open. A
// balance equal to the price is enough.
void UIReward::DiamondSet(std::int32_t dia) {
    SetTriggerUsable(E_UITrigger::Pay_Reward_UIReward, dia >= FixTowerPrice, true);
}

// Holds a tween so that the destructor can kill it. Finished and null entries are dropped at each
// call, which keeps the list from growing while the page lives on.
void UIReward::Keep(std::shared_ptr<engine::Tween> tween) {
    std::erase_if(tweens_, [](const std::shared_ptr<engine::Tween>& t) { return !t || !t->IsActive(); });
    tweens_.push_back(std::move(tween));
}

} // namespace KV
