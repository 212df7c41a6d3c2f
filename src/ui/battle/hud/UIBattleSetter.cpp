#include "ui/battle/hud/UIBattleSetter.h"

#include <cmath>
#include <fmt/format.h>

#include "battle/combat/effects/EffectFactory.h"
#include "battle/combat/effects/ParticleFlyEffect.h"
#include "battle/units/base/IHeroReadout.h"
#include "contracts/IBattleController.h"
#include "contracts/IBattleManager.h"
#include "contracts/IBattleModel.h"
#include "contracts/IFlowJumps.h"
#include "contracts/ILineUp.h"
#include "core/define/Define.h"
#include "core/hub/SingletonHub.h"
#include "core/hub/Source.h"
#include "core/media/GameObjectExtension.h"
#include "core/media/SpriteDictionary.h"
#include "data/model/MagicObject.h"
#include "data/model/Model.h"
#include "data/store/RecordCentre.h"
#include "data/store/SaveObject.h"
#include "data/tables/language/LanguageVODictionary.h"
#include "data/tables/world/CampaignWorldVO.h"
#include "data/tables/world/ChallengeWorldVODictionary.h"
#include "engine/core/Log.h"
#include "engine/render/ParticleSystem.h"
#include "engine/resources/Sprite.h"
#include "engine/resources/Texture.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "platform/SDK.h"
#include "tutorial/GuideKey.h"
#include "tutorial/GuideSystem.h"
#include "tutorial/UIGuide.h"
#include "ui/battle/drag/UIDrag.h"
#include "ui/battle/hud/HudBattle.h"
#include "ui/battle/hud/HudWidgets.h"
#include "contracts/IWealthBar.h"
#include "contracts/Services.h"
#include "ui/framework/effect/UIGradientExtension.h"
#include "ui/framework/hud/UIHud.h"
#include "ui/framework/popup/UIPopUp.h"
#include "ui/framework/trigger/UIBaseTrigger.h"
#include "ui/framework/trigger/UIDragTrigger.h"

namespace KV {
namespace {

constexpr std::int32_t TitleDestroyBases = 940203;
constexpr std::int32_t TitleHoldCamp = 940204;
constexpr std::int32_t StageText = 940002;
constexpr std::int32_t SurrenderQuestion = 941004;
constexpr std::int32_t CancelText = 900098;
constexpr std::int32_t ConfirmText = 900095;
constexpr std::int32_t CallTroopHint = 949017;
constexpr std::int32_t MountHint = 949018;
constexpr std::int32_t NoDelivererTip = 941101;
// Fail cause of a run node given up on the battle HUD.
constexpr std::int32_t SurrenderCause = 4;

using HudBattle::Battle;
using HudBattle::Language;
using HudBattle::Manager;
using HudWidgets::Under;
BattleType CurrentType() {
    IBattleModel* battle = Battle();
    return battle ? battle->BattleType() : BattleType::NormalBattle;
}
bool IsChallenge() { return CurrentType() == BattleType::ChallengeBattle; }
bool IsNormal() { return CurrentType() == BattleType::NormalBattle; }
std::int32_t Tag() { return static_cast<std::int32_t>(CurrentType()); }

void SetActive(const engine::Ref<engine::GameObject>& go, bool value) {
    if (engine::GameObject* g = go.get()) g->SetActive(value);
}
void SetActive(engine::GameObject* go, bool value) {
    if (go) go->SetActive(value);
}
bool ActiveSelf(const engine::Ref<engine::GameObject>& go) { return go.get() && go->activeSelf(); }

void SetText(engine::Text* label, const std::string& text) {
    if (label) label->SetText(text);
}

// The challenge world record the battle's world record is, if it is one.
const CampaignWorldVO* ChallengeWorld(const WorldVO* world) {
    if (!world) return nullptr;
    for (const CampaignWorldVO* campaign : Singleton<ChallengeWorldVODictionary>::Dock().GetAllWorldInfo())
        if (static_cast<const WorldVO*>(campaign) == world) return campaign;
    return nullptr;
}

void CloseGuidePage() { WQUIPage::ClosePage<UIGuide>(); }

// Whether a page is built into this game; one that is not is said once per call.
bool HasPage(const std::string& name) {
    if (WQUIPageRegistry::Find(std::string_view(name))) return true;
    engine::log::Info("[UI] UIBattleSetter: the page {} is not in this game; skipped.", name);
    return false;
}

// Shows a page by name; a page not built into this game is skipped.
void ShowNamedPage(const std::string& name) {
    if (HasPage(name)) WQUIPage::ShowPageByName(name);
}

} // namespace

UIBattleSetter::UIBattleSetter()
    : TWQUIPage(UIType::Normal, UIMode::DoNothing, UICollider::Normal, UISType::Last, UIExceptable::False),
      compQualitySpriteNames{"comp_null", "comp_white", "comp_blue", "comp_purple", "comp_yellow"} {
    cannonSetMask = engine::LayerMask::Of(engine::LayerMask::GetMask({"Earth"}));
    hpGos.reserve(3);
}

UIBattleSetter::~UIBattleSetter() {
    if (BattleTimeTextTween) BattleTimeTextTween->Kill();
    if (slideIn_) slideIn_->Kill();
    guideHandle.Cancel();
    dialogueHandle_.Cancel();
    if (SingletonHub::Instance().Find<RecordCentre>()) {
        RecordCentre::DeBind(RecordType::Physical, staminaView_, 0);
        RecordCentre::DeBind(RecordType::BattleQi, RecordCentre::Listener(this, &UIBattleSetter::SetQiState), qiTag_);
    }
}

engine::GameObject* UIBattleSetter::Child(const std::string& path) const {
    engine::Transform* t = transform() ? transform()->Find(path) : nullptr;
    if (!t) engine::log::Error("[UI] UIBattleSetter: the template has no \"{}\".", path);
    return t ? &t->gameObject() : nullptr;
}

void UIBattleSetter::Awake(engine::GameObject* go) {
    WQUIPage::Awake(go);
    // 1. Title (Active sets the phase's text).
    if (engine::GameObject* title = Child("Title")) {
        TitleText = title->GetComponent<engine::Text>();
        SetText(TitleText.get(), Language(TitleDestroyBases));
    }
    // 2. The bottom panel and the Qi bar.
    if (engine::GameObject* bottom = Child("bottom")) {
        BottomRect = dynamic_cast<engine::RectTransform*>(&bottom->transform());
        if (BottomRect) bottomTo = BottomRect->anchoredPosition();
    }
    if (engine::GameObject* qi = Child("bottom/Qi/Text")) QiText = qi->GetComponent<engine::Text>();
    if (engine::GameObject* fill = Child("bottom/Qi/Fill")) QiFill = fill->GetComponent<engine::Image>();
    // 3. Hero and stage skill buttons.
    autoFreedSkill = Model::SaveObject().AutoFreeHeroSkill;
    if (engine::GameObject* hero = Child("bottom/Skills/HeroSkill")) {
        HeroSkillButtonTF = hero;
        hero->SetActive(false);
        if (engine::GameObject* icon = Under(hero, "skillIcon")) uIShiny = icon->GetComponent<UIGradientExtension>();
        if (engine::GameObject* automatic = Under(hero, "automatic")) {
            heroSkillAutoBtn = automatic;
            SetActive(Under(automatic, "selece/unselced"), autoFreedSkill != 1);
            SetActive(Under(automatic, "selece/selced"), autoFreedSkill == 1);
            UIBaseTrigger::Get(automatic)->onClick.Set([this](engine::GameObject* g) { AutoFreedSkillToggle(g); });
        }
    }
    if (engine::GameObject* stage = Child("bottom/Skills/StageSkill")) {
        StageSkillButtonTF = stage;
        stage->SetActive(false);
    }
    StageSkillADButTf = Child("bottom/Skills/StageSkill/AD");
    // 4. Fight button and the stamina of a challenge battle.
    FightButton = Child("bottom/StartFight");
    if (FightButton) UIBaseTrigger::Get(FightButton.get())->onClick.Set([this](engine::GameObject*) { FightClick(); });
    FightTips = Child("bottom/FightTips");
    if (auto* stamina = HudWidgets::ChildComponent<engine::Text>(Child("bottom"), "challengeContent/Record/Count")) {
        engine::Ref<engine::Text> label = stamina;
        staminaView_ = RecordCentre::Listener([label](std::int32_t value) {
            if (engine::Text* l = label.get()) l->SetText(std::to_string(value));
        });
        RecordCentre::Bind(RecordType::Physical, staminaView_, 0);
    }
    // 5. Hero panel (kept hidden) and the unit button template.
    if (engine::GameObject* panel = Child("bottom/TopWealthPanel/HeroPanel")) {
        HeroPanel = panel;
        HeroFace = HudWidgets::ChildComponent<engine::Image>(panel, "Face");
        HeroName = HudWidgets::ChildComponent<engine::Text>(panel, "Name");
        HeroCost = HudWidgets::ChildComponent<engine::Text>(panel, "Cost");
        HeroUIDragger = GameObjectExtension::GetOrAddComponent<UIDragTrigger>(panel);
        panel->SetActive(false);
    }
    if (engine::GameObject* troop = Child("bottom/TopWealthPanel/TroopsPanel/Troops/Troop")) {
        TroopPref = troop;
        troop->SetActive(false);
        if (engine::Transform* grid = troop->transform().parent())
            if (auto* layout = grid->gameObject().GetComponent<engine::GridLayoutGroup>()) layout->constraintCount = 3;
    }
    ButtonMap.Clear();
    imageShowMap.clear();
    // 6. Speed, surrender and pause buttons.
    AccelerateButton = Child("bottom/AccelerateGame");
    DecelerateButton = Child("bottom/DecelerateGame");
    CapitulateGameBtn = Child("bottom/CapitulateGame");
    PauseButton = Child("bottom/Pause");
    if (AccelerateButton)
        UIBaseTrigger::Get(AccelerateButton.get())->onClick.Set([this](engine::GameObject*) { AccelerateClick(); });
    if (DecelerateButton)
        UIBaseTrigger::Get(DecelerateButton.get())->onClick.Set([this](engine::GameObject*) { DecelerateClick(); });
    if (CapitulateGameBtn)
        UIBaseTrigger::Get(CapitulateGameBtn.get())->onClick.Set([this](engine::GameObject*) { CapitulateClick(); });
    if (PauseButton) UIBaseTrigger::Get(PauseButton.get())->onClick.Set([this](engine::GameObject*) { PauseClick(); });
    // 7. The camp life row: one icon per point of the camp's life.
    hpGo = Child("bottom/HealthBar");
    hpGoChild = Child("bottom/HealthBar/hp/hp");
    SetActive(hpGoChild, false);
    AddLifeIcons(RecordCentre::CheckRecord(RecordType::BattleCampHPMax, Tag()));
    // 8. The clock.
    BattleTimeButton = Child("bottom/TimeCount");
    if (engine::GameObject* clock = Child("bottom/TimeCount/Text")) {
        BattleTimeText = clock->GetComponent<engine::Text>();
        if (BattleTimeText) BattleTimeTextColor = BattleTimeText->color();
    }
    // 9. The run-perk button.
    MagicBattle = Child("Magic");
    if (MagicBattle) {
        UIBaseTrigger::Get(MagicBattle.get())->onClick.Set([this](engine::GameObject*) { MagicClick(); });
        MagicBattle->SetActive(false);
    }
    // 10. The deliver-skill guide and the rewarded-video callbacks.
    RegisterSkillCallbacks();
    // 11. The chest-loot tally.
    TreasureBosStuffPanel = Child("top");
    TreasureBosStuffBref = Child("top/TreasureBoxStore/bref");
    SetActive(TreasureBosStuffBref, false);
    SetActive(TreasureBosStuffPanel, false);
    if (engine::GameObject* from = Child("top/TreasureBoxFrom"))
        TreasureBoxFrom = dynamic_cast<engine::RectTransform*>(&from->transform());
    // 12. The call/sell troop button.
    CallTroopGO = Child("bottom/CallOrSellTroop");
    if (engine::GameObject* call = CallTroopGO.get()) {
        UIBaseTrigger::Get(call)->onClick.Set([this](engine::GameObject* g) { CallOrSellTroopClick(g); });
        call->SetActive(false);
        PermissionText = HudWidgets::ChildComponent<engine::Text>(call, "Content/Permission/PermissionText");
        const std::string star = "icon_" + RecordTypes::Name(RecordType::BattleStar);
        engine::Transform& t = call->transform();
        for (auto [index, path] : {std::pair{0, "star"}, std::pair{1, "sellPrice/star"}}) {
            engine::Transform* face = t.childCount() > index ? t.GetChild(index) : nullptr;
            if (auto* image = HudWidgets::ChildComponent<engine::Image>(face ? &face->gameObject() : nullptr, path))
                image->SetSprite(SpriteDictionary::GetUISprite(star));
        }
    }
}

void UIBattleSetter::AddLifeIcons(std::int32_t upTo) {
    engine::GameObject* icon = hpGoChild.get();
    if (!icon) return;
    while (static_cast<std::int32_t>(hpGos.size()) < upTo) {
        engine::GameObject* clone = GameObjectExtension::Clone(icon, icon->transform().parent());
        if (!clone) return;
        engine::Transform* inner = clone->transform().Find("hp");
        hpGos.emplace_back(inner ? &inner->gameObject() : clone);
    }
}

void UIBattleSetter::Active() {
    WQUIPage::Active();
    const bool challenge = IsChallenge();
    const std::int32_t tag = Tag();
    // 1-2. The auto toggle and the stage skill's offer.
    SetActive(heroSkillAutoBtn, challenge);
    if (Define::Setting::StageSkillTurn && Model::SaveObject().MaxMap > 1) isShowStageSkill = true;
    // 3. Unit buttons.
    InitButtons();
    // 4-5. Life icons up to the camp's life now; the row itself stays hidden.
    AddLifeIcons(RecordCentre::CheckRecord(RecordType::BattleCampHPMax, tag));
    SetActive(hpGo, false);
    // 6. Slide-in of the bottom panel; the tutorial hooks run when it is in.
    if (engine::RectTransform* bottom = BottomRect.get()) {
        if (slideIn_) slideIn_->Kill();
        const engine::Vector2 target = bottomTo + engine::Vector2(0.f, Model::FullScreenDownFix());
        bottom->SetAnchoredPosition(target - engine::Vector2(0.f, SlideInDepth));
        slideIn_ = engine::Tweens::AnchorPos(*bottom, target, SlideInTime);
        slideIn_->OnComplete([this] {
            slideIn_ = nullptr;
            RunShellGuides();
        });
    }
    // 7. The clock waits for the fight.
    SetActive(BattleTimeButton, false);
    // 8. Qi.
    qiTag_ = tag;
    RecordCentre::Bind(RecordType::BattleQi, RecordCentre::Listener(this, &UIBattleSetter::SetQiState), tag);
    // 9-10. Camp life and title.
    ShowHP(RecordCentre::CheckRecord(RecordType::BattleCampHP, tag));
    ShowTitle();
    // 11. The speed the speed-up button switches to.
    if (auto* speed = HudWidgets::ChildComponent<engine::Text>(AccelerateButton.get(), "shisu")) {
        IBattleManager* manager = Manager();
        speed->SetText(fmt::format("×{}", manager && manager->isGameAccelerate() ? 1 : 2));
    }
    // 12. Surrender is not offered.
    ShowCapitulateGameBtn(false);
    // 13. The looks of the two battle types.
    engine::GameObject* bottom = Child("bottom");
    SetActive(Under(PauseButton.get(), "challengePause"), challenge);
    SetActive(Under(PauseButton.get(), "normalPause"), !challenge);
    engine::GameObject* price = Under(FightButton.get(), "Record");
    SetActive(price, challenge);
    SetActive(Under(bottom, "challengeContent"), challenge);
    SetActive(FightTips, !challenge);
    if (challenge) {
        SetText(HudWidgets::ChildComponent<engine::Text>(price, "Count"), std::to_string(Define::Setting::SpeceMissionPhysicalCost));
        SetText(HudWidgets::ChildComponent<engine::Text>(bottom, "challengeContent/Record/Count"),
                std::to_string(RecordCentre::CheckRecord(RecordType::Physical, 0)));
    }
    // 14. Whether a rewarded video can be offered reaches the availability callbacks.
    Singleton<SDK>::Dock().IsHaveAd();
}

void UIBattleSetter::Hide() {
    if (SingletonHub::Instance().Find<RecordCentre>())
        RecordCentre::DeBind(RecordType::BattleQi, RecordCentre::Listener(this, &UIBattleSetter::SetQiState), qiTag_);
    ReleaseButtons();
    guideHandle.Cancel();
    EndDeliverSkillGuide();
    if (slideIn_) {
        slideIn_->Kill();
        slideIn_ = nullptr;
    }
    ReleaseTreasureBoxStuff();
    DisableTroopFunc();
    WQUIPage::ClosePage(CallPage);
    WQUIPage::Hide();
}

// ---- Phases ----

void UIBattleSetter::OnDeploy() {
    SetActive(FightButton, true);
    IBattleModel* battle = Battle();
    MagicObject* magic = battle ? battle->MagicObj() : nullptr;
    SetActive(MagicBattle, magic && !magic->MagicMap().empty());
    SetActive(HeroSkillButtonTF, false);
    SetActive(StageSkillButtonTF, false);
    countingPlacements_ = true;
    if (IBattleManager* manager = Manager())
        manager->BindSumSetTimesSignalAction(
            IBattleManager::SumSetTimesSignalAction(this, &UIBattleSetter::AllSetPermissionCountView));
}

void UIBattleSetter::EnableCallTroopFunc() {
    SetActive(CallTroopGO, true);
    SetActive(PauseButton, false);
    SetActive(BattleTimeButton, false);
    RecordCentre::ClearAllClaims();
    SetTroopButtonState(TroopButtonState::Deploy);
}

void UIBattleSetter::OnStartFight() {
    IBattleManager* manager = Manager();
    auto* lineUp = manager ? dynamic_cast<const ILineUp*>(manager->PlayerTroop()) : nullptr;
    const std::int32_t heroId = lineUp ? lineUp->HeroId() : -1;
    // 1. Light on the buttons of deliverers with a lasting buff.
    CreatDeliverBuffEFXs();
    // 2. Unit buttons: no more hints; the hero's button shows its skill.
    ButtonMap.ForEach([&](std::int32_t id, engine::GameObject* button) {
        SetActive(Under(button, "unit/exclamation"), false);
        if (id != heroId || !manager) return;
        const IHeroReadout* hero = IHeroReadout::Of(manager->GetActiveUnitByUnitID(id));
        if (hero && !hero->ReadSkillList().empty()) SetHeroSkillButton(button, true);
    });
    // 3-4. Deploy controls away; the hero skill when the troop names a hero.
    SetActive(FightButton, false);
    SetActive(FightTips, false);
    SetActive(MagicBattle, false);
    SetActive(HeroSkillButtonTF, heroId != -1);
    // 5. The stage skill.
    if (isShowStageSkill) ShowStageSkillAtFight();
    // 6. What belonged to the deployment, the summon guide's mask too when the fight
    // was started another way than through its steps.
    WQUIPage::ClosePage(CallPage);
    if (GuideSystem::Running() == GuideCode::SummonBeginGuide) GuideSystem::CloseGuide(GuideCode::SummonBeginGuide);
    ClearSetViewUnits();
    // 7. The clock; the page in front.
    SetActive(BattleTimeButton, true);
    if (engine::Text* title = TitleText.get()) title->gameObject().SetActive(false);
    SetFront();
    // 8. The placement count is done with.
    countingPlacements_ = false;
    if (manager)
        manager->UnBindSumSetTimesSignalAction(
            IBattleManager::SumSetTimesSignalAction(this, &UIBattleSetter::AllSetPermissionCountView));
    SetActive(Under(Child("bottom"), "challengeContent"), false);
}

void UIBattleSetter::ShowStageSkillAtFight() {
    engine::GameObject* stage = StageSkillButtonTF.get();
    if (!stage) return;
    stage->SetActive(true);
    if (StageSkillDeliverID != -1) return;
    engine::Transform& t = stage->transform();
    if (t.childCount() > 2) t.GetChild(2)->gameObject().SetActive(false);
    if (t.childCount() > 3) t.GetChild(3)->gameObject().SetActive(true);
    if (engine::GameObject* icon = Under(stage, "skillIcon")) {
        if (auto* image = icon->GetComponent<engine::Image>()) image->SetMaterial(Source::Public::UIGrayMaterial());
        UIBaseTrigger::Get(icon)->onClick.Set([](engine::GameObject*) {
            if (UIPopUp* popup = WQUIPage::ShowPage<UIPopUp>()) popup->SetTips(NoDelivererTip);
        });
    }
}

void UIBattleSetter::DisableTroopFunc() {
    SetActive(CallTroopGO, false);
    SetActive(PauseButton, true);
    SetActive(BattleTimeButton, true);
    SetSellable(false, 0);
}

// ---- Title ----

void UIBattleSetter::ShowTitle() {
    engine::Text* title = TitleText.get();
    if (!title) return;
    IBattleModel* battle = Battle();
    if (IsChallenge()) {
        title->gameObject().SetActive(true);
        std::int32_t gate = battle ? battle->ToPlayGate() : 1;
        if (const CampaignWorldVO* campaign = ChallengeWorld(battle ? battle->WorldVO() : nullptr))
            gate += campaign->DefaultStage - 1;
        title->SetText(Language(StageText) + std::to_string(gate));
        return;
    }
    title->gameObject().SetActive(false);
    IBattleManager* manager = Manager();
    title->SetText(Language(manager && !manager->enemyBases().empty() ? TitleDestroyBases : TitleHoldCamp));
}

// ---- Clock, camp life, speed, surrender ----

void UIBattleSetter::SetTimeCount(std::int32_t sec) {
    engine::Text* label = BattleTimeText.get();
    if (!label) return;
    // A clock past its end reads 00:00.
    const std::int32_t shown = sec < 0 ? 0 : sec;
    label->SetText(fmt::format("{:02}:{:02}", shown / 60, shown % 60));
    if (sec < ClockBlinkBelow) {
        if (BattleTimeTextTween) return;
        auto blink = engine::Tweens::Sequence();
        blink->SetAutoKill(false);
        blink->SetLoops(-1);
        blink->Insert(0.25f, engine::Tweens::Color(*label, engine::Vector4(1.f, 0.f, 0.f, 1.f), 0.1f)
                                 ->SetEase(engine::Ease::Linear)
                                 .shared_from_this());
        blink->Insert(0.5f, engine::Tweens::Color(*label, BattleTimeTextColor, 0.1f)
                                ->SetEase(engine::Ease::Linear)
                                .shared_from_this());
        blink->Play();
        BattleTimeTextTween = blink;
    } else if (BattleTimeTextTween) {
        label->SetColor(BattleTimeTextColor);
        BattleTimeTextTween->Kill();
        BattleTimeTextTween = nullptr;
        engine::Tweens::Fade(*label, 1.f, 0.f);
    }
}

void UIBattleSetter::ShowHP(std::int32_t hp) {
    for (std::size_t i = 0; i < hpGos.size(); ++i) SetActive(hpGos[i], static_cast<std::int32_t>(i) < hp);
}

void UIBattleSetter::ShowAccelerateButton() {
    SetActive(AccelerateButton, true);
    SetActive(DecelerateButton, false);
}

void UIBattleSetter::CloseAccelerateButton() {
    SetActive(AccelerateButton, false);
    SetActive(DecelerateButton, false);
}

void UIBattleSetter::ShowCapitulateGameBtn(bool isShow) { SetActive(CapitulateGameBtn, isShow); }

// ---- Controls ----

void UIBattleSetter::FightClick() {
    IBattleModel* battle = Battle();
    if (!battle) return;
    if (IsNormal()) {
        const std::int32_t remind = GuideKey::Get(GuideKey::RemindSummonFusionUnit);
        if (remind == 1 || remind == 2) CloseGuidePage();
        if (GuideKey::Get(GuideKey::FirstBattle) != 1) GuideKey::Set(GuideKey::FirstBattle, 1);
        CloseGuidePage();
    }
    // A challenge fight's stamina is paid by the battle where deployment is left, once
    // per fight; without it the battle opens the stamina shortcut instead.
    battle->Start();
    // An accepted start takes the button away at once: a second tap starts nothing.
    if (IBattleController* controller = battle->Controller(); controller && controller->PlayMovePending())
        SetActive(FightButton, false);
}

void UIBattleSetter::MagicClick() { ShowNamedPage(MagicPage); }

void UIBattleSetter::PauseClick() {
    if (IsChallenge()) {
        Services::Get<IFlowJumps>().JumpTo(GameState::LobbyFlow);
        return;
    }
    // Without the pause page nothing could resume the fight: it runs on.
    if (!HasPage(PausePage)) return;
    if (IBattleManager* manager = Manager()) manager->PauseFight();
    WQUIPage::ShowPageByName(PausePage);
}

void UIBattleSetter::AccelerateClick() {
    if (IBattleManager* manager = Manager()) manager->ChangeGameAccelerate();
    SetActive(AccelerateButton, false);
    SetActive(DecelerateButton, true);
}

void UIBattleSetter::DecelerateClick() {
    if (IBattleManager* manager = Manager()) manager->ChangeGameAccelerate();
    SetActive(AccelerateButton, true);
    SetActive(DecelerateButton, false);
}

void UIBattleSetter::CapitulateClick() {
    UIPopUp* popup = WQUIPage::ShowPage<UIPopUp>();
    if (!popup) return;
    popup->SetDoubleOptionBox_B(
        Language(SurrenderQuestion), nullptr, "", Language(CancelText), Language(ConfirmText),
        [] { WQUIPage::ClosePage<UIPopUp>(); },
        [] {
            if (IBattleModel* battle = Battle()) battle->SetCurNodeFinish(SurrenderCause);
            if (IBattleManager* manager = Manager()) manager->End(false);
            WQUIPage::ClosePage<UIPopUp>();
        });
}

// ---- Chest-loot tally ----

void UIBattleSetter::PushTreasureBoxStuff(std::int32_t type, std::int32_t count, const engine::Vector3& fromWorldPos) {
    // 1. The tally.
    if (!TreasureBoxStuffs) TreasureBoxStuffs.emplace();
    std::int32_t& total = (*TreasureBoxStuffs)[type];
    total += count;
    // 2-4. The kind's slot.
    if (!TreasureBoxStuffPrefs) TreasureBoxStuffPrefs.emplace();
    const char* spriteName = type == LootKindUnit ? "reward_icon_unit" : type == LootKindStar ? "icon_BattleStar" : "";
    std::shared_ptr<engine::Sprite> sprite = *spriteName ? SpriteDictionary::GetUISprite(spriteName) : nullptr;
    engine::Ref<engine::GameObject>& slot = (*TreasureBoxStuffPrefs)[type];
    if (!slot) {
        engine::GameObject* bref = TreasureBosStuffBref.get();
        slot = bref ? GameObjectExtension::Clone(bref, bref->transform().parent()) : nullptr;
        if (auto* face = HudWidgets::ChildComponent<engine::Image>(slot.get(), "face")) face->SetSprite(sprite);
    }
    engine::GameObject* value = Under(slot.get(), "value");
    if (value) SetText(value->GetComponent<engine::Text>(), std::to_string(total));
    // 5. The flight starts where the loot fell.
    engine::RectTransform* from = TreasureBoxFrom.get();
    if (from) UIDrag::PlaceOnUiPlane(*from, fromWorldPos);
    // 6-7. Particles of the kind's icon fly to the slot's count.
    if (from && value) {
        auto* effect = dynamic_cast<ParticleFlyEffect*>(
            EffectFactory::BuildEffect(EffectType::StarFlyEffect, from->position(), StarFlyLife));
        ParticleFlyEffector* flyer = effect ? effect->Effector() : nullptr;
        if (flyer) {
            flyer->ShowSprite(sprite);
            const int particles = static_cast<int>(std::ceil(std::sqrt(static_cast<double>(total > 0 ? total : 0))));
            flyer->Set(*from, value->transform(), glm::vec3(0.f), glm::vec3(0.f), particles, 1.f, {}, 1.2f);
        }
    }
    // 8. The panel shows from the first loot.
    if (!ActiveSelf(TreasureBosStuffPanel)) SetActive(TreasureBosStuffPanel, true);
}

void UIBattleSetter::ReleaseTreasureBoxStuff() {
    TreasureBoxStuffs.reset();
    if (TreasureBoxStuffPrefs) {
        for (auto& [kind, slot] : *TreasureBoxStuffPrefs) GameObjectExtension::Destroy(slot.get());
        TreasureBoxStuffPrefs.reset();
    }
    if (ActiveSelf(TreasureBosStuffPanel)) SetActive(TreasureBosStuffPanel, false);
}

// ---- Tutorial hooks of the page ----

void UIBattleSetter::RunShellGuides() {
    if (!IsNormal()) return;
    IBattleModel* battle = Battle();
    const SaveObject& save = Model::SaveObject();
    const std::int32_t gate = battle ? battle->ToPlayGate() : 1;
    if (save.MaxMap == 1 && GuideKey::Get(GuideKey::FirstEnterGame) <= 0) {
        if (gate == 1 && GuideKey::Get(GuideKey::FirstDialogue) <= 0) {
            SetActive(FightButton, false);
        } else if (gate == 2 && GuideKey::Get(GuideKey::FirstFusionUnit) != 1) {
            SetActive(FightButton, false);
            if (CallTroopGO) GuideSystem::Watch(GuideCode::SummonBeginGuide, GuideWatchObject::Make(CallTroopGO.get()));
        } else if ((gate == 3 && GuideKey::Get(GuideKey::RemindSummonFusionUnit) <= 0) ||
                   (gate == 4 && GuideKey::Get(GuideKey::RemindSummonFusionUnit) <= 1)) {
            if (UIGuide* guide = WQUIPage::GetOrShow<UIGuide>(); guide && CallTroopGO) {
                const engine::Vector3 at = CallTroopGO->transform().position();
                guide->ShowText(CallTroopHint, engine::Vector2(at.x + 5.f, at.y + 5.f));
            }
            GuideKey::Set(GuideKey::RemindSummonFusionUnit, gate == 3 ? 1 : 2);
        }
        return;
    }
    if (save.MaxMap == 2 && save.MapID == 2) {
        if (gate == 1 && GuideKey::Get(GuideKey::FirstDeliverSkill) <= 0) {
            if (auto* icon = Under(HeroSkillButtonTF.get(), "skillIcon")) UIBaseTrigger::Get(icon)->SetEnabled(false);
            if (UIDragTrigger* drag = HeroUIDragger.get()) drag->SetEnabled(false);
        } else if (gate == 4 && GuideKey::Get(GuideKey::FirstMount) <= 0) {
            StartFirstMountGuide();
        }
    }
}

void UIBattleSetter::StartFirstMountGuide() {
    SetActive(FightButton, false);
    UIHud* hud = WQUIPage::GetPage<UIHud>();
    auto* view = hud ? dynamic_cast<engine::RectTransform*>(hud->GetComponentView()) : nullptr;
    if (!view) return;
    guideAction = [this] {
        guideHandle.Cancel();
        CloseGuidePage();
        SetActive(FightButton, true);
        GuideKey::Set(GuideKey::FirstMount, 1);
    };
    engine::Ref<engine::RectTransform> target = view;
    auto last = std::make_shared<engine::Vector2>(view->anchoredPosition());
    // The view settles after the bench has laid it out; the hand waits until it stands still.
    qo_Timer::In(
        FirstMountPollInterval,
        [this, target, last] {
            engine::RectTransform* rect = target.get();
            if (!rect) {
                guideHandle.Cancel();
                return;
            }
            if (rect->anchoredPosition() != *last) {
                *last = rect->anchoredPosition();
                return;
            }
            if (UIGuide* guide = WQUIPage::GetOrShow<UIGuide>()) {
                guide->ShowDragGuide(rect);
                const engine::Vector3 at = rect->position() + engine::Vector3(5.f, -3.f, 0.f);
                guide->ShowText(MountHint, engine::Vector2(at.x, at.y));
            }
            guideHandle.Cancel();
        },
        0, FirstMountPollInterval, &guideHandle);
}

} // namespace KV
