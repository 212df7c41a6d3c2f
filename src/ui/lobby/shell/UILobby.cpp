/*
 * Runs the lobby page: a tab menu above a horizontal strip of content pages, with entry animations
 * and a background tint that follows the scroll. Awake finds the nodes, binds the controls, builds
 * the entry tweens paused and hooks up language and ad events; Active replays the tweens and
 * refreshes the page from the saves. Tab clicks, snapping and the return from world selection all
 * go through SetMenuIdx, which applies the unlock rules and moves tabs, strip and slider together.
 * World, challenge, settings and farm work is handed to helper objects, and deferred callbacks
 * test life_ before using the page.
 */
#include "ui/lobby/shell/UILobby.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "core/define/Define.h"
#include "core/hub/SingletonHub.h"
#include "core/hub/Source.h"
#include "core/media/AudioSystem.h"
#include "data/model/Model.h"
#include "data/store/SaveObject.h"
#include "engine/core/Log.h"
#include "engine/render/Animator.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTweens.h"
#include "platform/SDK.h"
#include "tutorial/GuideSystem.h"
#include "uikit/language/UILanguageChange.h"
#include "uikit/popup/UIPopUp.h"
#include "uikit/scroll/ScrollRectEx.h"
#include "uikit/trigger/UIBaseTrigger.h"
#include "ui/lobby/farm/LobbyFarmButton.h"
#include "ui/lobby/settings/LobbySettings.h"
#include "ui/lobby/shell/LobbyPages.h"
#include "ui/lobby/world/LobbyChallengeWorlds.h"
#include "ui/lobby/world/LobbyWorldMap.h"

namespace KV {
namespace {

engine::RectTransform* Rect(engine::Transform* t) { return t ? dynamic_cast<engine::RectTransform*>(t) : nullptr; }

// Accepts null, so a Find result can be passed straight in, and skips the call when the state
// already matches.
void SetActive(engine::Transform* t, bool on) {
    if (t && t->gameObject().activeSelf() != on) t->gameObject().SetActive(on);
}

void SetGrey(engine::Transform* t, bool grey) {
    if (!t) return;
    if (auto* image = t->gameObject().GetComponent<engine::Image>())
        image->SetMaterial(grey ? Source::Public::UIGrayMaterial() : nullptr);
}

} // namespace

// The settings view holds references to this page's fields, not copies, so the block sees what is
// assigned to them later and must not outlive them.
UILobby::UILobby()
    : TWQUIPage(UIType::Normal, UIMode::DoNothing, UICollider::Normal, UISType::Normal, UIExceptable::False),
      worldMap_(std::make_unique<LobbyWorldMap>(*this)),
      challengeWorlds_(std::make_unique<LobbyChallengeWorlds>(*this)),
      settings_(std::make_unique<LobbySettings>(
          *this, LobbySettings::View{musicToggle, soundToggle, settingsBlock, languageList})) {
    // Made here, once life_ (the last member) exists.
    farmButton_ = std::make_unique<LobbyFarmButton>(
        LobbyFarmButton::View{FarmingButtonFace, FarmingRedDot, FarmingAnimator, FarmingBG, FarmingTimeCounter,
                              isInFirstStepFarming, isFarming, FarmingProcess, farmingState, life_});
}

UILobby::~UILobby() {
    // StopTimers does not cover the box shake timer, which therefore survives a Hide and has to be
    // cancelled separately here.
    StopTimers();
    qo_Timer::Cancel(&boxShakeHandle);
    for (auto& tween : menuTweens)
        if (tween) tween->Kill();
    for (engine::TweenPtr tween : {menuPanelTTween, frontStartButtonTween, frontRestartTween, frontContinueTween,
                                   farmBackgroundTween, worldMoveTween, challengeWorldMoveTween})
        if (tween) tween->Kill();
    for (const auto& sequence : {enterLobbyTween, enterWorldSelectionWorldTween, enterChallengeWorldSelectionWorldTween})
        if (sequence) sequence->Kill();
}

// Gives null both for an unknown path and before Awake has found the strip, so callers must test
// the result or pass it to a helper that accepts null.
engine::Transform* UILobby::Content(const std::string& path) const {
    return contentT ? contentT->Find(path) : nullptr;
}

// ---- Set-up ----

void UILobby::Awake(engine::GameObject* go) {
    WQUIPage::Awake(go);
    containerT = transform()->Find("Container");
    if (!containerT) {
        engine::log::Error("[UI] UILobby: the template has no \"Container\".");
        return;
    }
    contentTBG = containerT->gameObject().GetComponent<engine::Image>();
    if (engine::Image* bg = contentTBG.get()) {
        if (auto material = Source::Public::BGScrollMaterial()) bg->SetMaterial(material);
    }
    if (engine::Transform* panel = containerT->Find("ContentPanel")) {
        MainScrollLeftRight = panel->gameObject().GetComponent<ScrollRectEx>();
        if (ScrollRectEx* scroll = MainScrollLeftRight.get())
            scroll->OnHorizontalNormalizedPositionCallBack.AddListener(
                [this](float h) { ScrollHorizontalPositionCallBack(h); });
        contentT = panel->Find("Viewport/Content");
    }
    menuPanelT = containerT->Find("MenuPanel");
    menuT = containerT->Find("MenuPanel/Menu");
    menuSliderT = menuT ? menuT->Find("Slider") : nullptr;
    levelUpT = transform()->Find("LevelUp");
    // Everything below needs both nodes. Stopping here leaves contentPosition empty, which makes
    // SetMenuIdx return at once.
    if (!contentT || !menuT) {
        engine::log::Error("[UI] UILobby: the template has no content strip or menu.");
        return;
    }
    worldMap_->FindWorldParts();
    challengeWorlds_->FindChallengeParts();
    SetActive(Content("Shop/Treasure"), false);
    // Must come before BuildEntryTweens, which puts the gift and level box buttons stored here
    // into the entry sequence and leaves out those still null. The same holds for the farming
    // button below.
    BindShellButtons();
    InitMenuAndContent();
    SetActive(Content("Shop/Viewport/Content/Group"), false);
    if (engine::Transform* panel = levelUpT.get())
        for (const char* part : {"Camp", "Defense", "Special"}) SetActive(panel->Find(part), false);
    worldMap_->BindWorldControls();
    challengeWorlds_->BindChallengeControls();
    if (UIBaseTrigger* back = Trigger(E_UITrigger::Return_World_UILobby))
        back->onSilenceClick.Set([this](engine::GameObject*) { WorldReturn(); });
    if (UIBaseTrigger* farm = Trigger(E_UITrigger::Cultivate_Container_UILobby)) {
        farmingButton = &farm->gameObject();
        farm->onClick.Set([](engine::GameObject*) { LobbyPages::Show("UIFarmingFragmentBarn"); });
        FarmingButtonFace = farm->gameObject().GetComponent<engine::Image>();
        if (engine::Transform* dot = farm->transform().Find("Redot")) {
            FarmingRedDot = &dot->gameObject();
            dot->gameObject().SetActive(false);
        }
        FarmingAnimator = farm->gameObject().GetComponentInChildren<engine::Animator>(true);
    }
    if (engine::Transform* bg = Content("World/Cultivate_BG")) {
        FarmingBG = bg->gameObject().GetComponent<engine::Image>();
        // From an angle of 0 this is a steady 18 degrees a second, 180 in 10 seconds, restarted
        // without end; only a Kill stops it.
        farmBackgroundTween = engine::Tweens::LocalRotate(*bg, engine::Vector3(0.f, 0.f, -180.f), 10.f);
        farmBackgroundTween->SetEase(engine::Ease::Linear).SetLoops(-1, engine::LoopType::Restart).SetAutoKill(false);
    }
    InitSetting();
    InitWorld();
    InitChallengeWorld();
    BuildEntryTweens();
    InitLevelUpView();
    OnLanguageChanged();
    // The callbacks below are held outside the page and may fire after it is destroyed. life_
    // expires with the page, so each tests it before using `this` or going on.
    std::weak_ptr<int> alive = life_;
    UILanguageChange::ChangeLanguageEvent().Add(Delegate<>([this, alive] {
        if (!alive.expired()) OnLanguageChanged();
    }));
    SDK& sdk = Singleton<SDK>::Dock();
    sdk.SetLoadADEvent(
        [this, alive](const std::string&) {
            if (!alive.expired()) RefreshADBtn(true);
        },
        {});
    sdk.HaveAD([this, alive](bool available) {
        if (!alive.expired()) RefreshADBtn(available);
    });
    sdk.SetCloseADEvent([alive](const std::string&) {
        if (alive.expired()) return;
        if (WQUIPage::GetPageStatus<UIPopUp>()) WQUIPage::ClosePage<UIPopUp>();
        Singleton<SDK>::Dock().IsHaveAd();
    });
    sdk.CancelLocalNotification(-1);
}

void UILobby::BindShellButtons() {
    if (engine::Transform* gift = Content("World/DailyGift")) {
        dailyGiftBtn = &gift->gameObject();
        // The dot is cleared on the click itself, even when the gift page is not registered and
        // Show skips it.
        UIBaseTrigger::Get(&gift->gameObject())->onClick.Set([gift](engine::GameObject*) {
            SetActive(gift->Find("Dot"), false);
            LobbyPages::Show("UIDailyGift");
        });
    }
    // Both boxes share one click handler; the path only decides which field remembers the button.
    for (const char* path : {"World/LevelBox", "Challenge/LevelBox"}) {
        engine::Transform* box = Content(path);
        if (!box) continue;
        (std::string(path) == "World/LevelBox" ? worldLevelBoxBtn : challengeLevelBoxBtn) = &box->gameObject();
        UIBaseTrigger::Get(&box->gameObject())->onClick.Set([this](engine::GameObject*) { OpenLevelBox(); });
    }
}

void UILobby::OpenLevelBox() {
    // The stage treasure of the current world is shown by the treasure page.
    LobbyPages::Show("UITreasure");
}

void UILobby::BuildEntryTweens() {
    // The scale at this moment becomes the end value, so a button must have its full size when
    // this runs. Auto-kill is off so that the tween can be rewound and played on each entry, and a
    // missing node gives a null tween that the inserts below skip.
    auto grow = [](engine::Transform* t, float duration) -> engine::TweenPtr {
        if (!t) return nullptr;
        auto tween = engine::Tweens::Scale(*t, t->localScale(), duration);
        tween->From(engine::Vector3(0.f));
        tween->SetEase(engine::Ease::Linear).SetAutoKill(false).Pause();
        return tween;
    };
    frontStartButtonTween = grow(frontStartButtonTF.get(), 0.2f);
    frontRestartTween = grow(frontRestartTF.get(), 0.2f);
    frontContinueTween = grow(frontContinueTF.get(), 0.2f);
    if (engine::RectTransform* bar = Rect(menuPanelT.get())) {
        // The resting place is read before the bar is moved to -200, so the slide ends at the
        // template's height, and the bar is put back there once the tween is set up.
        engine::Vector2 place = bar->anchoredPosition();
        menuPanelTTween = engine::Tweens::AnchorPosY(*bar, place.y, 0.3f);
        bar->SetAnchoredPosition({place.x, -200.f});
        menuPanelTTween->SetAutoKill(false).Pause();
        bar->SetAnchoredPosition(place);
    }
    // Timeline in seconds: at 0 the name is hidden and the side buttons start growing for 0.3; the
    // start button follows at 0.15, the name and the restart button at 0.2, the continue button at
    // 0.25. With its 0.2 of growth the last one ends at 0.45.
    enterLobbyTween = engine::Sequence::Create();
    enterLobbyTween->SetAutoKill(false);
    engine::Transform* name = Content("World/Map_Container_UILobby/Name");
    enterLobbyTween->InsertCallback(0.f, [this, name] {
        if (engine::GameObject* gift = dailyGiftBtn.get()) gift->transform().SetLocalScale(engine::Vector3(0.f));
        SetActive(name, false);
        worldMap_->ShowMapContainerWorld();
    });
    for (engine::GameObject* button : {worldLevelBoxBtn.get(), dailyGiftBtn.get(), farmingButton.get()}) {
        if (!button) continue;
        engine::Vector3 scale = button->transform().localScale();
        // A button found at scale 0 would grow from 0 to 0 and stay invisible, so full size is
        // taken as its target instead.
        if (scale.x == 0.f) scale = engine::Vector3(1.f);
        auto tween = engine::Tweens::Scale(button->transform(), scale, 0.3f);
        tween->From(engine::Vector3(0.f));
        enterLobbyTween->Insert(0.f, tween);
    }
    if (frontStartButtonTween) enterLobbyTween->Insert(0.15f, frontStartButtonTween);
    enterLobbyTween->InsertCallback(0.2f, [name] { SetActive(name, true); });
    if (frontRestartTween) enterLobbyTween->Insert(0.2f, frontRestartTween);
    if (frontContinueTween) enterLobbyTween->Insert(0.25f, frontContinueTween);
    // Built but not played: Active starts it on each entry.
    enterLobbyTween->Pause();
}

// ---- Entry refresh and hide ----

void UILobby::Active() {
    WQUIPage::Active();
    // Awake may have stopped on an incomplete template, and the refreshes below rely on these
    // nodes.
    if (!containerT || !contentT) return;
    ApplyBackground(mainScrollColors[WorldTab]);
    for (const auto& sequence : {enterLobbyTween, enterWorldSelectionWorldTween, enterChallengeWorldSelectionWorldTween})
        if (sequence) {
            // Rewinding first makes each entry play from the beginning, even if the last run
            // finished or was left halfway.
            sequence->Rewind();
            sequence->PlayForward();
        }
    if (menuPanelTTween) {
        menuPanelTTween->Rewind();
        menuPanelTTween->PlayForward();
    }
    RewardBoxShake = NextStageRewardReached();
    RefreshLevelBoxBtn();
    const SaveObject& normal = Model::NormalSave();
    RefreshWorldInfo();
    // Saved map numbers start at 1 and list indexes at 0, so MapID 3 selects index 2.
    SetWorldIdx(normal.MapID - 1);
    worldMap_->SetWorldScrollViewValue(normal.MapID - 1, true);
    const SaveObject& challenge = Model::ChallengeSave();
    RefreshChallengeWorldInfo();
    // Challenge maps are numbered from 1000: MapID 1000 is index 0 and 1002 is index 2.
    SetChallengeWorldIdx(challenge.MapID - 1000);
    challengeWorlds_->SetChallengeWorldScrollViewValue(challenge.MapID - 1000, true);
    RefreshLevelUp2();
    RefreshFarmingRedDot();
    RefreshGiftClocks();
    SetStrengthStatus();
    InitMall();
    RefreshLevelUp2();
    RefreshTreasureBox();
    SetDailySellCounting();
    RefreshTabLocks();
    RefreshTreasureBox();
    ShowUnlockAnnouncement();
    // The level guide starts only if isShowUnLock is not set after the announcement step, so the
    // two do not compete on one entry.
    if (!isShowUnLock) ShowLevelGuide();
}

void UILobby::RefreshTabLocks() {
    if (!menuT) return;
    const SaveObject& save = Model::NormalSave();
    // The comparison is strict, so a tab opens as soon as MaxMap equals its unlock stage.
    const bool mallLocked = save.MaxMap < Define::Setting::DefaultUnlockMallStage;
    if (engine::Transform* shop = menuT->Find("Shop")) {
        if (auto* trigger = shop->gameObject().GetComponent<UIBaseTrigger>()) trigger->SetEnabled(!mallLocked);
        SetActive(shop->Find("Dot"), !mallLocked);
        engine::Transform* icon = shop->Find("Icon2");
        // The icon's first child serves as the lock sign, so the order of children in the template
        // matters; the same goes for the challenge tab below.
        if (icon && icon->childCount() > 0) SetActive(icon->GetChild(0), mallLocked);
        SetGrey(icon, mallLocked);
    }
    SetActive(Content("Shop/Viewport"), !mallLocked);
    const bool challengeLocked = save.MaxMap < Define::Setting::DefaultUnlockChallengeStage;
    // Unlike the shop, this tab keeps its trigger on while locked, because OnTabClick answers such
    // a click with a tip. Its dot shows only after the unlock and until the first click, which
    // sets ShowChallengeRed.
    if (engine::Transform* help = menuT->Find("Help")) {
        engine::Transform* icon = help->Find("Icon2");
        if (icon && icon->childCount() > 0) SetActive(icon->GetChild(0), challengeLocked);
        SetGrey(icon, challengeLocked);
        SetActive(help->Find("Dot"), !challengeLocked && save.ShowChallengeRed == 0);
    }
}

// Called by both Hide and the destructor, so it can run twice for one page and must cope with
// timers that are already cancelled.
void UILobby::StopTimers() {
    ClearGiftClocks();
    qo_Timer::Cancel(&FimHandle);
    qo_Timer::Cancel(&FitTextHandle);
    qo_Timer::Cancel(&FarmingTimeCounter);
    qo_Timer::Cancel(&dailySellCountingHandle);
    qo_Timer::Cancel(&guideHandle);
    toNextDaySeconds = 0;
}

std::string UILobby::ViewName() const {
    // The detail panel can be open whatever tab is selected, so it is tested before curMenu. A tab
    // index without a case gives an empty name.
    if (levelUpT && levelUpT->gameObject().activeSelf()) return "LevelUpDetail";
    switch (curMenu) {
    case MallTab: return "Mall";
    case LevelUpTab: return showHeroView ? "LevelUp/Heroes" : "LevelUp/Troops";
    case WorldTab: return "World";
    case ChallengeTab: return "Challenge";
    case SettingsTab: return "Settings";
    default: return {};
    }
}

void UILobby::Hide() {
    WQUIPage::Hide();
    StopTimers();
}

// ---- Menu and content strip ----

std::vector<int> UILobby::StripPositions(int count, int width) {
    std::vector<int> positions;
    if (count <= 0) return positions;
    // Finds the x that centres page 0 in a strip anchored at its middle; each further page lies
    // one width to the left. With width 1000, 5 pages give 2000, 1000, 0, -1000, -2000 and 4 pages
    // give 1500, 500, -500, -1500. A count of 0 or less has already returned an empty list.
    int first = (count / 2) * width + (count % 2) * (width / 2) - width / 2;
    for (int i = 0; i < count; ++i) positions.push_back(first - i * width);
    return positions;
}

// Returns -1 for an empty list, and the strict comparison lets the earlier page win a tie. With
// positions 2000, 1000, 0, an x of 600 is 400 from index 1 and 600 from index 2, so it gives 1; an
// x of 500 is a tie and also gives 1.
int UILobby::NearestIndex(const std::vector<int>& positions, float x) {
    int best = -1;
    float bestDistance = 0.f;
    for (std::size_t i = 0; i < positions.size(); ++i) {
        float distance = std::fabs(static_cast<float>(positions[i]) - x);
        if (best < 0 || distance < bestDistance) {
            best = static_cast<int>(i);
            bestDistance = distance;
        }
    }
    return best;
}

void UILobby::InitMenuAndContent() {
    const int n = contentT->childCount();
    contentPosition = StripPositions(n, PageWidth);
    // Bounded by the number of pages as well as of menu children, because the menu also holds the
    // slider, which is not a tab.
    for (int i = 0; i < n && i < menuT->childCount(); ++i) {
        engine::Transform* tab = menuT->GetChild(i);
        SetActive(tab->Find("Icon"), false);
        engine::Transform* icon2 = tab->Find("Icon2");
        SetActive(icon2, true);
        // The same 1 and 0.6 scales that SetMenuIdx animates to, so the first change starts from a
        // matching state.
        if (icon2) icon2->SetLocalScale(engine::Vector3(i == WorldTab ? 1.f : 0.6f));
        if (i != WorldTab) SetActive(tab->Find("Icon2/Text"), false);
        UIBaseTrigger::Get(&tab->gameObject())->onClick.Set([this](engine::GameObject* g) { OnTabClick(g); });
    }
    SetActive(containerT.get(), true);
    SetActive(levelUpT.get(), false);
    curMenu = WorldTab;
    std::weak_ptr<int> alive = life_;
    // The tab width is read a frame later, and the page may be gone by then. curMenu already
    // equals WorldTab, so this SetMenuIdx animates no tab and only slides the strip and the slider
    // into place.
    qo_Timer::NextFrameExecute([this, alive] {
        if (alive.expired() || !menuT || menuT->childCount() == 0) return;
        if (engine::RectTransform* first = Rect(menuT->GetChild(0))) slideWidth = first->rect().width;
        SetMenuIdx(WorldTab);
    });
}

void UILobby::OnTabClick(engine::GameObject* tab) {
    if (!tab) return;
    // Runs before the name test, so a locked challenge tab has already been turned down by
    // SetMenuIdx when the tip below explains why.
    SetMenuIdx(tab->transform().GetSiblingIndex());
    if (tab->name() != "Help") return;
    SaveObject& save = Model::NormalSave();
    if (save.MaxMap < Define::Setting::DefaultUnlockChallengeStage) {
        if (UIPopUp* popup = WQUIPage::ShowPage<UIPopUp>()) popup->SetTips(ChallengeLockedTip);
    } else if (save.ShowChallengeRed == 0) {
        // Recorded in the save object so that RefreshTabLocks keeps the dot off on later entries.
        save.ShowChallengeRed = 1;
        SetActive(tab->transform().Find("Dot"), false);
    }
}

void UILobby::SetMenuIdx(int idx) {
    if (!menuT || contentPosition.empty()) return;
    const SaveObject& save = Model::NormalSave();
    // A locked mall leads to the level-up tab, while a locked challenge tab leaves the selection
    // where it is. This also covers swipes, which do not pass through the tab triggers.
    if (idx == MallTab && save.MaxMap < Define::Setting::DefaultUnlockMallStage) idx = LevelUpTab;
    if (idx == ChallengeTab && save.MaxMap < Define::Setting::DefaultUnlockChallengeStage) idx = curMenu;
    idx = std::clamp(idx, 0, static_cast<int>(contentPosition.size()) - 1);
    // Finished slides are dropped; running ones go on beside the new ones, the newer
    // winning where both move the same thing.
    std::erase_if(menuTweens, [](const engine::TweenPtr& tween) { return !tween || !tween->IsActive(); });
    // Choosing the current tab skips only the tab animation. The strip and slider still move
    // below, which brings a half-dragged strip back to its page.
    if (idx != curMenu && curMenu < menuT->childCount() && idx < menuT->childCount()) {
        engine::Transform* oldTab = menuT->GetChild(curMenu);
        engine::Transform* newTab = menuT->GetChild(idx);
        if (engine::Transform* icon = oldTab->Find("Icon2")) {
            auto tween = engine::Tweens::Scale(*icon, 0.6f, slideTime);
            engine::Transform* text = oldTab->Find("Icon2/Text");
            tween->OnComplete([text] { SetActive(text, false); });
            menuTweens.push_back(tween);
        }
        SetActive(newTab->Find("Icon"), false);
        SetActive(newTab->Find("Icon2"), true);
        SetActive(newTab->Find("Icon2/Text"), true);
        if (engine::Transform* icon = newTab->Find("Icon2"))
            menuTweens.push_back(engine::Tweens::Scale(*icon, 1.f, slideTime));
        // The flexible widths 0 and 100 make the layout give its spare room to the selected tab,
        // so both have to change together.
        if (auto* element = oldTab->gameObject().GetComponent<engine::LayoutElement>())
            menuTweens.push_back(engine::Tweens::FlexibleSize(*element, engine::Vector2(0.f), slideTime));
        if (auto* element = newTab->gameObject().GetComponent<engine::LayoutElement>())
            menuTweens.push_back(engine::Tweens::FlexibleSize(*element, engine::Vector2(100.f, 0.f), slideTime));
        curMenu = idx;
    }
    if (engine::RectTransform* strip = Rect(contentT.get())) {
        auto tween = engine::Tweens::AnchorPosX(*strip, static_cast<float>(contentPosition[idx]), slideTime);
        // The ad call waits for the slide to finish, so it is not made while the mall is still
        // moving in.
        if (idx == MallTab) tween->OnComplete([] { Singleton<SDK>::Dock().IsHaveAd(); });
        menuTweens.push_back(tween);
    }
    // The slider advances one tab width per index: with tabs 200 wide, index 3 puts it at 600.
    if (engine::RectTransform* slider = Rect(menuSliderT.get()))
        menuTweens.push_back(engine::Tweens::AnchorPosX(*slider, slideWidth * static_cast<float>(idx), slideTime));
}

int UILobby::SnapPage() const {
    const int n = static_cast<int>(contentPosition.size());
    float velocity = 0.f;
    if (ScrollRectEx* scroll = MainScrollLeftRight.get()) velocity = scroll->velocity().x;
    // A fast flick beats the position. Positions fall as the index rises, so a positive velocity,
    // with the strip moving right, means the previous page. At either end, or below the threshold,
    // the nearest page is taken.
    if (curMenu > 0 && velocity > SnapVelocity) return curMenu - 1;
    if (velocity < -SnapVelocity && curMenu < n - 1) return curMenu + 1;
    engine::RectTransform* strip = Rect(contentT.get());
    // The clamp turns the -1 for an empty position list into page 0.
    return std::max(0, NearestIndex(contentPosition, strip ? strip->anchoredPosition().x : 0.f));
}

void UILobby::SelectContentCurrentIdx() { SetMenuIdx(SnapPage()); }

void UILobby::SelectContentNextIdx() {
    // Steps on from the snap target, not from curMenu; on the last page there is nothing further,
    // so the strip settles there.
    int p = SnapPage();
    if (p >= static_cast<int>(contentPosition.size()) - 1) SelectContentCurrentIdx();
    else SetMenuIdx(p + 1);
}

void UILobby::SelectContentBeforeIdx() {
    int p = SnapPage();
    if (p <= 0) SelectContentCurrentIdx();
    else SetMenuIdx(p - 1);
}

void UILobby::MenuSliderMove(float dx, float) {
    if (dx == 0.f) return;
    if (engine::RectTransform* slider = Rect(menuSliderT.get())) {
        engine::Vector2 at = slider->anchoredPosition();
        // Scales a strip movement down to the menu and reverses it, so dragging one full page
        // moves the slider one tab. With pages 1000 wide and tabs 200 wide, a dx of -500 moves it
        // by +100.
        at.x -= dx * slideWidth / static_cast<float>(PageWidth);
        slider->SetAnchoredPosition(at);
    }
}

// ---- Background tint ----

engine::Vector4 UILobby::BackgroundColour(float h) {
    // Splits the scroll range 0 to 1 into equal steps between neighbouring colours and blends
    // within one. With 5 colours a step is 0.25: h = 0.6 leaves 0.1 after two steps, so the result
    // lies 40% of the way from colour 2 to colour 3. A negative h gives the first colour.
    constexpr int k = ColourCount - 1;
    constexpr float step = 1.f / static_cast<float>(k);
    int c = 0;
    float rest = h;
    while (c < k && step < rest) {
        rest -= step;
        ++c;
    }
    // Reached when h overshoots 1. Without it the blend below would read one colour past the end.
    if (c >= k) return mainScrollColors[k];
    float t = std::clamp(rest / step, 0.f, 1.f);
    return mainScrollColors[c] + (mainScrollColors[c + 1] - mainScrollColors[c]) * t;
}

void UILobby::ScrollHorizontalPositionCallBack(float position) {
    ApplyBackground(BackgroundColour(position));
}

void UILobby::ApplyBackground(const engine::Vector4& colour) {
    // Stored before the image test, so the current tint is known even without a background image.
    backgroundColour = colour;
    engine::Image* bg = contentTBG.get();
    if (!bg) return;
    if (const auto& material = bg->material()) material->SetColor("_Color", colour);
    // The placeholder drawing does not read the material: the image shows the tint too.
    bg->SetColor(colour);
}

// ---- World return and the challenge guide ----

void UILobby::WorldReturn() {
    Singleton<AudioSystem>::Dock().PlayAudio("SE_UI_Cancel");
    std::weak_ptr<int> alive = life_;
    // Runs once the world cards have played back, possibly after the page is destroyed, hence the
    // life_ test. It resets the time scales doubled below, so that the next entry plays at normal
    // speed.
    auto back = [this, alive] {
        if (alive.expired()) return;
        SetActive(containerT.get(), true);
        SetMenuIdx(WorldTab);
        if (enterLobbyTween) {
            enterLobbyTween->SetTimeScale(1.f);
            enterLobbyTween->PlayForward();
        }
        for (const auto& cards : {enterWorldSelectionWorldTween, enterChallengeWorldSelectionWorldTween})
            if (cards) cards->SetTimeScale(1.f);
        // Clears the callback after its one use, so that a later rewind, such as the one in
        // Active, does not trigger the return again.
        if (enterWorldSelectionWorldTween) enterWorldSelectionWorldTween->OnRewind({});
    };
    // The challenge cards play back alongside at the same double speed, but only the world cards
    // carry the callback, so the lobby comes back once.
    if (enterChallengeWorldSelectionWorldTween) {
        enterChallengeWorldSelectionWorldTween->SetTimeScale(2.f);
        enterChallengeWorldSelectionWorldTween->PlayBackwards();
    }
    if (enterWorldSelectionWorldTween) {
        enterWorldSelectionWorldTween->OnRewind(back);
        enterWorldSelectionWorldTween->SetTimeScale(2.f);
        enterWorldSelectionWorldTween->PlayBackwards();
    } else {
        // With no card animation to wait for, the lobby returns at once.
        back();
    }
}

void UILobby::ChallengeGuideWatch() {
    const SaveObject& save = Model::NormalSave();
    // The guide applies only at one point of progress: MaxMap is 2 and MaxMission is still 0.
    if (save.MaxMap != 2 || save.MaxMission != 0) return;
    engine::Transform* tab = menuT ? menuT->Find("World") : nullptr;
    engine::Transform* start = frontStartButtonTF.get();
    GuideSystem::Watch(GuideCode::ChallengeGuide,
                       GuideWatchObject::Make({tab ? &tab->gameObject() : nullptr,
                                               start ? &start->gameObject() : nullptr}));
}

// ---- Pointer input ----

void UILobby::SetPointerInput(bool on) {
    if (!gameObject()) return;
    // The canvas group is added on first use. Only its raycast blocking changes, so the page looks
    // the same while input is off.
    gameObject()->GetOrAddComponent<engine::CanvasGroup>()->blocksRaycasts = on;
}

bool UILobby::TakesPointerInput() const {
    if (!gameObject()) return false;
    auto* group = gameObject()->GetComponent<engine::CanvasGroup>();
    // No group means SetPointerInput has not added one, so input counts as on; asking does not
    // create it.
    return !group || group->blocksRaycasts;
}

} // namespace KV
