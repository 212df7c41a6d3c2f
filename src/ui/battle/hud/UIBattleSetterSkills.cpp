/*
 * Connects the two skill buttons to the battle controller and shows what the units on the field
 * can do. The hero's button changes between placing and casting, cooldown updates drive its cover
 * and shine, and a lost skill changes it back. The stage skill gets one of three click handlers,
 * chosen from the use counts in the save, and its video path pauses the fight until the advert
 * reports back. SDK, guide and timer callbacks that need the page hold it weakly and do nothing to
 * it once it is gone.
 */
#include <cmath>
#include <memory>
#include <string>

#include "battle/combat/effects/AEffect.h"
#include "battle/combat/effects/EffectFactory.h"
#include "battle/combat/effects/EffectType.h"
#include "battle/combat/buffs/BuffType.h"
#include "battle/units/base/IHeroReadout.h"
#include "battle/units/base/IUnitReadout.h"
#include "contracts/BattleType.h"
#include "contracts/IBattleController.h"
#include "contracts/IBattleManager.h"
#include "contracts/IBattleModel.h"
#include "core/define/Define.h"
#include "data/model/Model.h"
#include "data/store/SaveObject.h"
#include "data/tables/combat/UnitSkillVO.h"
#include "data/tables/unit/UnitVO.h"
#include "engine/core/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "platform/CustomData.h"
#include "platform/SDK.h"
#include "tutorial/GuideKey.h"
#include "tutorial/UIGuide.h"
#include "ui/battle/hud/HudBattle.h"
#include "ui/battle/hud/HudWidgets.h"
#include "ui/battle/hud/UIBattleSetter.h"
#include "ui/framework/effect/UIGradientExtension.h"
#include "ui/framework/popup/UIPopUp.h"
#include "ui/framework/trigger/UIBaseTrigger.h"
#include "ui/framework/trigger/UIDragTrigger.h"

namespace KV {

// The hero skill, the stage skill and the deliver-buff effects on the unit buttons.

using namespace HudBattle;
using namespace HudWidgets;

namespace {

// A cooldown fraction at or below this counts as ready; one below -0.5 means the hero
// lost the skill.
constexpr float kSkillReady = 0.0001f;
constexpr float kSkillLost = -0.5f;
// Where the deliverer of the stage skill stands.
const glm::vec3 kStageSkillPoint{0.f, 0.1f, 0.f};
constexpr std::int32_t kStageSkillUsedTip = 941102;
constexpr std::int32_t kVideoReadyText = 900114;
constexpr std::int32_t kVideoMissingText = 900117;
constexpr std::int32_t kDeliverSkillGuideText = 949011;
constexpr const char* kDeliverSkillGuide = "DeliverSkill";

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
UIBaseTrigger* SkillIconTrigger(const engine::GameObject* skillButton) {
    engine::GameObject* icon = Under(skillButton, "skillIcon");
    return icon ? UIBaseTrigger::Get(icon) : nullptr;
}

// The stage skill button's third and fourth children: the mark of an armed video use
// and the mark of a battle without a deliverer.
engine::GameObject* StageSkillArmedMark(const engine::GameObject* stageSkill) { return ChildAt(stageSkill, 2); }
engine::GameObject* StageSkillNoDeliverer(const engine::GameObject* stageSkill) { return ChildAt(stageSkill, 3); }

void SetShine(UIGradientExtension* shine, bool on) {
    if (!shine) return;
    shine->isStartedShine = on;
    // Switching on restarts the shine from its first point, moving forward; switching off leaves
    // both values where they are.
    if (on) {
        shine->colorPoint = 0.001f;
        shine->sign = 1.f;
    }
}

} // namespace

// Uses the first skill in the hero's list. A preview that is no hero, or has no skill record,
// leaves the icons and the click handler untouched. Example: an Icon of 12 puts the sprite
// UnitSkill_12 on both the unit button and the separate skill button.
void UIBattleSetter::PrepareHeroSkillFace(engine::GameObject* button, AUnit* preview) {
    const IHeroReadout* hero = IHeroReadout::Of(IUnitReadout::Of(preview));
    if (!hero || hero->ReadSkillList().empty()) return;
    const UnitSkillVO* skill = hero->ReadSkill(hero->ReadSkillList().front());
    if (!skill) return;
    const std::string sprite = "UnitSkill_" + std::to_string(skill->Icon);
    SetSprite(ChildComponent<engine::Image>(button, "hero/skill/skillIcon"), sprite);
    SetSprite(SkillIcon(HeroSkillButtonTF.get()), sprite);
    // The skill face starts hidden; SetHeroSkillButton shows it when called with true.
    SetShown(Under(button, "hero/skill"), false);
    if (UIBaseTrigger* click = SkillIconTrigger(HeroSkillButtonTF.get()))
        click->onClick.Set(UIBaseTrigger::VoidDelegate::Listener(this, &UIBattleSetter::HeroSkillDeliver));
}

// Switches the hero's button between two uses. With the flag set, the skill face replaces the unit
// face, the separate skill button appears and a click casts; without it, the unit face returns and
// a click goes to TroopOnClick.
void UIBattleSetter::SetHeroSkillButton(engine::GameObject* go, bool flag) {
    if (!go) return;
    SetShown(Under(go, "hero/skill"), flag);
    SetShown(Under(go, "unit"), !flag);
    SetShown(HeroSkillButtonTF.get(), flag);
    SetShown(ChildAt(HeroSkillButtonTF.get(), 1), !flag);
    // The guide's mask lets presses through on the skill icon alone, so it has to end when that
    // icon is hidden.
    if (!flag) EndDeliverSkillGuide();
    if (auto* click = go->GetComponent<UIDragTrigger>()) {
        if (flag)
            click->onClick.Set(UIDragTrigger::VoidDelegate::Listener(this, &UIBattleSetter::HeroSkillDeliver));
        else
            click->onClick.Set(UIDragTrigger::VoidDelegate::Listener(this, &UIBattleSetter::TroopOnClick));
    }
}

// Mirrors one cooldown on the unit button and on the separate skill button. A uid without a button
// is ignored.
void UIBattleSetter::SetSkillCdView(std::int32_t uid, float cdTime, float cdFill) {
    engine::GameObject* button = nullptr;
    if (!ButtonMap.TryGetValueByKey(uid, button) || !button) return;
    engine::GameObject* skillButton = HeroSkillButtonTF.get();
    // Seconds are rounded up: 2.1 left reads 3, and 0 appears only when nothing is left.
    const std::string seconds = std::to_string(static_cast<std::int32_t>(std::ceil(cdTime)));
    SetFill(button, "hero/skill/make", cdFill);
    SetText(button, "hero/skill/make/countDownTime", seconds);
    SetFill(skillButton, "make", cdFill);
    SetText(skillButton, "make/countDownTime", seconds);
    engine::GameObject* cover = Under(button, "hero/skill/make");
    // The cover's visibility stands for the state of the previous call. Shine and covers therefore
    // change only when the fraction crosses the ready mark; restarting the shine on every update
    // would hold it at its first point.
    if (cdFill <= kSkillReady && Shown(cover)) {
        SetShine(uIShiny.get(), true);
        SetShown(cover, false);
        SetShown(Under(skillButton, "make"), false);
    } else if (cdFill > kSkillReady && cover && !Shown(cover)) {
        SetShine(uIShiny.get(), false);
        SetShown(cover, true);
        SetShown(Under(skillButton, "make"), true);
    }
    // Example: a fraction of -0.2 merely counts as ready, while -1 also turns the button back to
    // the unit face.
    if (cdFill < kSkillLost) SetHeroSkillButton(button, false);
}

void UIBattleSetter::HeroSkillDeliver(engine::GameObject*) {
    if (IBattleController* controller = Controller()) controller->HeroSkillDeliver();
    // A cast settles the guide. The mark is cleared and the timer cancelled, so the timer cannot
    // later close an overlay that something else has opened.
    deliverSkillGuideShown_ = false;
    deliverSkillGuideHandle_.Cancel();
    CloseGuideWhenShown();
}

void UIBattleSetter::AutoFreedSkill() {
    // The null argument does no harm, because HeroSkillDeliver ignores its parameter.
    if (autoFreedSkill == 1 && IsBattleOf(BattleType::ChallengeBattle)) HeroSkillDeliver(nullptr);
}

void UIBattleSetter::AutoFreedSkillToggle(engine::GameObject* go) {
    if (!IsBattleOf(BattleType::ChallengeBattle)) return;
    // Any value other than 1 becomes 1, so the setting holds 0 or 1 from here on; it is also
    // written to the save object.
    autoFreedSkill = autoFreedSkill == 1 ? 0 : 1;
    SetShown(Under(go, "selece/unselced"), autoFreedSkill != 1);
    SetShown(Under(go, "selece/selced"), autoFreedSkill == 1);
    Model::SaveObject().AutoFreeHeroSkill = autoFreedSkill;
}

// Makes the stage skill ready for the unit given, whose face becomes the icon, and picks the click
// handler by uses so far. Example: with 2 free uses and 1 added by permission, counts 0 and 1 cast
// freely, count 2 asks for a video, and from count 3 on the icon is grey and a click only shows a
// tip.
void UIBattleSetter::ArmStageSkill(engine::GameObject* button, const UnitVO& vo) {
    engine::GameObject* stageSkill = StageSkillButtonTF.get();
    engine::Image* icon = SkillIcon(stageSkill);
    engine::Image* face = ChildComponent<engine::Image>(button, "unit/Face");
    if (icon) icon->SetSprite(face ? face->sprite() : nullptr);
    StageSkillDeliverID = vo.ID;
    const SaveObject& save = Model::SaveObject();
    const std::int32_t used = save.StateSkillDeliverCount;
    const std::int32_t free = Define::Setting::DefaultStageSkillDeliverPermission;
    UIBaseTrigger* click = SkillIconTrigger(stageSkill);
    using Listener = UIBaseTrigger::VoidDelegate::Listener;
    if (used < free) {
        // The grey has to be lifted explicitly, since an earlier cast leaves the icon grey.
        SetGrey(icon, false);
        if (click) click->onClick.Set(Listener(this, &UIBattleSetter::StageSkillDeliver));
        SetShown(StageSkillArmedMark(stageSkill), false);
    } else if (used < free + save.StateSkillDeliverPermissionAdd) {
        SetGrey(icon, false);
        if (click) click->onClick.Set(Listener(this, &UIBattleSetter::ADStageSkillDeliver));
        SetShown(StageSkillArmedMark(stageSkill), true);
    } else {
        SetGrey(icon, true);
        if (click) click->onClick.Set(Listener(this, &UIBattleSetter::ADStageSkillDeliverForbidden));
        SetShown(StageSkillArmedMark(stageSkill), false);
    }
    // With a deliverer now set, the mark for having none goes away in all three cases.
    SetShown(StageSkillNoDeliverer(stageSkill), false);
}

void UIBattleSetter::StageSkillDeliver(engine::GameObject*) {
    SaveObject& save = Model::SaveObject();
    // The handler was chosen when the button was armed, so the count is tested again at the click.
    if (save.StateSkillDeliverCount >= Define::Setting::DefaultStageSkillDeliverPermission) return;
    ++save.StateSkillDeliverCount;
    if (IBattleController* controller = Controller()) controller->StartDeliverSkill(StageSkillDeliverID, kStageSkillPoint);
    CloseGuideWhenShown();
    engine::GameObject* stageSkill = StageSkillButtonTF.get();
    // One arming gives one free cast: without a handler the icon stays dead until ArmStageSkill
    // sets one again.
    if (UIBaseTrigger* click = SkillIconTrigger(stageSkill)) click->onClick.Clear();
    SetGrey(SkillIcon(stageSkill), true);
}

// Offers a cast in return for a video. The fight is paused before the advert is shown, and the
// reward, failure and close callbacks each have a call to continue it.
void UIBattleSetter::ADStageSkillDeliver(engine::GameObject*) {
    const SaveObject& save = Model::SaveObject();
    if (save.StateSkillDeliverCount >=
        Define::Setting::DefaultStageSkillDeliverPermission + save.StateSkillDeliverPermissionAdd)
        return;
    if (IBattleManager* manager = Manager()) manager->PauseFight();
    SDK& sdk = Singleton<SDK>::Dock();
    sdk.Custom(CustomData::AdClick::MainKey, CustomData::AdClick::ClickCount, CustomData::AdClick::LevelSkill);
    std::weak_ptr<WQUIPage> self = weak_from_this();
    sdk.ShowAD(
        [self](const std::string&, const std::string&, float) {
            auto page = std::dynamic_pointer_cast<UIBattleSetter>(self.lock());
            if (!page) return;
            if (IBattleManager* manager = Manager()) manager->ContinueFight();
            // The use is counted in the reward callback, not at the click, so an advert that fails
            // or is closed early costs the player nothing.
            ++Model::SaveObject().StateSkillDeliverCount;
            if (IBattleController* controller = Controller())
                controller->StartDeliverSkill(page->StageSkillDeliverID, kStageSkillPoint);
            CloseGuideWhenShown();
            engine::GameObject* stageSkill = page->StageSkillButtonTF.get();
            SetShown(StageSkillArmedMark(stageSkill), false);
            SetGrey(SkillIcon(stageSkill), true);
            // Further clicks show the tip until the next arming, even if the save still allows
            // more video uses.
            if (UIBaseTrigger* click = SkillIconTrigger(stageSkill))
                click->onClick.Set(
                    UIBaseTrigger::VoidDelegate::Listener(page.get(), &UIBattleSetter::ADStageSkillDeliverForbidden));
            Singleton<SDK>::Dock().Custom(CustomData::AdClick::MainKey, CustomData::AdClick::SuccessLookAd,
                                          CustomData::AdClick::LevelSkill);
        },
        [](const std::string&, const std::string&) {
            // The fight goes on at the speed it had before the video: the manager
            // restores the time scale it remembered when it paused.
            if (IBattleManager* manager = Manager()) manager->ContinueFight();
        });
    // Kept on the page for the close event below; a new advert replaces the one stored before.
    closeAd = [] {
        // A close that comes after the offer was settled finds the fight running.
        if (IBattleManager* manager = Manager(); manager && manager->IsFightPause()) manager->ContinueFight();
        Singleton<SDK>::Dock().IsHaveAd();
        engine::log::Debug("Stage skill: advert closed");
    };
    sdk.SetCloseADEvent([self](const std::string&) {
        auto page = std::dynamic_pointer_cast<UIBattleSetter>(self.lock());
        if (!page || !page->closeAd) return;
        // The action is moved out and the member cleared before the call, so a repeated close
        // event, or one raised during the call, finds nothing left to run.
        auto once = std::move(page->closeAd);
        page->closeAd = nullptr;
        once();
    });
}

void UIBattleSetter::ADStageSkillDeliverForbidden(engine::GameObject*) { ShowTip(kStageSkillUsedTip); }

void UIBattleSetter::SetAdBtnState(bool isActive) {
    engine::GameObject* stageSkill = StageSkillButtonTF.get();
    engine::GameObject* tag = StageSkillADButTf.get();
    // When the button or its video tag is not shown, news about adverts leaves the icon's click as
    // it is, so a free cast is not switched off for want of a video.
    if (!Shown(stageSkill) || !Shown(tag)) return;
    SetGrey(tag->GetComponent<engine::Image>(), !isActive);
    if (UIBaseTrigger* click = SkillIconTrigger(stageSkill)) click->SetEnabled(isActive);
    SetText(tag, "Text", Language(isActive ? kVideoReadyText : kVideoMissingText));
}

// Lights the button of every unit id that has a delivered unit on the field with the Unlimited
// trigger. Units that are gone, lack the trigger or have no button are passed over.
void UIBattleSetter::CreatDeliverBuffEFXs() {
    IBattleManager* manager = Manager();
    if (!manager) return;
    manager->delivers().ForEach([this, manager](const std::int32_t& unitId, const std::uint64_t& uniqueId) {
        const IUnitReadout* unit = IUnitReadout::Of(manager->GetActiveUnitByUniqueID(uniqueId));
        engine::GameObject* button = nullptr;
        if (!unit || !unit->ReadHasTrigger(TriggerType::Unlimited) || !ButtonMap.TryGetValueByKey(unitId, button) ||
            !button)
            return;
        if (!DeliverBuffEFXs) DeliverBuffEFXs.emplace();
        // One effect is kept per unit id: two delivered units with the same id light their button
        // once. Building a second would overwrite the first entry, and that effect could no longer
        // be recycled.
        if (DeliverBuffEFXs->contains(unitId)) return;
        // A failed build is not stored, so a later call tries again for that id.
        if (AEffect* effect =
                EffectFactory::BuildEffect(EffectType::FX_UI_Chest_Light, button->transform().position(), 0.f))
            (*DeliverBuffEFXs)[unitId] = effect;
    });
}

// Recycles the effect of one unit id and forgets it; an id without an effect is ignored.
void UIBattleSetter::DestroyDeliverBuffEFX(std::int32_t unid) {
    if (!DeliverBuffEFXs) return;
    auto it = DeliverBuffEFXs->find(unid);
    if (it == DeliverBuffEFXs->end()) return;
    EffectFactory::Recycle(it->second);
    DeliverBuffEFXs->erase(it);
}

void UIBattleSetter::DestroyAllDeliverBuffEFX() {
    if (!DeliverBuffEFXs) return;
    for (auto& [id, effect] : *DeliverBuffEFXs) EffectFactory::Recycle(effect);
    // The entries point to recycled effects after the loop, so the whole map is dropped; the next
    // creation starts with a new one.
    DeliverBuffEFXs.reset();
}

void UIBattleSetter::RegisterSkillCallbacks() {
    // Repeated calls do nothing until ReleaseSkillCallbacks clears the flag, which keeps the guide
    // action and the SDK callbacks from being added twice.
    if (skillCallbacksRegistered_) return;
    skillCallbacksRegistered_ = true;
    DeliverSkillGuide();
    std::weak_ptr<WQUIPage> self = weak_from_this();
    auto setAdState = [self](bool available) {
        if (auto page = std::dynamic_pointer_cast<UIBattleSetter>(self.lock())) page->SetAdBtnState(available);
    };
    SDK& sdk = Singleton<SDK>::Dock();
    sdk.HaveAD(setAdState);
    // A loaded advert is reported as available at once, through the same weak check as the first
    // answer.
    sdk.SetLoadADEvent([setAdState](const std::string&) { setAdState(true); }, nullptr);
}

// Only the flag is cleared and the SDK is not told, so callbacks handed over earlier depend on
// their weak pointer when the page is gone.
void UIBattleSetter::ReleaseSkillCallbacks() { skillCallbacksRegistered_ = false; }

void UIBattleSetter::DeliverSkillGuide() {
    if (!IsBattleOf(BattleType::NormalBattle)) return;
    ArmDeliverSkillGuide();
}

void UIBattleSetter::ArmDeliverSkillGuide() {
    // The value 1 means the guide has already been given; nothing is armed after that.
    if (GuideKey::Get(GuideKey::FirstDeliverSkill) == 1) return;
    UIGuide* guide = WQUIPage::GetOrShow<UIGuide>();
    if (!guide) return;
    std::weak_ptr<WQUIPage> self = weak_from_this();
    guide->AddGuideAction(kDeliverSkillGuide, [self] {
        auto page = std::dynamic_pointer_cast<UIBattleSetter>(self.lock());
        if (!page) return;
        // A hero's first attack elsewhere (another world's battle, a hero without its
        // skill) leaves the guide due for the next hero.
        if (!page->OpenDeliverSkillGuide()) page->ArmDeliverSkillGuide();
    });
}

// Tries to start the guide for the first hero cast and returns false, with nothing changed, if a
// condition is missing; the caller then arms it again.
bool UIBattleSetter::OpenDeliverSkillGuide() {
    if (IsBattleOf(BattleType::ChallengeBattle) || !Battle()) return false;
    // The same map and gate at which RunShellGuides holds back the skill icon and the hero's drag.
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
    // The hero is looked up among the active units, so a hero that has left the field does not
    // count, nor does one with an empty skill list.
    if (!hero || hero->ReadSkillList().empty()) return false;
    if (UIDragTrigger* drag = HeroUIDragger.get()) drag->SetEnabled(true);
    click->SetEnabled(true);
    engine::log::Debug("Hero skill: the cast guide shows");
    if (UIGuide* overlay = WQUIPage::GetOrShow<UIGuide>()) {
        if (engine::Image* icon = SkillIcon(skillButton)) overlay->ShowClickGuide(icon, UIGuide::guideMarkModel::Rect);
        if (engine::GameObject* fight = FightButton.get()) {
            // The text goes 4 units above the fight button's position; without that button the
            // guide shows no text.
            const engine::Vector3 at = fight->transform().position() + engine::Vector3(0.f, 4.f, 0.f);
            overlay->ShowText(kDeliverSkillGuideText, engine::Vector2(at.x, at.y));
        }
        // The mask holds every other button (pause, speed, units) while it shows: a
        // player who does not tap the skill gets them back after the step's time.
        deliverSkillGuideShown_ = true;
        std::weak_ptr<WQUIPage> self = weak_from_this();
        // The timer's handle is kept on the page so that a cast, or the loss of the skill button,
        // can cancel it.
        qo_Timer::In(
            DeliverSkillGuideTime,
            [self] {
                if (auto owner = std::dynamic_pointer_cast<UIBattleSetter>(self.lock())) owner->EndDeliverSkillGuide();
            },
            &deliverSkillGuideHandle_);
    }
    // The guide counts as given once it opens, not once the skill is cast, so a player who lets it
    // time out does not see it again.
    GuideKey::Set(GuideKey::FirstDeliverSkill, 1);
    return true;
}

void UIBattleSetter::EndDeliverSkillGuide() {
    deliverSkillGuideHandle_.Cancel();
    // Without this test, hiding the hero's skill button would also close an overlay that this
    // guide did not open.
    if (!deliverSkillGuideShown_) return;
    deliverSkillGuideShown_ = false;
    CloseGuideWhenShown();
}

} // namespace KV
