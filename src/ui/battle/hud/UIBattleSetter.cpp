/*
 * Runs the battle page's life cycle and passes each phase on to the deploy and fight controls it
 * owns. Awake finds the children and records where the bottom panel rests; Active then sets up
 * both controls, starts the slide-in and sets the title, while the tutorial hooks wait for the
 * slide-in to finish. Hide drops the tween, disables the troop calls and closes the call page
 * before the base class hides. Battle and save data are read from the model at each use instead of
 * being stored on the page.
 */
#include "ui/battle/hud/UIBattleSetter.h"

#include "contracts/IBattleManager.h"
#include "contracts/IBattleModel.h"
#include "core/hub/SingletonHub.h"
#include "data/model/Model.h"
#include "data/store/SaveObject.h"
#include "data/tables/world/CampaignWorldVO.h"
#include "data/tables/world/ChallengeWorldVODictionary.h"
#include "engine/core/Log.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "platform/SDK.h"
#include "tutorial/GuideKey.h"
#include "tutorial/GuideSystem.h"
#include "tutorial/UIGuide.h"
#include "ui/battle/hud/HudBattle.h"
#include "ui/widgets/HudWidgets.h"
#include "uikit/page/WQUIPageRegistry.h"
#include "uikit/trigger/UIBaseTrigger.h"
#include "uikit/trigger/UIDragTrigger.h"

namespace KV {
namespace {

constexpr std::int32_t TitleDestroyBases = 940203;
constexpr std::int32_t TitleHoldCamp = 940204;
constexpr std::int32_t StageText = 940002;
constexpr std::int32_t CallTroopHint = 949017;

using HudBattle::Battle;
using HudBattle::Language;
using HudBattle::Manager;
using HudWidgets::SetShown;
using HudWidgets::Under;

bool IsChallenge() { return HudBattle::IsBattleOf(BattleType::ChallengeBattle); }

// The challenge world record the battle's world record is, if it is one.
const CampaignWorldVO* ChallengeWorld(const WorldVO* world) {
    if (!world) return nullptr;
    // Records are matched by address after the cast to the WorldVO base, so a copy with equal
    // contents would not match.
    for (const CampaignWorldVO* campaign : Singleton<ChallengeWorldVODictionary>::Dock().GetAllWorldInfo())
        if (static_cast<const WorldVO*>(campaign) == world) return campaign;
    return nullptr;
}

} // namespace

UIBattleSetter::UIBattleSetter()
    : TWQUIPage(UIType::Normal, UIMode::DoNothing, UICollider::Normal, UISType::Last, UIExceptable::False),
      deploy_(*this),
      fight_(*this) {}

UIBattleSetter::~UIBattleSetter() {
    // The tween's completion callback captures this, so it must not outlive the page.
    if (slideIn_) slideIn_->Kill();
}

engine::GameObject* UIBattleSetter::Child(const std::string& path) const {
    engine::Transform* t = transform() ? transform()->Find(path) : nullptr;
    if (!t) engine::log::Error("[UI] UIBattleSetter: the template has no \"{}\".", path);
    return t ? &t->gameObject() : nullptr;
}

std::int32_t UIBattleSetter::BattleTypeTag() {
    IBattleModel* battle = Battle();
    return static_cast<std::int32_t>(battle ? battle->BattleType() : BattleType::NormalBattle);
}

bool UIBattleSetter::HasPage(const std::string& name) {
    if (WQUIPageRegistry::Find(std::string_view(name))) return true;
    engine::log::Info("[UI] UIBattleSetter: the page {} is not in this game; skipped.", name);
    return false;
}

void UIBattleSetter::Awake(engine::GameObject* go) {
    WQUIPage::Awake(go);
    // The title (Active sets the phase's text) and the bottom panel that slides in.
    if (engine::GameObject* title = Child("Title")) {
        TitleText = title->GetComponent<engine::Text>();
        if (engine::Text* text = TitleText.get()) text->SetText(Language(TitleDestroyBases));
    }
    if (engine::GameObject* bottom = Child("bottom")) {
        BottomRect = dynamic_cast<engine::RectTransform*>(&bottom->transform());
        // The resting position is taken once, before a slide-in has moved the panel, so every
        // later opening aims at the same place.
        if (BottomRect) bottomTo = BottomRect->anchoredPosition();
    }
    deploy_.Awake();
    fight_.Awake();
}

void UIBattleSetter::Active() {
    WQUIPage::Active();
    const bool challenge = IsChallenge();
    const std::int32_t tag = BattleTypeTag();
    fight_.Active(challenge, tag);
    deploy_.Active(tag);
    // The slide-in of the bottom panel; the tutorial hooks run when it is in.
    if (engine::RectTransform* bottom = BottomRect.get()) {
        // A second Active during a slide-in would otherwise leave two tweens moving the same
        // panel.
        if (slideIn_) slideIn_->Kill();
        // Example: with bottomTo at y 20 and a down fix of 30, the target is y 50 and the panel
        // starts 400 lower, at y -350.
        const engine::Vector2 target = bottomTo + engine::Vector2(0.f, Model::FullScreenDownFix());
        bottom->SetAnchoredPosition(target - engine::Vector2(0.f, SlideInDepth));
        slideIn_ = engine::Tweens::AnchorPos(*bottom, target, SlideInTime);
        slideIn_->OnComplete([this] {
            // The handle is dropped before the hooks run, so Hide and the destructor do not try to
            // kill a finished tween.
            slideIn_ = nullptr;
            RunShellGuides();
        });
    }
    ShowTitle();
    // Whether a rewarded video can be offered reaches the availability callbacks.
    Singleton<SDK>::Dock().IsHaveAd();
}

void UIBattleSetter::Hide() {
    deploy_.Hide();
    fight_.Hide();
    if (slideIn_) {
        slideIn_->Kill();
        slideIn_ = nullptr;
    }
    DisableTroopFunc();
    WQUIPage::ClosePage(CallPage);
    WQUIPage::Hide();
}

// ---- Phases ----

void UIBattleSetter::OnDeploy() {
    deploy_.OnDeploy();
    fight_.OnDeploy();
}

void UIBattleSetter::EnableCallTroopFunc() {
    deploy_.EnableCallTroopFunc();
    fight_.EnableCallTroopFunc();
}

void UIBattleSetter::OnStartFight() {
    // The hero id is read while the deploy controls are still in their own phase; they leave it on
    // the next line.
    fight_.OnStartFight(DeployControls::TroopHeroId());
    deploy_.OnStartFight();
    if (engine::Text* title = TitleText.get()) title->gameObject().SetActive(false);
    SetFront();
}

void UIBattleSetter::DisableTroopFunc() {
    deploy_.DisableTroopFunc();
    fight_.DisableTroopFunc();
}

// ---- Title ----

void UIBattleSetter::ShowTitle() {
    engine::Text* title = TitleText.get();
    if (!title) return;
    IBattleModel* battle = Battle();
    if (IsChallenge()) {
        title->gameObject().SetActive(true);
        std::int32_t gate = battle ? battle->ToPlayGate() : 1;
        // The gate counts on from the world's default stage: gate 3 with a DefaultStage of 5 gives
        // 3 + 5 - 1, so stage 7 is shown. A world outside the challenge table shows the gate
        // unchanged.
        if (const CampaignWorldVO* campaign = ChallengeWorld(battle ? battle->WorldVO() : nullptr))
            gate += campaign->DefaultStage - 1;
        title->SetText(Language(StageText) + std::to_string(gate));
        return;
    }
    // Outside a challenge the title is hidden but its text is still set. Without a manager, or
    // with no enemy bases, it becomes the hold-camp text.
    title->gameObject().SetActive(false);
    IBattleManager* manager = Manager();
    title->SetText(Language(manager && !manager->enemyBases().empty() ? TitleDestroyBases : TitleHoldCamp));
}

// ---- Tutorial hooks of the page ----

void UIBattleSetter::RunShellGuides() {
    if (!HudBattle::IsBattleOf(BattleType::NormalBattle)) return;
    IBattleModel* battle = Battle();
    const SaveObject& save = Model::SaveObject();
    const std::int32_t gate = battle ? battle->ToPlayGate() : 1;
    engine::GameObject* fightButton = deploy_.FightButton.get();
    engine::GameObject* callTroop = deploy_.CallTroopGO.get();
    // First-map hooks: at most one branch runs, and the return after them keeps the second-map
    // hooks out.
    if (save.MaxMap == 1 && GuideKey::Get(GuideKey::FirstEnterGame) <= 0) {
        if (gate == 1 && GuideKey::Get(GuideKey::FirstDialogue) <= 0) {
            SetShown(fightButton, false);
        } else if (gate == 2 && GuideKey::Get(GuideKey::FirstFusionUnit) != 1) {
            SetShown(fightButton, false);
            if (callTroop) GuideSystem::Watch(GuideCode::SummonBeginGuide, GuideWatchObject::Make(callTroop));
        } else if ((gate == 3 && GuideKey::Get(GuideKey::RemindSummonFusionUnit) <= 0) ||
                   (gate == 4 && GuideKey::Get(GuideKey::RemindSummonFusionUnit) <= 1)) {
            if (UIGuide* guide = WQUIPage::GetOrShow<UIGuide>(); guide && callTroop) {
                const engine::Vector3 at = callTroop->transform().position();
                guide->ShowText(CallTroopHint, engine::Vector2(at.x + 5.f, at.y + 5.f));
            }
            GuideKey::Set(GuideKey::RemindSummonFusionUnit, gate == 3 ? 1 : 2);
        }
        return;
    }
    if (save.MaxMap == 2 && save.MapID == 2) {
        // Until the cast guide has been given, the skill icon and the hero's drag are held back
        // here; OpenDeliverSkillGuide turns them on again.
        if (gate == 1 && GuideKey::Get(GuideKey::FirstDeliverSkill) <= 0) {
            if (auto* icon = Under(fight_.HeroSkillButtonTF.get(), "skillIcon")) UIBaseTrigger::Get(icon)->SetEnabled(false);
            if (UIDragTrigger* drag = deploy_.HeroUIDragger.get()) drag->SetEnabled(false);
        } else if (gate == 4 && GuideKey::Get(GuideKey::FirstMount) <= 0) {
            deploy_.StartFirstMountGuide();
        }
    }
}

} // namespace KV
