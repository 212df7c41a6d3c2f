/*
 * Runs the fight side of the battle HUD: skill buttons, clock, camp life row, speed, pause and
 * surrender buttons, and the chest-loot tally. Awake finds the widgets and hangs the clicks,
 * Active fits them to a battle, the phase methods show and hide them, and Hide ends the guide and
 * drops the loot. Clicks travel out to the battle manager and controller, while the hero's
 * cooldown comes back through a bound view that repaints both skill buttons. Unit buttons belong
 * to the page's deploy controls and are looked up there by unit id. Callbacks handed to the hero,
 * the SDK, timers and the guide hold the page weakly, since they can fire after it is gone.
 */
#include "ui/battle/hud/FightControls.h"

#include <cmath>
#include <memory>
#include <string>

#include <fmt/format.h>

#include "battle/combat/effects/AEffect.h"
#include "battle/combat/effects/EffectFactory.h"
#include "battle/combat/effects/EffectType.h"
#include "battle/combat/effects/ParticleFlyEffect.h"
#include "battle/combat/buffs/BuffType.h"
#include "battle/units/base/IHeroReadout.h"
#include "battle/units/base/IUnitReadout.h"
#include "contracts/BattleType.h"
#include "contracts/IBattleController.h"
#include "contracts/IBattleManager.h"
#include "contracts/IBattleModel.h"
#include "contracts/IFlowJumps.h"
#include "contracts/Services.h"
#include "core/define/Define.h"
#include "core/hub/SingletonHub.h"
#include "core/hub/Source.h"
#include "core/media/GameObjectExtension.h"
#include "core/media/SpriteDictionary.h"
#include "data/model/Model.h"
#include "data/store/RecordCentre.h"
#include "data/store/SaveObject.h"
#include "data/tables/combat/UnitSkillVO.h"
#include "data/tables/unit/UnitVO.h"
#include "data/tables/unit/UnitVODictionary.h"
#include "engine/core/Log.h"
#include "engine/resources/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "platform/CustomData.h"
#include "platform/SDK.h"
#include "tutorial/GuideKey.h"
#include "tutorial/UIGuide.h"
#include "ui/battle/drag/UIDrag.h"
#include "ui/battle/hud/HudBattle.h"
#include "ui/widgets/HudWidgets.h"
#include "ui/battle/hud/UIBattleSetter.h"
#include "uikit/effect/UIGradientExtension.h"
#include "uikit/popup/UIPopUp.h"
#include "uikit/trigger/UIBaseTrigger.h"
#include "uikit/trigger/UIDragTrigger.h"

namespace KV {

using namespace HudBattle;
using namespace HudWidgets;

namespace {

// A cooldown fraction at or below this counts as ready; one below -0.5 means the hero
// lost the skill.
constexpr float kSkillReady = 0.0001f;
// The gap between the two thresholds matters in SetSkillCdView: a fill of 0 or -0.2 is merely
// ready, while -1 takes the skill face off the hero's button.
constexpr float kSkillLost = -0.5f;
// Where the deliverer of the stage skill stands.
const glm::vec3 kStageSkillPoint{0.f, 0.1f, 0.f};
constexpr std::int32_t kStageSkillUsedTip = 941102;
constexpr std::int32_t kVideoReadyText = 900114;
constexpr std::int32_t kVideoMissingText = 900117;
constexpr std::int32_t kDeliverSkillGuideText = 949011;
constexpr const char* kDeliverSkillGuide = "DeliverSkill";
constexpr std::int32_t SurrenderQuestion = 941004;
constexpr std::int32_t CancelText = 900098;
constexpr std::int32_t ConfirmText = 900095;
constexpr std::int32_t NoDelivererTip = 941101;
// Fail cause of a run node given up on the battle HUD.
constexpr std::int32_t SurrenderCause = 4;

void ShowTip(std::int32_t textId) {
    if (UIPopUp* popup = WQUIPage::ShowPage<UIPopUp>()) popup->SetTips(textId);
}

void SetFill(const engine::GameObject* root, std::string_view path, float fill) {
    if (auto* image = ChildComponent<engine::Image>(root, path)) image->SetFillAmount(fill);
}

// The skill icon of a skill button and its click relay.
engine::Image* SkillIcon(const engine::GameObject* skillButton) {
    return ChildComponent<engine::Image>(skillButton, "skillIcon");
}
// Null when the icon is missing, so callers test the result before touching its click.
UIBaseTrigger* SkillIconTrigger(const engine::GameObject* skillButton) {
    engine::GameObject* icon = Under(skillButton, "skillIcon");
    return icon ? UIBaseTrigger::Get(icon) : nullptr;
}

// The stage skill button's third and fourth children: the mark of an armed video use
// and the mark of a battle without a deliverer.
engine::GameObject* StageSkillArmedMark(const engine::GameObject* stageSkill) { return ChildAt(stageSkill, 2); }
engine::GameObject* StageSkillNoDeliverer(const engine::GameObject* stageSkill) { return ChildAt(stageSkill, 3); }

// The fight controls of a page that is still there, held with the page for the call.
std::shared_ptr<FightControls> ControlsOf(const std::weak_ptr<WQUIPage>& self) {
    // The cast yields null both for a page that is gone and for one of another class, so callers
    // have a single test to make.
    auto page = std::dynamic_pointer_cast<UIBattleSetter>(self.lock());
    // This shared pointer points at the controls but shares the page's ownership count. As long as
    // a caller keeps it, the page and the controls inside it stay alive.
    return page ? std::shared_ptr<FightControls>(page, &page->Fight()) : nullptr;
}

// Each switch-on restarts the shine from its starting point and direction. Switching off leaves
// both values where they were.
void SetShine(UIGradientExtension* shine, bool on) {
    if (!shine) return;
    shine->isStartedShine = on;
    if (on) {
        shine->colorPoint = 0.001f;
        shine->sign = 1.f;
    }
}

} // namespace

FightControls::FightControls(UIBattleSetter& page) : page_(page) { hpGos.reserve(3); }

// The blink loops without end and does not kill itself, so it has to be stopped here or it would
// go on driving a label whose page is gone.
FightControls::~FightControls() {
    if (BattleTimeTextTween) BattleTimeTextTween->Kill();
    deliverSkillGuideHandle_.Cancel();
}

void FightControls::Awake() {
    // The hero and stage skill buttons.
    autoFreedSkill = Model::SaveObject().AutoFreeHeroSkill;
    if (engine::GameObject* hero = page_.Child("bottom/Skills/HeroSkill")) {
        HeroSkillButtonTF = hero;
        // Hidden until OnStartFight, which shows it when the troop names a hero.
        hero->SetActive(false);
        if (engine::GameObject* icon = Under(hero, "skillIcon")) uIShiny = icon->GetComponent<UIGradientExtension>();
        if (engine::GameObject* automatic = Under(hero, "automatic")) {
            heroSkillAutoBtn = automatic;
            // A saved value of 1 means automatic casting is on; any other value shows the
            // unselected mark.
            SetShown(Under(automatic, "selece/unselced"), autoFreedSkill != 1);
            SetShown(Under(automatic, "selece/selced"), autoFreedSkill == 1);
            UIBaseTrigger::Get(automatic)->onClick.Set([this](engine::GameObject* g) { AutoFreedSkillToggle(g); });
        }
    }
    if (engine::GameObject* stage = page_.Child("bottom/Skills/StageSkill")) {
        StageSkillButtonTF = stage;
        stage->SetActive(false);
    }
    StageSkillADButTf = page_.Child("bottom/Skills/StageSkill/AD");
    // The speed, surrender and pause buttons.
    AccelerateButton = page_.Child("bottom/AccelerateGame");
    DecelerateButton = page_.Child("bottom/DecelerateGame");
    CapitulateGameBtn = page_.Child("bottom/CapitulateGame");
    PauseButton = page_.Child("bottom/Pause");
    if (AccelerateButton)
        UIBaseTrigger::Get(AccelerateButton.get())->onClick.Set([this](engine::GameObject*) { AccelerateClick(); });
    if (DecelerateButton)
        UIBaseTrigger::Get(DecelerateButton.get())->onClick.Set([this](engine::GameObject*) { DecelerateClick(); });
    if (CapitulateGameBtn)
        UIBaseTrigger::Get(CapitulateGameBtn.get())->onClick.Set([this](engine::GameObject*) { CapitulateClick(); });
    if (PauseButton) UIBaseTrigger::Get(PauseButton.get())->onClick.Set([this](engine::GameObject*) { PauseClick(); });
    // The camp life row: one icon per point of the camp's life.
    hpGo = page_.Child("bottom/HealthBar");
    hpGoChild = page_.Child("bottom/HealthBar/hp/hp");
    // This icon is the template that AddLifeIcons clones. It is not in hpGos, so ShowHP does not
    // count it.
    SetShown(hpGoChild.get(), false);
    // No tag has been passed in yet, so the page's own battle type picks the record. Active
    // repeats the call with its tag, and only the icons still lacking are added.
    AddLifeIcons(RecordCentre::CheckRecord(RecordType::BattleCampHPMax, UIBattleSetter::BattleTypeTag()));
    // The clock.
    BattleTimeButton = page_.Child("bottom/TimeCount");
    if (engine::GameObject* clock = page_.Child("bottom/TimeCount/Text")) {
        BattleTimeText = clock->GetComponent<engine::Text>();
        // Read before any blink can run, so it is the label's own colour that SetTimeCount goes
        // back to.
        if (BattleTimeText) BattleTimeTextColor = BattleTimeText->color();
    }
    // The deliver-skill guide and the rewarded-video callbacks.
    RegisterSkillCallbacks();
    // The chest-loot tally.
    TreasureBosStuffPanel = page_.Child("top");
    // Template row of the tally: PushTreasureBoxStuff clones it once for each kind of loot.
    TreasureBosStuffBref = page_.Child("top/TreasureBoxStore/bref");
    SetShown(TreasureBosStuffBref.get(), false);
    SetShown(TreasureBosStuffPanel.get(), false);
    // The cast gives null when the object has no rect transform. The tally then still counts, but
    // no particles fly.
    if (engine::GameObject* from = page_.Child("top/TreasureBoxFrom"))
        TreasureBoxFrom = dynamic_cast<engine::RectTransform*>(&from->transform());
}

// Grows the row up to the given count and does not shrink it. With 3 icons, a call with 5 adds
// two, and a call with 2 adds none; hiding the surplus is left to ShowHP.
void FightControls::AddLifeIcons(std::int32_t upTo) {
    engine::GameObject* icon = hpGoChild.get();
    if (!icon) return;
    while (static_cast<std::int32_t>(hpGos.size()) < upTo) {
        engine::GameObject* clone = GameObjectExtension::Clone(icon, icon->transform().parent());
        // Leaving here is needed to end the loop: without a clone the list would not grow and the
        // condition would stay true.
        if (!clone) return;
        engine::Transform* inner = clone->transform().Find("hp");
        // The list keeps the clone's inner icon where there is one, so ShowHP switches that part
        // and leaves the rest of the clone alone.
        hpGos.emplace_back(inner ? &inner->gameObject() : clone);
    }
}

void FightControls::Active(bool challenge, std::int32_t tag) {
    // The auto toggle and the stage skill's offer.
    SetShown(heroSkillAutoBtn.get(), challenge);
    // The flag is only noted here; OnStartFight reads it to decide whether the stage skill button
    // appears.
    if (Define::Setting::StageSkillTurn && Model::SaveObject().MaxMap > 1) isShowStageSkill = true;
    // Life icons up to the camp's life now; the row itself stays hidden.
    AddLifeIcons(RecordCentre::CheckRecord(RecordType::BattleCampHPMax, tag));
    SetShown(hpGo.get(), false);
    // The clock waits for the fight.
    SetShown(BattleTimeButton.get(), false);
    // Has to follow AddLifeIcons, because ShowHP switches existing icons and creates none.
    ShowHP(RecordCentre::CheckRecord(RecordType::BattleCampHP, tag));
    // The speed the speed-up button switches to.
    if (auto* speed = ChildComponent<engine::Text>(AccelerateButton.get(), "shisu")) {
        // The label names the speed a press leads to: ×1 while the game is already accelerated, ×2
        // otherwise or when there is no manager.
        IBattleManager* manager = Manager();
        speed->SetText(fmt::format("×{}", manager && manager->isGameAccelerate() ? 1 : 2));
    }
    // Surrender is not offered.
    ShowCapitulateGameBtn(false);
    // The two faces exclude each other, matching PauseClick, which acts differently in a challenge
    // battle.
    SetShown(Under(PauseButton.get(), "challengePause"), challenge);
    SetShown(Under(PauseButton.get(), "normalPause"), !challenge);
}

// The guide is ended here because its mask would otherwise outlast the page. Dropping the loot
// makes the next showing count from zero.
void FightControls::Hide() {
    EndDeliverSkillGuide();
    ReleaseTreasureBoxStuff();
}

// ---- Phases ----

void FightControls::OnDeploy() {
    SetShown(HeroSkillButtonTF.get(), false);
    SetShown(StageSkillButtonTF.get(), false);
}

// Hides the two widgets that DisableTroopFunc shows again.
void FightControls::EnableCallTroopFunc() {
    SetShown(PauseButton.get(), false);
    SetShown(BattleTimeButton.get(), false);
}

void FightControls::OnStartFight(std::int32_t heroId) {
    IBattleManager* manager = Manager();
    // Light on the buttons of deliverers with a lasting buff.
    CreatDeliverBuffEFXs();
    // The hero's button shows its skill.
    engine::GameObject* heroButton = nullptr;
    if (manager && page_.Deploy().ButtonMap.TryGetValueByKey(heroId, heroButton)) {
        const IHeroReadout* hero = IHeroReadout::Of(manager->GetActiveUnitByUnitID(heroId));
        // A hero without a skill keeps its unit face and its ordinary troop click.
        if (hero && !hero->ReadSkillList().empty()) SetHeroSkillButton(heroButton, true);
    }
    // The hero skill when the troop names a hero; the stage skill; the clock.
    SetShown(HeroSkillButtonTF.get(), heroId != -1);
    if (isShowStageSkill) ShowStageSkillAtFight();
    SetShown(BattleTimeButton.get(), true);
}

void FightControls::ShowStageSkillAtFight() {
    engine::GameObject* stage = StageSkillButtonTF.get();
    if (!stage) return;
    stage->SetActive(true);
    // A known deliverer means ArmStageSkill has already set the icon, the marks and the click,
    // which must not be overwritten. The rest handles a battle without one: grey icon, the
    // no-deliverer mark, and a click that only explains.
    if (StageSkillDeliverID != -1) return;
    SetShown(StageSkillArmedMark(stage), false);
    SetShown(StageSkillNoDeliverer(stage), true);
    if (engine::GameObject* icon = Under(stage, "skillIcon")) {
        if (auto* image = icon->GetComponent<engine::Image>()) image->SetMaterial(Source::Public::UIGrayMaterial());
        UIBaseTrigger::Get(icon)->onClick.Set([](engine::GameObject*) { ShowTip(NoDelivererTip); });
    }
}

void FightControls::DisableTroopFunc() {
    SetShown(PauseButton.get(), true);
    SetShown(BattleTimeButton.get(), true);
}

// ---- Clock, camp life, speed, surrender ----

void FightControls::SetTimeCount(std::int32_t sec) {
    engine::Text* label = BattleTimeText.get();
    if (!label) return;
    // A clock past its end reads 00:00.
    const std::int32_t shown = sec < 0 ? 0 : sec;
    // Minutes and seconds are padded to two digits: 75 gives 01:15. Minutes do not roll over into
    // hours, so 6000 gives 100:00.
    label->SetText(fmt::format("{:02}:{:02}", shown / 60, shown % 60));
    if (sec < ClockBlinkBelow) {
        // A held tween means the label is already blinking. Without this test each further second
        // would start another sequence on the same label.
        if (BattleTimeTextTween) return;
        auto blink = engine::Tweens::Sequence();
        // Neither a finished pass nor a loop count ends this sequence, so it must be killed by
        // hand, either when the time rises again or in the destructor.
        blink->SetAutoKill(false);
        blink->SetLoops(-1);
        // One pass turns the label red between 0.25 and 0.35 and back to its own colour between
        // 0.5 and 0.6.
        blink->Insert(0.25f, engine::Tweens::Color(*label, engine::Vector4(1.f, 0.f, 0.f, 1.f), 0.1f)
                                 ->SetEase(engine::Ease::Linear)
                                 .shared_from_this());
        blink->Insert(0.5f, engine::Tweens::Color(*label, BattleTimeTextColor, 0.1f)
                                ->SetEase(engine::Ease::Linear)
                                .shared_from_this());
        blink->Play();
        BattleTimeTextTween = blink;
    } else if (BattleTimeTextTween) {
        // Reached when the clock goes back over the limit, as with a new count. The blink may stop
        // halfway between colours, so the colour is put back explicitly, and clearing the pointer
        // lets a later low time start a new blink.
        label->SetColor(BattleTimeTextColor);
        BattleTimeTextTween->Kill();
        BattleTimeTextTween = nullptr;
        engine::Tweens::Fade(*label, 1.f, 0.f);
    }
}

// Lights the first hp icons: 2 of 3 shows indexes 0 and 1. Zero or less hides the whole row, and a
// value above the icon count shows all of them.
void FightControls::ShowHP(std::int32_t hp) {
    for (std::size_t i = 0; i < hpGos.size(); ++i) SetShown(hpGos[i].get(), static_cast<std::int32_t>(i) < hp);
}

// Changes the buttons only. The game's speed is changed by the two click handlers, so a caller
// must make sure the manager already runs at the matching speed.
void FightControls::ShowAccelerateButton() {
    SetShown(AccelerateButton.get(), true);
    SetShown(DecelerateButton.get(), false);
}

void FightControls::CloseAccelerateButton() {
    SetShown(AccelerateButton.get(), false);
    SetShown(DecelerateButton.get(), false);
}

void FightControls::ShowCapitulateGameBtn(bool isShow) { SetShown(CapitulateGameBtn.get(), isShow); }

void FightControls::PauseClick() {
    // In a challenge battle the button leaves for the lobby at once; the fight is not paused and
    // no page opens.
    if (IsBattleOf(BattleType::ChallengeBattle)) {
        Services::Get<IFlowJumps>().JumpTo(GameState::LobbyFlow);
        return;
    }
    // Without the pause page nothing could resume the fight: it runs on.
    if (!UIBattleSetter::HasPage(UIBattleSetter::PausePage)) return;
    if (IBattleManager* manager = Manager()) manager->PauseFight();
    WQUIPage::ShowPageByName(UIBattleSetter::PausePage);
}

void FightControls::AccelerateClick() {
    // DecelerateClick makes this same call without an argument, so the direction depends on the
    // manager's current state and not on the button pressed. The buttons therefore have to stay in
    // step with the manager.
    if (IBattleManager* manager = Manager()) manager->ChangeGameAccelerate();
    SetShown(AccelerateButton.get(), false);
    SetShown(DecelerateButton.get(), true);
}

void FightControls::DecelerateClick() {
    if (IBattleManager* manager = Manager()) manager->ChangeGameAccelerate();
    SetShown(AccelerateButton.get(), true);
    SetShown(DecelerateButton.get(), false);
}

void FightControls::CapitulateClick() {
    UIPopUp* popup = WQUIPage::ShowPage<UIPopUp>();
    // The answers below capture nothing and look up the battle when pressed, so they do not depend
    // on this page still being there.
    if (!popup) return;
    popup->SetDoubleOptionBox_B(
        Language(SurrenderQuestion), nullptr, "", Language(CancelText), Language(ConfirmText),
        [] { WQUIPage::ClosePage<UIPopUp>(); },
        [] {
            // The cause is recorded on the run node before End closes the battle as lost.
            if (IBattleModel* battle = Battle()) battle->SetCurNodeFinish(SurrenderCause);
            if (IBattleManager* manager = Manager()) manager->End(false);
            WQUIPage::ClosePage<UIPopUp>();
        });
}

// ---- Chest-loot tally ----

void FightControls::PushTreasureBoxStuff(std::int32_t type, std::int32_t count, const engine::Vector3& fromWorldPos) {
    // 1. The tally.
    if (!TreasureBoxStuffs) TreasureBoxStuffs.emplace();
    // A kind seen for the first time starts at 0, so pushes of 3 and then 2 leave 5. The reference
    // is used below for both the label and the particle count.
    std::int32_t& total = (*TreasureBoxStuffs)[type];
    total += count;
    // 2-4. The kind's slot.
    if (!TreasureBoxStuffPrefs) TreasureBoxStuffPrefs.emplace();
    // Two kinds have an icon. Any other kind is still counted, but its slot and particles get a
    // null sprite.
    const char* spriteName = type == LootKindUnit ? "reward_icon_unit" : type == LootKindStar ? "icon_BattleStar" : "";
    std::shared_ptr<engine::Sprite> sprite = *spriteName ? SpriteDictionary::GetUISprite(spriteName) : nullptr;
    engine::Ref<engine::GameObject>& slot = (*TreasureBoxStuffPrefs)[type];
    // The slot is cloned, and its icon set, on the kind's first loot; later pushes only rewrite
    // the number.
    if (!slot) {
        engine::GameObject* bref = TreasureBosStuffBref.get();
        slot = bref ? GameObjectExtension::Clone(bref, bref->transform().parent()) : nullptr;
        if (auto* face = ChildComponent<engine::Image>(slot.get(), "face")) face->SetSprite(sprite);
    }
    engine::GameObject* value = Under(slot.get(), "value");
    if (value) SetText(slot.get(), "value", std::to_string(total));
    // 5. The flight starts where the loot fell.
    engine::RectTransform* from = TreasureBoxFrom.get();
    // The start rect is moved before the effect is built, because the effect takes its position
    // from it.
    if (from) UIDrag::PlaceOnUiPlane(*from, fromWorldPos);
    // 6-7. Particles of the kind's icon fly to the slot's count.
    if (from && value) {
        // The cast gives null for a missing effect or one of another class. In that case the
        // flight is skipped and the tally stands.
        auto* effect = dynamic_cast<ParticleFlyEffect*>(
            EffectFactory::BuildEffect(EffectType::StarFlyEffect, from->position(), StarFlyLife));
        ParticleFlyEffector* flyer = effect ? effect->Effector() : nullptr;
        if (flyer) {
            flyer->ShowSprite(sprite);
            // The number of particles grows with the square root of the running total, not of this
            // push: 1 gives 1, 10 gives 4, 100 gives 10. A negative total is taken as 0, since its
            // root would not be a number.
            const int particles = static_cast<int>(std::ceil(std::sqrt(static_cast<double>(total > 0 ? total : 0))));
            flyer->Set(*from, value->transform(), glm::vec3(0.f), glm::vec3(0.f), particles, 1.f, {}, 1.2f);
        }
    }
    // 8. The panel shows from the first loot.
    SetShown(TreasureBosStuffPanel.get(), true);
}

void FightControls::ReleaseTreasureBoxStuff() {
    TreasureBoxStuffs.reset();
    if (TreasureBoxStuffPrefs) {
        // These are the clones; the template stays, so the next push can build its slots again.
        for (auto& [kind, slot] : *TreasureBoxStuffPrefs) GameObjectExtension::Destroy(slot.get());
        TreasureBoxStuffPrefs.reset();
    }
    SetShown(TreasureBosStuffPanel.get(), false);
}

// ---- Hero and stage skills ----

void FightControls::PlacementsUsed(std::int32_t unitId, engine::GameObject* button, bool isHero) {
    IBattleManager* manager = Manager();
    if (isHero && manager) {
        // The skill face waits for the fight: before the start only the cooldown view is bound,
        // and OnStartFight switches the button later.
        IHeroReadout* hero = IHeroReadout::Of(manager->GetActiveUnitByUnitID(unitId));
        if (hero && !hero->ReadSkillList().empty()) {
            if (manager->IsStartFight()) SetHeroSkillButton(button, true);
            // The hero outlives a page torn down with the UI (a fresh start, tests):
            // the view is told through a weak hold on the page.
            std::weak_ptr<WQUIPage> self = page_.weak_from_this();
            // From here the hero reports its cooldown to SetSkillCdView, which finds the button
            // again by unit id on each report instead of keeping a pointer to it.
            hero->BindCoolDownView(
                [self](std::int32_t uid, float cdTime, float cdFill) {
                    if (auto controls = ControlsOf(self)) controls->SetSkillCdView(uid, cdTime, cdFill);
                },
                0);
        }
    }
    if (Singleton<UnitVODictionary>::Dock().GetUnitVOByID(unitId).isDeliverUnitVO()) {
        DestroyDeliverBuffEFX(unitId);
        // The deliverer behind the stage skill has been used up, so the stage skill goes grey and
        // loses its click too.
        if (unitId == StageSkillDeliverID) {
            SetGrey(SkillIcon(StageSkillButtonTF.get()), true);
            if (UIBaseTrigger* click = SkillIconTrigger(StageSkillButtonTF.get())) click->onClick.Clear();
        }
    }
}

void FightControls::PrepareHeroSkillFace(engine::GameObject* button, AUnit* preview) {
    const IHeroReadout* hero = IHeroReadout::Of(IUnitReadout::Of(preview));
    // A unit that is no hero, or a hero without skills, leaves both buttons as they were.
    if (!hero || hero->ReadSkillList().empty()) return;
    // Only the first skill in the list is shown.
    const UnitSkillVO* skill = hero->ReadSkill(hero->ReadSkillList().front());
    if (!skill) return;
    // The sprite name is built from the table's icon number: 12 gives UnitSkill_12. The same
    // sprite goes on the unit button and on the separate skill button.
    const std::string sprite = "UnitSkill_" + std::to_string(skill->Icon);
    SetSprite(ChildComponent<engine::Image>(button, "hero/skill/skillIcon"), sprite);
    SetSprite(SkillIcon(HeroSkillButtonTF.get()), sprite);
    // The face is prepared but kept hidden until SetHeroSkillButton turns it on.
    SetShown(Under(button, "hero/skill"), false);
    if (UIBaseTrigger* click = SkillIconTrigger(HeroSkillButtonTF.get()))
        click->onClick.Set(UIBaseTrigger::VoidDelegate::Listener(this, &FightControls::HeroSkillDeliver));
}

// Switches a hero's unit button between its two roles. With the flag set it shows the skill and a
// press casts it; without it the unit face returns and a press is a troop click again.
void FightControls::SetHeroSkillButton(engine::GameObject* go, bool flag) {
    if (!go) return;
    SetShown(Under(go, "hero/skill"), flag);
    SetShown(Under(go, "unit"), !flag);
    SetShown(HeroSkillButtonTF.get(), flag);
    SetShown(ChildAt(HeroSkillButtonTF.get(), 1), !flag);
    // The guide's mask lets presses through on the skill icon alone, so it must not stay up once
    // that icon goes.
    if (!flag) EndDeliverSkillGuide();
    // The handler is replaced together with the face; otherwise a press on the skill face would
    // still act as a troop click.
    if (auto* click = go->GetComponent<UIDragTrigger>()) {
        if (flag)
            click->onClick.Set(UIDragTrigger::VoidDelegate::Listener(this, &FightControls::HeroSkillDeliver));
        else
            click->onClick.Set(UIDragTrigger::VoidDelegate::Listener(&page_.Deploy(), &DeployControls::TroopOnClick));
    }
}

void FightControls::SetSkillCdView(std::int32_t uid, float cdTime, float cdFill) {
    engine::GameObject* button = nullptr;
    // A report for a unit whose button no longer exists is dropped.
    if (!page_.Deploy().ButtonMap.TryGetValueByKey(uid, button) || !button) return;
    engine::GameObject* skillButton = HeroSkillButtonTF.get();
    // Rounded up, so 2.1 seconds reads 3 and the label reaches 0 only when the time is really
    // over.
    const std::string seconds = std::to_string(static_cast<std::int32_t>(std::ceil(cdTime)));
    SetFill(button, "hero/skill/make", cdFill);
    SetText(button, "hero/skill/make/countDownTime", seconds);
    SetFill(skillButton, "make", cdFill);
    SetText(skillButton, "make/countDownTime", seconds);
    engine::GameObject* cover = Under(button, "hero/skill/make");
    // The cover's visibility serves as the memory of the last state. The shine and the covers
    // change once at each crossing, not on each report, which would keep restarting the shine.
    if (cdFill <= kSkillReady && Shown(cover)) {
        SetShine(uIShiny.get(), true);
        SetShown(cover, false);
        SetShown(Under(skillButton, "make"), false);
    } else if (cdFill > kSkillReady && cover && !Shown(cover)) {
        SetShine(uIShiny.get(), false);
        SetShown(cover, true);
        SetShown(Under(skillButton, "make"), true);
    }
    // Such a value also passes the ready test above. Coming last, this call has the final say and
    // gives the button back its unit face.
    if (cdFill < kSkillLost) SetHeroSkillButton(button, false);
}

// The argument is not used, which lets AutoFreedSkill pass null for a cast without a press.
void FightControls::HeroSkillDeliver(engine::GameObject*) {
    if (IBattleController* controller = Controller()) controller->HeroSkillDeliver();
    // Flag and timer are cleared with the cast. A timer left running could later close a guide
    // that another tutorial step has opened.
    deliverSkillGuideShown_ = false;
    deliverSkillGuideHandle_.Cancel();
    CloseGuideWhenShown();
}

void FightControls::AutoFreedSkill() {
    if (autoFreedSkill == 1 && IsBattleOf(BattleType::ChallengeBattle)) HeroSkillDeliver(nullptr);
}

void FightControls::AutoFreedSkillToggle(engine::GameObject* go) {
    if (!IsBattleOf(BattleType::ChallengeBattle)) return;
    // The value is normalised while switching: 1 becomes 0, and anything else becomes 1. It then
    // goes to the save so that the next Awake reads it.
    autoFreedSkill = autoFreedSkill == 1 ? 0 : 1;
    SetShown(Under(go, "selece/unselced"), autoFreedSkill != 1);
    SetShown(Under(go, "selece/selced"), autoFreedSkill == 1);
    Model::SaveObject().AutoFreeHeroSkill = autoFreedSkill;
}

void FightControls::ArmStageSkill(engine::GameObject* button, const UnitVO& vo) {
    engine::GameObject* stageSkill = StageSkillButtonTF.get();
    engine::Image* icon = SkillIcon(stageSkill);
    engine::Image* face = ChildComponent<engine::Image>(button, "unit/Face");
    if (icon) icon->SetSprite(face ? face->sprite() : nullptr);
    // From now on the stage skill belongs to this unit: the casts send its id, and PlacementsUsed
    // compares against it. Arming another unit replaces it.
    StageSkillDeliverID = vo.ID;
    const SaveObject& save = Model::SaveObject();
    const std::int32_t used = save.StateSkillDeliverCount;
    const std::int32_t free = Define::Setting::DefaultStageSkillDeliverPermission;
    UIBaseTrigger* click = SkillIconTrigger(stageSkill);
    using Listener = UIBaseTrigger::VoidDelegate::Listener;
    // Three tiers by uses so far. With 1 free use and 2 added ones, 0 used casts for free, 1 or 2
    // used asks for a video first, and 3 used greys the icon and only shows a tip.
    if (used < free) {
        SetGrey(icon, false);
        if (click) click->onClick.Set(Listener(this, &FightControls::StageSkillDeliver));
        SetShown(StageSkillArmedMark(stageSkill), false);
    } else if (used < free + save.StateSkillDeliverPermissionAdd) {
        SetGrey(icon, false);
        if (click) click->onClick.Set(Listener(this, &FightControls::ADStageSkillDeliver));
        SetShown(StageSkillArmedMark(stageSkill), true);
    } else {
        SetGrey(icon, true);
        if (click) click->onClick.Set(Listener(this, &FightControls::ADStageSkillDeliverForbidden));
        SetShown(StageSkillArmedMark(stageSkill), false);
    }
    // With a deliverer set, the mark that ShowStageSkillAtFight puts up for a battle without one
    // no longer applies.
    SetShown(StageSkillNoDeliverer(stageSkill), false);
}

void FightControls::StageSkillDeliver(engine::GameObject*) {
    SaveObject& save = Model::SaveObject();
    // The count is tested again because it may have risen since the button was armed.
    if (save.StateSkillDeliverCount >= Define::Setting::DefaultStageSkillDeliverPermission) return;
    ++save.StateSkillDeliverCount;
    if (IBattleController* controller = Controller()) controller->StartDeliverSkill(StageSkillDeliverID, kStageSkillPoint);
    CloseGuideWhenShown();
    engine::GameObject* stageSkill = StageSkillButtonTF.get();
    // One cast for each arming: the click stays empty until ArmStageSkill sets it again.
    if (UIBaseTrigger* click = SkillIconTrigger(stageSkill)) click->onClick.Clear();
    SetGrey(SkillIcon(stageSkill), true);
}

void FightControls::ADStageSkillDeliver(engine::GameObject*) {
    const SaveObject& save = Model::SaveObject();
    if (save.StateSkillDeliverCount >=
        Define::Setting::DefaultStageSkillDeliverPermission + save.StateSkillDeliverPermissionAdd)
        return;
    // The fight stands still during the video. The reward, the failure and the close callback can
    // each set it going again.
    if (IBattleManager* manager = Manager()) manager->PauseFight();
    SDK& sdk = Singleton<SDK>::Dock();
    sdk.Custom(CustomData::AdClick::MainKey, CustomData::AdClick::ClickCount, CustomData::AdClick::LevelSkill);
    std::weak_ptr<WQUIPage> self = page_.weak_from_this();
    sdk.ShowAD(
        [self](const std::string&, const std::string&, float) {
            auto page = ControlsOf(self);
            // With the page gone, no use is counted and no skill is cast.
            if (!page) return;
            if (IBattleManager* manager = Manager()) manager->ContinueFight();
            // Counted only once the video has paid out, so a failed one costs the player no use.
            ++Model::SaveObject().StateSkillDeliverCount;
            if (IBattleController* controller = Controller())
                controller->StartDeliverSkill(page->StageSkillDeliverID, kStageSkillPoint);
            CloseGuideWhenShown();
            engine::GameObject* stageSkill = page->StageSkillButtonTF.get();
            SetShown(StageSkillArmedMark(stageSkill), false);
            SetGrey(SkillIcon(stageSkill), true);
            // Further presses show the used-up tip, even if added uses remain, until the button is
            // armed again.
            if (UIBaseTrigger* click = SkillIconTrigger(stageSkill))
                click->onClick.Set(
                    UIBaseTrigger::VoidDelegate::Listener(page.get(), &FightControls::ADStageSkillDeliverForbidden));
            Singleton<SDK>::Dock().Custom(CustomData::AdClick::MainKey, CustomData::AdClick::SuccessLookAd,
                                          CustomData::AdClick::LevelSkill);
        },
        [](const std::string&, const std::string&) {
            // The fight goes on at the speed it had before the video: the manager
            // restores the time scale it remembered when it paused.
            if (IBattleManager* manager = Manager()) manager->ContinueFight();
        });
    // Kept on the page and not captured by the close event, so a new offer replaces the handler of
    // the previous one.
    closeAd = [] {
        // A close that comes after the offer was settled finds the fight running.
        if (IBattleManager* manager = Manager(); manager && manager->IsFightPause()) manager->ContinueFight();
        Singleton<SDK>::Dock().IsHaveAd();
        engine::log::Debug("Stage skill: advert closed");
    };
    sdk.SetCloseADEvent([self](const std::string&) {
        auto page = ControlsOf(self);
        if (!page || !page->closeAd) return;
        // Taken out and cleared before it runs, so a second close event finds nothing to call. The
        // explicit null is needed because a moved-from function has no guaranteed state.
        auto once = std::move(page->closeAd);
        page->closeAd = nullptr;
        once();
    });
}

void FightControls::ADStageSkillDeliverForbidden(engine::GameObject*) { ShowTip(kStageSkillUsedTip); }

void FightControls::SetAdBtnState(bool isActive) {
    engine::GameObject* stageSkill = StageSkillButtonTF.get();
    engine::GameObject* tag = StageSkillADButTf.get();
    // News of a video that arrives while either widget is hidden is dropped, not stored for later.
    if (!Shown(stageSkill) || !Shown(tag)) return;
    SetGrey(tag->GetComponent<engine::Image>(), !isActive);
    // The icon's click is what starts the video, so it is switched off while there is none to
    // play.
    if (UIBaseTrigger* click = SkillIconTrigger(stageSkill)) click->SetEnabled(isActive);
    SetText(tag, "Text", Language(isActive ? kVideoReadyText : kVideoMissingText));
}

void FightControls::CreatDeliverBuffEFXs() {
    IBattleManager* manager = Manager();
    if (!manager) return;
    manager->delivers().ForEach([this, manager](const std::int32_t& unitId, const std::uint64_t& uniqueId) {
        const IUnitReadout* unit = IUnitReadout::Of(manager->GetActiveUnitByUniqueID(uniqueId));
        engine::GameObject* button = nullptr;
        // A light needs a fielded unit, the unlimited trigger and a button to sit on. A deliverer
        // lacking one of these is passed over.
        if (!unit || !unit->ReadHasTrigger(TriggerType::Unlimited) || !page_.Deploy().ButtonMap.TryGetValueByKey(unitId, button) ||
            !button)
            return;
        if (!DeliverBuffEFXs) DeliverBuffEFXs.emplace();
        // One light per unit id: a repeated call would otherwise lose the pointer to the first
        // effect, and nothing could recycle it.
        if (DeliverBuffEFXs->contains(unitId)) return;
        if (AEffect* effect =
                EffectFactory::BuildEffect(EffectType::FX_UI_Chest_Light, button->transform().position(), 0.f))
            (*DeliverBuffEFXs)[unitId] = effect;
    });
}

void FightControls::DestroyDeliverBuffEFX(std::int32_t unid) {
    if (!DeliverBuffEFXs) return;
    auto it = DeliverBuffEFXs->find(unid);
    if (it == DeliverBuffEFXs->end()) return;
    EffectFactory::Recycle(it->second);
    // The entry goes together with the effect, so DestroyAllDeliverBuffEFX cannot recycle the same
    // one twice.
    DeliverBuffEFXs->erase(it);
}

void FightControls::DestroyAllDeliverBuffEFX() {
    if (!DeliverBuffEFXs) return;
    for (auto& [id, effect] : *DeliverBuffEFXs) EffectFactory::Recycle(effect);
    DeliverBuffEFXs.reset();
}

void FightControls::RegisterSkillCallbacks() {
    // Makes a repeated Awake harmless to the guide and the SDK: their callbacks are handed over
    // once per page.
    if (skillCallbacksRegistered_) return;
    skillCallbacksRegistered_ = true;
    DeliverSkillGuide();
    std::weak_ptr<WQUIPage> self = page_.weak_from_this();
    // One handler serves two sources: the direct query for a video, and the later event that one
    // has loaded.
    auto setAdState = [self](bool available) {
        if (auto page = ControlsOf(self)) page->SetAdBtnState(available);
    };
    SDK& sdk = Singleton<SDK>::Dock();
    sdk.HaveAD(setAdState);
    sdk.SetLoadADEvent([setAdState](const std::string&) { setAdState(true); }, nullptr);
}

void FightControls::DeliverSkillGuide() {
    if (!IsBattleOf(BattleType::NormalBattle)) return;
    ArmDeliverSkillGuide();
}

void FightControls::ArmDeliverSkillGuide() {
    // Once the step has been shown, the stored key keeps it from being armed again.
    if (GuideKey::Get(GuideKey::FirstDeliverSkill) == 1) return;
    UIGuide* guide = WQUIPage::GetOrShow<UIGuide>();
    if (!guide) return;
    std::weak_ptr<WQUIPage> self = page_.weak_from_this();
    // Opening is tried when the guide runs this action, not now, as the conditions depend on the
    // battle at that moment.
    guide->AddGuideAction(kDeliverSkillGuide, [self] {
        auto page = ControlsOf(self);
        if (!page) return;
        // A hero's first attack elsewhere (another world's battle, a hero without its
        // skill) leaves the guide due for the next hero.
        if (!page->OpenDeliverSkillGuide()) page->ArmDeliverSkillGuide();
    });
}

bool FightControls::OpenDeliverSkillGuide() {
    // The battle is tested here because the next line reads its gate without a further check.
    if (IsBattleOf(BattleType::ChallengeBattle) || !Battle()) return false;
    if (Model::SaveObject().MapID != 2 || Battle()->ToPlayGate() != 1) return false;
    // The guide's mask lets presses through on the skill icon alone: it opens only when
    // the icon shows and the hero on the field holds its skill, or the player would be
    // left with no button to press.
    engine::GameObject* skillButton = HeroSkillButtonTF.get();
    UIBaseTrigger* click = SkillIconTrigger(skillButton);
    if (!skillButton || !skillButton->activeInHierarchy() || !click || !SkillIcon(skillButton)) return false;
    IBattleManager* manager = Manager();
    const IHeroReadout* hero =
        manager ? IHeroReadout::Of(manager->GetActiveUnitByUniqueID(manager->HeroInstanceID())) : nullptr;
    if (!hero || hero->ReadSkillList().empty()) return false;
    if (UIDragTrigger* drag = page_.Deploy().HeroUIDragger.get()) drag->SetEnabled(true);
    // The mask admits this press alone, so a trigger left disabled would give the player nothing
    // that responds.
    click->SetEnabled(true);
    engine::log::Debug("Hero skill: the cast guide shows");
    if (UIGuide* overlay = WQUIPage::GetOrShow<UIGuide>()) {
        if (engine::Image* icon = SkillIcon(skillButton)) overlay->ShowClickGuide(icon, UIGuide::guideMarkModel::Rect);
        if (engine::GameObject* fight = page_.Deploy().FightButton.get()) {
            // The text stands 4 units above the fight button; depth is dropped for the overlay.
            const engine::Vector3 at = fight->transform().position() + engine::Vector3(0.f, 4.f, 0.f);
            overlay->ShowText(kDeliverSkillGuideText, engine::Vector2(at.x, at.y));
        }
        // The mask holds every other button (pause, speed, units) while it shows: a
        // player who does not tap the skill gets them back after the step's time.
        deliverSkillGuideShown_ = true;
        std::weak_ptr<WQUIPage> self = page_.weak_from_this();
        // The handle lets a cast, a lost skill, Hide or the destructor cancel this time limit
        // early.
        qo_Timer::In(
            DeliverSkillGuideTime,
            [self] {
                if (auto owner = ControlsOf(self)) owner->EndDeliverSkillGuide();
            },
            &deliverSkillGuideHandle_);
    }
    GuideKey::Set(GuideKey::FirstDeliverSkill, 1);
    return true;
}

void FightControls::EndDeliverSkillGuide() {
    deliverSkillGuideHandle_.Cancel();
    // The flag tells whether the open guide is this one. Without it, Hide or a lost skill would
    // close a guide belonging to another step.
    if (!deliverSkillGuideShown_) return;
    deliverSkillGuideShown_ = false;
    CloseGuideWhenShown();
}

} // namespace KV
