/*
 * Fills the detail panel for the open unit and runs its upgrade from tap to finished animation.
 * BindDetail must come first, since it finds the widgets and connects the triggers. A tap goes
 * through UpgradeCurrentUnit and CheckCanUpgrade, which pays and raises the level; Upgrade then
 * animates from the old values to the new ones and ends in ShowLevelUpUnit. The three current-unit
 * fields are the shared state: they must be set together before the panel is shown, and
 * CloseDetail clears them last. Callbacks outlive single calls, so they check a weak pointer to
 * `life_` before they use this object.
 */
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <string>

#include <fmt/format.h>

#include "battle/units/base/ComponentEffectiveType.h"
#include "core/helpers/SmoothHelper.h"
#include "core/helpers/Utils.h"
#include "core/hub/SingletonHub.h"
#include "core/media/AudioSystem.h"
#include "core/media/GameObjectExtension.h"
#include "data/model/Model.h"
#include "data/store/RecordCentre.h"
#include "data/store/SaveObject.h"
#include "data/tables/level/LevelUpVO.h"
#include "data/tables/level/LevelVODictionary.h"
#include "data/tables/unit/UnitVODictionary.h"
#include "data/tables/world/WorldVODictionary.h"
#include "engine/core/Log.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "progression/levels/LevelSystem.h"
#include "uikit/effect/UIGradientExtension.h"
#include "uikit/page/WQUIPage.h"
#include "uikit/popup/UIPopUp.h"
#include "uikit/text/ShownNumber.h"
#include "uikit/trigger/UIBaseTrigger.h"
#include "ui/lobby/levelup/LevelUpRules.h"
#include "ui/lobby/levelup/LevelUpWidgets.h"
#include "ui/lobby/levelup/LobbyLevelUp.h"
#include "ui/lobby/shell/UILobby.h"

// The level-up detail panel of one unit: picture, attribute rows, card bar, the
// upgrade button with its animation, and the close that saves.

namespace KV {
namespace {

using W = LevelUpWidgets;
// The rows in the order of the value labels (`Fit`).
enum Row { HPRow, AttackRow, RangeRow, IntervalRow, MoveSpeedRow, BulletRangeRow, TargetRow, RowCount };
// These are path segments in the panel, so the spelling has to match its object names exactly, and
// the order has to follow Row.
const char* const RowNames[RowCount] = {"HP", "AttakPower", "Range", "AttackInterval", "MoveSpeed", "BulletRange",
                                        "Target"};

std::string Whole(double value) { return ShownNumber::Count(value); }
std::string Decimals(double value) { return ShownNumber::Measure(value); }
// Move speeds show in hundreds, to one decimal place (halves to even).
std::string Speed(double value) { return ShownNumber::Measure(value / 100.0, 1); }

// How a counted row reads: the attribute whose level bonus it adds, the record's base
// value and the text of a value. The animation counts in the same units and text, so
// that it ends on what the row shows afterwards. Index: the unit's attribute code - 1.
struct RowRule {
    Row row;
    ComponentEffectiveType type;
    double (*base)(const UnitVO&);
    std::string (*text)(double);
};
// The order here is the attribute code order, so code 4 picks index 3, the interval row. It also
// sets the order in which the rows animate. TargetRow has no rule, as it shows no counted value.
// The lambdas capture nothing, which lets them convert to the plain function pointers of RowRule.
const RowRule RowRules[6] = {
    {HPRow, ComponentEffectiveType::HP, [](const UnitVO& u) { return static_cast<double>(u.HP); }, Whole},
    {AttackRow, ComponentEffectiveType::Atk, [](const UnitVO& u) { return static_cast<double>(u.ATK); }, Whole},
    {RangeRow, ComponentEffectiveType::RangeMax, [](const UnitVO& u) { return static_cast<double>(u.RangeMax); },
     Decimals},
    {IntervalRow, ComponentEffectiveType::AtkSpeed, [](const UnitVO& u) { return static_cast<double>(u.Cooldown); },
     Decimals},
    {MoveSpeedRow, ComponentEffectiveType::MoveSpeed, [](const UnitVO& u) { return static_cast<double>(u.Mobility); },
     Speed},
    {BulletRangeRow, ComponentEffectiveType::RangeValue,
     [](const UnitVO& u) { return static_cast<double>(u.RangeValue); }, Decimals},
};

// The level bonus of a row at a level (the sum of the steps up to it) and, in `next`,
// what the following level adds.
std::int32_t Bonus(const RowRule& rule, std::int32_t level, std::int32_t unitId, std::int32_t& next) {
    return Singleton<LevelVODictionary>::Dock().GetUnitAddAttrValueWithLevel(static_cast<std::int32_t>(rule.type),
                                                                           level, unitId, next);
}
const engine::Vector4 ToValueColour{15.f / 255.f, 213.f / 255.f, 16.f / 255.f, 1.f};
const engine::Vector4 White{1.f, 1.f, 1.f, 1.f};
const engine::Vector4 Red{1.f, 0.f, 0.f, 1.f};
constexpr std::int32_t NotEnoughCards = 941403;  // "Not enough cards to level up!"

const LevelVO& Step(const UnitVO& unit, std::int32_t level) {
    return Singleton<LevelVODictionary>::Dock().GetLevelVOByGroupIdAndLevel(unit.LevelGroup, level);
}

// Returns a copy, so the result does not depend on the dictionary's record afterwards.
UnitVO Unit(std::int32_t unitId) { return Singleton<UnitVODictionary>::Dock().GetUnitVOByID(unitId); }

// The row object of a value label: its third ancestor.
engine::Transform* RowOf(engine::Text* label) {
    // A label sits at "<row>/Content/Detail/Value", so its parents are Detail, Content and then
    // the row. A null label or a shorter chain gives null, which callers have to expect.
    engine::Transform* t = label ? &label->transform() : nullptr;
    for (int i = 0; i < 3 && t; ++i) t = t->parent();
    return t;
}

// The particle system hangs directly under the row, not under the label, hence the walk up first.
engine::ParticleSystem* ParticlesOf(engine::Text* label) {
    engine::GameObject* go = W::Part(RowOf(label), "Particle System");
    return go ? go->GetComponent<engine::ParticleSystem>() : nullptr;
}

} // namespace

// Finds the widgets, hides the parts that start hidden and connects the close trigger, the upgrade
// trigger and the coin listener.
void LobbyLevelUp::BindDetail() {
    engine::Transform* panel = page_.levelUpT.get();
    if (!panel) return;
    FitContentPanel = panel->Find("FitContentPanel");
    FitFloatText = W::Part(panel, "FloatText");
    W::Show(FitFloatText.get(), false);
    W::Show(panel, "Upgrade_Container_UILobby/manji", false);
    engine::Transform* body = FitContentPanel.get();
    // The float text is handled before this point because it hangs on the panel; everything below
    // needs the body. Returning here also leaves the triggers and the coin listener unbound.
    if (!body) {
        engine::log::Error("[UI] UILobby: the level-up detail panel has no \"FitContentPanel\".");
        return;
    }
    FitUnitFace = W::ImageAt(body, "Main/Face");
    FitUnitName = W::TextAt(body, "Main/Name");
    if (engine::GameObject* typeName = W::Part(body, "Main/TypeName"))
        FitUnitTypeName = typeName->GetComponentInChildren<engine::Text>(true);
    FitUnitDis1 = W::TextAt(body, "Main/Dis01");
    FitUnitDis2 = W::TextAt(body, "Main/Dis02");
    W::Show(body, "Main/Dis02", false);
    FitUnitLevel = W::TextAt(body, "Main/Sign/LevelText");
    W::Show(body, "Main/silider", false);
    for (int i = 0; i < RowCount; ++i) {
        // For the first row this gives "Property/Content/HP/Content/Detail/", to which the names
        // of the three parts are added.
        const std::string row = fmt::format("Property/Content/{}/Content/Detail/", RowNames[i]);
        Fit[i] = W::TextAt(body, row + "Value");
        FitArrows[i] = W::Part(body, row + "Arow");
        FitTos[i] = W::TextAt(body, row + "ToValue");
        // The "to" labels of move speed and bullet range are left in the colour they have in the
        // panel.
        const bool green = i == HPRow || i == AttackRow || i == RangeRow || i == IntervalRow || i == TargetRow;
        if (engine::Text* to = FitTos[i].get(); to && green) to->SetColor(ToValueColour);
    }
    FitCardNum = W::TextAt(body, "NumText/silider/Text");
    FitCardImageMan = W::ImageAt(body, "NumText/silider/silider_face/silider_face_man");
    FitCardImageUp = W::Part(body, "NumText/silider/up");
    FitCardFace = W::Part(body, "NumText/silider/face_man");
    FitHeroSkillPanel = W::Part(body, "HeroSkill");
    W::Show(body, "HeroSkill/SkillItem", false);

    // Each callback holds this weak pointer by value. It expires with the object, so the test has
    // to come before any use of `this`.
    std::weak_ptr<int> alive = life_;
    if (UIBaseTrigger* close = page_.Trigger(E_UITrigger::CloseLevelUp_Container_UILobby))
        close->onSilenceClick.Set([this, alive](engine::GameObject*) {
            if (!alive.expired()) CloseDetail();
        });
    if (UIBaseTrigger* upgrade = page_.Trigger(E_UITrigger::Upgrade_Container_UILobby))
        upgrade->onClick.Set([this, alive, upgrade](engine::GameObject*) {
            if (alive.expired()) return;
            auto* button = upgrade->gameObject().GetComponent<engine::Button>();
            // The tap arrives through the trigger, not through the Button, so the button's
            // interactable flag has to be honoured here.
            if (!button || !button->interactable()) return;
            UpgradeCurrentUnit();
            // The level may just have risen, so the cost and the usable state are worked out again
            // for the next step.
            SetUpgradeButtonStatus();
        });
    RecordCentre::Bind(
        RecordType::Coin,
        [this, alive](std::int32_t coin) {
            if (!alive.expired()) OnCoinChanged(coin);
        },
        0);
}

// Recolours the cost when the coin changes, using the cost that SetUpgradeButtonStatus last stored
// in `coinCompareCoin`. An inactive page is left alone.
void LobbyLevelUp::OnCoinChanged(std::int32_t coin) {
    if (!page_.isActivated) return;
    UIBaseTrigger* upgrade = page_.Trigger(E_UITrigger::Upgrade_Container_UILobby);
    if (engine::Text* cost = upgrade ? W::TextAt(&upgrade->transform(), "Icon/Text") : nullptr)
        cost->SetColor(coin < coinCompareCoin ? Red : White);
    // The button follows the coin as well, so that a shortfall greys it at once.
    SetUpgradeButtonStatus();
}

// All three are needed: the card object can be destroyed while the two pointers are still set.
bool LobbyLevelUp::HasCurrentCard() const {
    return currentLevelUpObj.get() != nullptr && currentLevelUpVO && currentLevelUpStruct;
}

// Paints the whole panel for one unit. The attribute rows take their level from
// `currentLevelUpStruct`, not from `vo`, so the current unit has to be set before this call.
// `needUpdateSlider` is false at the end of an upgrade, where the bar has already been moved.
void LobbyLevelUp::ShowLevelUpUnit(const LevelUpVO& cur, const LevelStruct& vo, bool needUpdateSlider) {
    engine::Transform* body = FitContentPanel.get();
    if (!body) return;
    // CheckCanUpgrade hides the close trigger for the length of the animation; this brings it
    // back.
    if (UIBaseTrigger* close = page_.Trigger(E_UITrigger::CloseLevelUp_Container_UILobby))
        W::Show(&close->gameObject(), true);
    const UnitVO unit = Unit(vo.UnitId);
    W::SetSprite(FitUnitFace.get(), UILobby::GetUnitSpriteName(unit), true);
    // The hero tab sets no sprite here, because the mark is hidden for heroes just below.
    if (cur.Tab == LevelUpRules::SpecialTab) W::SetSprite(body, "Main/mark", "beibao-dikuang07");
    else if (cur.Tab == LevelUpRules::TroopTab) W::SetSprite(body, "Main/mark", "beibao-dikuang06");
    const bool hero = unit.isHeroCreatureUnitVO();
    W::Show(body, "Main/hero-mark", hero);
    W::Show(body, "Main/mark", !hero);
    W::SetText(FitUnitName.get(), W::Language(unit.Name));
    W::SetText(FitUnitTypeName.get(), W::Language(unit.TypeName));
    W::SetText(FitUnitDis1.get(), W::Language(unit.Describe));
    // The record has no second description: the line stays hidden and empty.
    W::SetText(FitUnitDis2.get(), std::string());
    W::Show(FitCardFace.get(), false);
    // The number comes from the level system by unit, not from the entry passed in.
    W::SetText(FitUnitLevel.get(),
               ShownNumber::Count(Singleton<LevelSystem>::Dock().GetLevel(unit.ID, LevelStruct::UnitLevel)));
    if (engine::Text* level = FitUnitLevel.get()) {
        engine::Transform* badge = level->transform().parent();
        // A tab that is none of the three gives an empty name, which clears the badge instead of
        // leaving the previous unit's.
        const char* sprite = cur.Tab == LevelUpRules::HeroTab      ? "gongyongi-icon-dengjidiban3"
                             : cur.Tab == LevelUpRules::TroopTab   ? "gongyong-icon-dengjidiban1"
                             : cur.Tab == LevelUpRules::SpecialTab ? "gongyong-icon-dengjidiban2"
                                                                   : "";
        // The empty path selects the badge itself, the parent of the level text.
        W::SetSprite(W::ImageAt(badge, ""), sprite);
    }
    AttributeShow(unit);
    ShowHeroSkillInfo(unit);
    if (needUpdateSlider) UpdateLevelUpSlider(vo);
}

// Hides every row first and then shows those the unit lists, so nothing of the previously shown
// unit remains.
void LobbyLevelUp::AttributeShow(const UnitVO& unit) {
    for (const auto& label : Fit) {
        // Particles are stopped before the row is hidden, while an upgrade effect may still be
        // running.
        if (engine::ParticleSystem* particles = ParticlesOf(label.get())) particles->Stop();
        W::Show(RowOf(label.get()) ? &RowOf(label.get())->gameObject() : nullptr, false);
    }
    // With no unit open, the rows are worked out for the given unit at level 0.
    const std::int32_t level = currentLevelUpStruct ? currentLevelUpStruct->Level : 0;
    const std::int32_t unitId = currentLevelUpStruct ? currentLevelUpStruct->UnitId : unit.ID;
    for (std::int32_t code : unit.AttributeShow) {
        // RowRules has six entries and the code is used less one, so anything outside 1 to 6 has
        // to be skipped before the lookup.
        if (code < 1 || code > 6) continue;
        const RowRule& rule = RowRules[code - 1];
        std::int32_t next = 0;
        const std::int32_t bonus = Bonus(rule, level, unitId, next);
        // For a base of 100, a bonus of 20 and a next step of 5, the row shows 120 and its "to"
        // label 125. `next` is filled in by the Bonus call, so that has to run first.
        const double value = rule.base(unit) + bonus;
        engine::Text* label = Fit[rule.row].get();
        if (engine::Transform* r = RowOf(label)) W::Show(&r->gameObject(), true);
        W::SetText(label, rule.text(value));
        // A bonus of 0 keeps both the arrow and the "to" label hidden.
        W::Show(FitArrows[rule.row].get(), bonus != 0);
        W::Show(FitTos[rule.row] ? &FitTos[rule.row]->gameObject() : nullptr, bonus != 0);
        if (bonus != 0) W::SetText(FitTos[rule.row].get(), rule.text(value + next));
    }
    // A camp shows its HP row even when its attribute list does not name it.
    if (unit.FunctionType == UnitVO::FunctionCamp) {
        if (engine::Transform* r = RowOf(Fit[HPRow].get())) W::Show(&r->gameObject(), true);
    }
}

void LobbyLevelUp::ShowHeroSkillInfo(const UnitVO& unit) {
    // The lobby shows only non-heroes here: the skill list stays hidden.
    if (!unit.isHeroCreatureUnitVO()) W::Show(FitHeroSkillPanel.get(), false);
}

// Shows the held cards against the cost of the entry's level. A unit other than the one last shown
// is written at once; the same unit is animated from the remembered count, so the change can be
// seen.
void LobbyLevelUp::UpdateLevelUpSlider(const LevelStruct& vo) {
    const UnitVO unit = Unit(vo.UnitId);
    const std::int32_t cost = Step(unit, vo.Level).Card;
    // A step without a card cost gives an empty bar here, and its counter reads "{held}/--".
    const float ratio = cost != 0 ? static_cast<float>(vo.Card) / static_cast<float>(cost) : 0.f;
    engine::Image* bar = FitCardImageMan.get();
    // The page remembers which unit the bar last showed. Counting from another unit's cards would
    // show a change that never happened, so this branch sets the final state directly and stores
    // it.
    if (vo.UnitId != page_.CurFitUnitId) {
        W::SetText(FitCardNum.get(), LevelUpRules::Counter(vo.Card, cost));
        page_.CurFitUnitId = vo.UnitId;
        page_.CurFitUnitIdCurdNum = vo.Card;
        page_.CurFitUnitIdFill = ratio;
        W::Show(FitCardImageUp.get(), ratio >= 1.f);
        W::SetFill(bar, std::min(ratio, 1.f));
        return;
    }
    // The duration stays between 0.3 and 0.5. An unchanged count gives 0.3; a difference of 1
    // gives 0.5, and larger ones are cut back to 0.5.
    const float t = std::min(std::max(0.3f, static_cast<float>(std::abs(page_.CurFitUnitIdCurdNum - vo.Card)) * 0.5f),
                             0.5f);
    const float target = std::min(ratio, 1.f);
    // The previous tween has to go first, or two tweens would write the same fill.
    if (barTween_) barTween_->Kill();
    barTween_ = nullptr;
    if (bar) {
        std::weak_ptr<int> alive = life_;
        // A full bar is animated down to 0 and set to full on completion. With 12 cards against a
        // cost of 10, the ratio 1.2 is cut to 1, the bar empties, then jumps to 1 and the up sign
        // appears. At 4 of 10 it simply moves to 0.4.
        barTween_ = engine::Tweens::FillAmount(*bar, target >= 1.f ? 0.f : target, t);
        barTween_->OnStart([this, alive] {
            if (!alive.expired()) W::Show(FitCardImageUp.get(), false);
        });
        barTween_->OnComplete([this, alive, target] {
            // Below a full bar the tween's own end value is already right, and the up sign stays
            // hidden.
            if (alive.expired() || target < 1.f) return;
            W::SetFill(FitCardImageMan.get(), 1.f);
            W::Show(FitCardImageUp.get(), true);
        });
    }
    page_.CurFitUnitIdFill = target;
    // Stops a count that is still running, since both would write the same label.
    qo_Timer::Cancel(&page_.FitTextHandle);
    std::weak_ptr<int> alive = life_;
    // The cost is captured by value, so the text keeps the cost of this call while the number
    // counts.
    auto write = [this, alive, cost](int n) {
        if (!alive.expired()) W::SetText(FitCardNum.get(), LevelUpRules::Counter(n, cost));
    };
    // Counts the label from the remembered number to the held one in the same time as the bar. The
    // last callback writes the end number and clears the handle, so that a later cancel does not
    // refer to a finished count.
    auto handle = SmoothHelper::SmoothProcessTo(page_.CurFitUnitIdCurdNum, vo.Card, t, write, {},
                                                [this, alive, write](int n) {
                                                    write(n);
                                                    if (!alive.expired()) page_.FitTextHandle = {};
                                                });
    if (handle) page_.FitTextHandle = *handle;
}

// Works out whether the open unit can be raised and sets the button's look, text and taps to
// match. It runs after a tap and on each coin change the active page hears of, so it rebuilds
// everything from the records.
void LobbyLevelUp::SetUpgradeButtonStatus() {
    if (!HasCurrentCard()) return;
    UIBaseTrigger* upgrade = page_.Trigger(E_UITrigger::Upgrade_Container_UILobby);
    if (!upgrade) return;
    engine::Transform* t = &upgrade->transform();
    const UnitVO unit = Unit(currentLevelUpStruct->UnitId);
    const LevelVO& step = Step(unit, currentLevelUpStruct->Level);
    // Stored for OnCoinChanged, which compares later coin amounts with it.
    coinCompareCoin = step.Coin;
    W::SetText(t, "Icon/Text", Utils::GetNumFormWithUnit(static_cast<float>(step.Coin)));
    const SaveObject& save = Model::NormalSave();
    const WorldVODictionary& worlds = Singleton<WorldVODictionary>::Dock();
    const WorldVO& world = worlds.GetWorldInfoById(save.MaxMap);
    auto* image = upgrade->gameObject().GetComponent<engine::Image>();
    auto* button = upgrade->gameObject().GetComponent<engine::Button>();
    const bool enoughCoin = RecordCentre::IsOverOrEqualValue(RecordType::Coin, step.Coin, 0);
    bool usable = false;
    if (LevelUpRules::WorldAllows(step, world.MaxLevel)) {
        if (image) image->SetEnabled(true);
        W::Show(t, "Text", true);
        W::Show(t, "Text1", false);
        W::Show(t, "Icon", true);
        const bool camp = unit.FunctionType == UnitVO::FunctionCamp;
        // Coin is always needed; cards are needed too, except for a camp.
        usable = enoughCoin && (camp || currentLevelUpStruct->Card >= step.Card);
    } else {
        W::Show(t, "Text", false);
        W::Show(t, "Text1", true);
        W::Show(t, "Icon", true);
        // The world after the furthest one is named when there is one, as it is what lifts the
        // cap. With a furthest world of 3, record 4 is looked up and its ID is added to the text.
        // A step of level 0, or a next world with ID 0, gives the no-next-level text instead.
        const WorldVO& next = worlds.GetWorldInfoById(save.MaxMap + 1);
        W::SetText(t, "Text1",
                   step.Level != 0 && next.ID != 0 ? W::Language(ReachWorld) + fmt::format(" {}", next.ID)
                                                   : W::Language(NoNextLevel));
    }
    if (button) button->SetInteractable(usable);
    // The grey look follows every condition, but the cost's colour follows the coin alone, so a
    // button can be grey for lack of cards while its cost stays white.
    W::SetGrey(image, !usable);
    if (engine::Text* cost = W::TextAt(t, "Icon/Text")) cost->SetColor(enoughCoin ? White : Red);
    W::Show(t, "Shenji", false);
}

void LobbyLevelUp::UpgradeCurrentUnit() {
    if (HasCurrentCard()) CheckCanUpgrade();
}

// Tests cards, coin and the world's cap, then pays and raises. It dereferences the current entry
// without a check, so a unit must be open, as UpgradeCurrentUnit makes sure. Only a lack of cards
// opens a popup; the other refusals are just logged.
void LobbyLevelUp::CheckCanUpgrade() {
    LevelStruct& entry = *currentLevelUpStruct;
    const UnitVO unit = Unit(entry.UnitId);
    // A copy of the step for the level being left. It is taken before the raise, because
    // afterwards the entry's level leads to the next step, while the animation has to show the
    // cards just paid.
    const LevelVO step = Step(unit, entry.Level);
    if (entry.Card < step.Card) {
        if (UIPopUp* popup = WQUIPage::ShowPage<UIPopUp>()) popup->SetTips(W::Language(NotEnoughCards));
        if (UIBaseTrigger* upgrade = page_.Trigger(E_UITrigger::Upgrade_Container_UILobby))
            if (auto* image = upgrade->gameObject().GetComponent<engine::Image>())
                image->SetMaterial(GameObjectExtension::GrayMaterial());
        return;
    }
    if (!RecordCentre::IsOverOrEqualValue(RecordType::Coin, step.Coin, 0)) {
        engine::log::Debug("Level-up detail: the conditions are not met");
        return;
    }
    const WorldVO& world = Singleton<WorldVODictionary>::Dock().GetWorldInfoById(Model::NormalSave().MaxMap);
    if (!LevelUpRules::WorldAllows(step, world.MaxLevel)) {
        engine::log::Info("[UI] UILobby: unit {} is at the level cap of its furthest world; not raised.", unit.ID);
        return;
    }
    // The coin, the cards and the level are stored together.
    if (!Singleton<LevelSystem>::Dock().PayAndRaise(unit.ID, LevelStruct::UnitLevel, step.Coin, step.Card)) return;
    // Hidden so that the panel cannot be closed through this trigger during the animation;
    // ShowLevelUpUnit shows it again at the end.
    if (UIBaseTrigger* close = page_.Trigger(E_UITrigger::CloseLevelUp_Container_UILobby))
        W::Show(&close->gameObject(), false);
    Upgrade(step);
    page_.RefreshLevelUp();
}

// Plays the upgrade animation. `paid` is the step just paid for, and the current entry must be set
// and already raised. With a page duration of 0.6, row 2 grows from 0.6 to 1.2 and shrinks back
// from 1.2 to 1.4.
void LobbyLevelUp::Upgrade(const LevelVO& paid) {
    const float d = page_.dura;
    UIBaseTrigger* upgrade = page_.Trigger(E_UITrigger::Upgrade_Container_UILobby);
    // The trigger stays hidden until the sequence's last callback, so a second tap cannot start
    // another upgrade in between.
    if (upgrade) W::Show(&upgrade->gameObject(), false);
    if (engine::GameObject* floatText = FitFloatText.get()) {
        // Places the text one unit above the anchor, before it is shown.
        if (engine::GameObject* anchor = FitCardFace.get())
            floatText->transform().SetPosition(anchor->transform().position() + engine::Vector3(0.f, 1.f, 0.f));
        W::Show(floatText, true);
        W::SetText(floatText->GetComponent<engine::Text>(), fmt::format("-{}", paid.Card));
    }
    if (engine::Transform* body = FitContentPanel.get())
        if (auto* shine = body->gameObject().GetComponent<UIGradientExtension>()) {
            shine->isStartedShine = true;
            shine->colorPoint = 0.001f;
            shine->sign = 1.f;
        }
    // The arrows and "to" labels would still promise the level just reached. They are hidden while
    // the values count and come back with the closing ShowLevelUpUnit.
    for (int i = 0; i < RowCount; ++i) {
        W::Show(FitArrows[i].get(), false);
        W::Show(FitTos[i] ? &FitTos[i]->gameObject() : nullptr, false);
    }
    // An earlier sequence is killed before its pointer is replaced, as nothing here could reach it
    // afterwards.
    if (upgradeSequence_) upgradeSequence_->Kill();
    upgradeSequence_ = engine::Sequence::Create();
    std::weak_ptr<int> alive = life_;
    // The bar starts together with the sequence, and the check is repeated inside because the
    // panel may have been closed by then.
    upgradeSequence_->InsertCallback(0.f, [this, alive] {
        if (!alive.expired() && HasCurrentCard()) UpdateLevelUpSlider(*currentLevelUpStruct);
    });
    // The level was raised before the animation: each row counts from its value at the
    // level left to its value at the new one, written as the row writes it.
    const std::int32_t level = currentLevelUpStruct->Level;
    const std::int32_t unitId = currentLevelUpStruct->UnitId;
    const UnitVO unit = Unit(unitId);
    for (int i = 0; i < 6; ++i) {
        const RowRule& rule = RowRules[i];
        engine::Text* label = Fit[rule.row].get();
        std::int32_t next = 0;
        const std::int32_t gain = Bonus(rule, level, unitId, next);
        // `gain` is the whole bonus at the new level, not just this step's share. Rows without a
        // bonus are left still.
        if (!label || gain <= 0) continue;
        // With a base of 100 and a bonus of 20 before and 25 now, the row counts from 120 to 125.
        // `next` is only there because Bonus fills it; its value is not used.
        const double from = rule.base(unit) + Bonus(rule, level - 1, unitId, next);
        const double to = rule.base(unit) + gain;
        const auto text = rule.text;
        // The tweens hold a reference instead of the raw pointer, so a label destroyed in the
        // meantime reads as null and is skipped.
        engine::Ref<engine::Text> ref = label;
        auto grow = engine::Tweens::Scale(label->transform(), 1.5f, d);
        grow->SetEase(engine::Ease::OutCirc);
        grow->OnStart([ref, from, to, d, text] {
            engine::Text* shown = ref.get();
            if (!shown) return;
            if (engine::ParticleSystem* particles = ParticlesOf(shown)) particles->Play();
            // The count is started when the row begins to grow and is a tween of its own, not a
            // part of the sequence.
            engine::Tweens::Float(static_cast<float>(from), static_cast<float>(to), d, [ref, text](float v) {
                if (engine::Text* t = ref.get()) t->SetText(text(v));
            });
        });
        // Each row starts 0.15 after the one before, counted by its index in RowRules; a skipped
        // row leaves its gap.
        upgradeSequence_->Insert(0.3f + 0.15f * static_cast<float>(i), grow);
        auto shrink = engine::Tweens::Scale(label->transform(), 1.f, d / 3.f);
        shrink->SetEase(engine::Ease::InCirc);
        // The count ran in float, so the end value is written once more from the double, in the
        // same text form the row uses.
        shrink->OnComplete([ref, to, text] {
            if (engine::Text* t = ref.get()) t->SetText(text(to));
        });
        // Starts exactly one duration after the growth, so the two scales of a label follow each
        // other without overlapping.
        upgradeSequence_->Insert(d + 0.3f + 0.15f * static_cast<float>(i), shrink);
    }
    upgradeSequence_->InsertCallback(d + 0.45f, [this, alive] {
        if (!alive.expired()) W::Show(FitFloatText.get(), false);
    });
    // The factor 5 is the index of the last row, so this runs when that row starts to shrink. The
    // panel is redrawn without moving the bar, which was handled at time 0. If the unit was closed
    // meanwhile, only the upgrade button returns.
    upgradeSequence_->InsertCallback(d + 0.3f + 0.15f * 5.f, [this, alive] {
        if (alive.expired()) return;
        if (HasCurrentCard()) ShowLevelUpUnit(*currentLevelUpVO, *currentLevelUpStruct, false);
        if (UIBaseTrigger* trigger = page_.Trigger(E_UITrigger::Upgrade_Container_UILobby))
            W::Show(&trigger->gameObject(), true);
    });
}

// Rewrites the open unit's card in the list, so that it matches what was changed in the panel.
void LobbyLevelUp::RefreshChangeNode() {
    if (!HasCurrentCard()) return;
    if (engine::GameObject* card = currentLevelUpObj.get()) SetLevelUpValue(*currentLevelUpVO, *currentLevelUpStruct, *card);
}

// Shrinks the panel away, then shows the page's container again, and stores the progress. The
// state is cleared and saved at once, without waiting for the tweens.
void LobbyLevelUp::CloseDetail() {
    Singleton<AudioSystem>::Dock().PlayAudio("SE_UI_Cancel");
    // Tweens left from before would go on scaling the same objects against the new ones.
    for (const engine::TweenPtr& tween : panelTweens_)
        if (tween) tween->Kill();
    panelTweens_.clear();
    std::weak_ptr<int> alive = life_;
    if (engine::Transform* body = FitContentPanel.get()) {
        auto tween = engine::Tweens::Scale(*body, 0.f, CloseTime);
        tween->OnComplete([this, alive] {
            if (!alive.expired()) page_.ChallengeGuideWatch();
        });
        panelTweens_.push_back(tween);
    }
    if (UIBaseTrigger* close = page_.Trigger(E_UITrigger::CloseLevelUp_Container_UILobby))
        panelTweens_.push_back(engine::Tweens::Scale(close->transform(), 0.f, CloseTime));
    // Swaps the panel for the container. It waits for the upgrade button's tween, which lasts as
    // long as the others, so the panel is not hidden before it has shrunk; without that trigger
    // there is nothing to wait for and it runs at once.
    auto back = [this, alive] {
        if (alive.expired()) return;
        W::Show(page_.containerT ? &page_.containerT->gameObject() : nullptr, true);
        W::Show(page_.levelUpT ? &page_.levelUpT->gameObject() : nullptr, false);
    };
    if (UIBaseTrigger* upgrade = page_.Trigger(E_UITrigger::Upgrade_Container_UILobby)) {
        auto tween = engine::Tweens::Scale(upgrade->transform(), 0.f, CloseTime);
        tween->OnComplete(back);
        panelTweens_.push_back(tween);
    } else {
        back();
    }
    // Has to come before the three fields are cleared, because it needs them to find the card and
    // its entry.
    RefreshChangeNode();
    // From here HasCurrentCard is false, so callbacks of an upgrade that is still running skip
    // their work on the unit.
    currentLevelUpVO = nullptr;
    currentLevelUpStruct = nullptr;
    currentLevelUpObj = nullptr;
    // The levels and the records are saved separately, so both calls are needed.
    Singleton<LevelSystem>::Dock().Save();
    RecordCentre::Save();
}

} // namespace KV
