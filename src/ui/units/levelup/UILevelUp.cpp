/*
 * Fills the level-up popup and drives its tweens, timers and payment. Awake looks up the widgets
 * and saves where the buttons rest; Init then fills the view through InitUnitInfoView and starts
 * the entrance, whose start sets the state of the upgrade button. A click goes through UpLevel to
 * ChangeUnitLevelAtt, which pays, refills the view from curLevelUpUnitVO and pops the parts in
 * again. Level, cards and price are looked up afresh at each of these steps, while the CurFit
 * fields keep the last bar so that it can slide. Tween and timer callbacks hold a weak copy of
 * life_ and do nothing once the page is gone.
 */
#include "ui/units/levelup/UILevelUp.h"

#include <fmt/format.h>

#include <cmath>

#include "core/helpers/SmoothHelper.h"
#include "core/helpers/Utils.h"
#include "core/hub/SingletonHub.h"
#include "core/media/GameObjectExtension.h"
#include "data/model/Model.h"
#include "data/store/RecordCentre.h"
#include "data/store/SaveObject.h"
#include "data/tables/combat/HeroSkillVODictionary.h"
#include "data/tables/language/LanguageVODictionary.h"
#include "data/tables/level/LevelUpVODictionary.h"
#include "data/tables/level/LevelVODictionary.h"
#include "data/tables/unit/UnitVODictionary.h"
#include "data/tables/world/WorldVODictionary.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "progression/levels/LevelStruct.h"
#include "progression/levels/LevelSystem.h"
#include "ui/widgets/CallPageParts.h"
#include "uikit/text/ShownNumber.h"
#include "uikit/trigger/UIBaseTrigger.h"

namespace KV {
namespace {

using PP = CallPageParts;

constexpr std::int32_t Helper = 300;
constexpr engine::Vector4 White{1.f, 1.f, 1.f, 1.f};
constexpr engine::Vector4 Green{0.f, 1.f, 0.f, 1.f};
constexpr engine::Vector4 Red{1.f, 0.f, 0.f, 1.f};

std::string Text(std::int32_t id) { return Singleton<LanguageVODictionary>::Dock().GetLanguageByTextID(id); }

void ShowAt(engine::GameObject* parent, std::string_view path, bool on) {
    if (engine::GameObject* go = PP::Find(parent, path)) go->SetActive(on);
}

// A cost of 0 means there is no card price to show: 7 cards read "7/10" at cost 10 and "7/--" at
// cost 0.
std::string CardLabel(std::int32_t cards, std::int32_t cost) {
    return cost != 0 ? fmt::format("{0}/{1}", cards, cost) : fmt::format("{0}/--", cards);
}

UIBaseTrigger* TriggerOf(const engine::Ref<engine::GameObject>& go) {
    return go ? UIBaseTrigger::Get(go.get()) : nullptr;
}

} // namespace

UILevelUp::UILevelUp()
    : TWQUIPage(UIType::Normal, UIMode::DoNothing, UICollider::None, UISType::Last, UIExceptable::False) {}

// Tweens and timers call back into this page, so they are stopped before its members go.
UILevelUp::~UILevelUp() {
    KillTweens();
    levelUpHandle.Cancel();
    levelUpTextHandle.Cancel();
}

void UILevelUp::Awake(engine::GameObject* go) {
    WQUIPage::Awake(go);
    camp = PP::Child(*this, "LevelUp/Camp");
    defense = PP::Child(*this, "LevelUp/Defense");
    special = PP::Child(*this, "LevelUp/Special");
    for (const auto* part : {&camp, &defense, &special})
        if (engine::GameObject* g = part->get()) g->SetActive(false);
    fitContentPanel = PP::Child(*this, "LevelUp/FitContentPanel");
    if (engine::GameObject* body = fitContentPanel.get()) body->transform().SetLocalScale(engine::Vector3(0.f));
    upGrade = PP::Child(*this, "LevelUp/Upgrade");
    if (UIBaseTrigger* trigger = TriggerOf(upGrade))
        trigger->onClick.Set([this](engine::GameObject* button) { UpLevel(button); });
    Close = PP::Child(*this, "LevelUp/CloseLevelUp");
    if (UIBaseTrigger* trigger = TriggerOf(Close)) trigger->onClick.Set([this](engine::GameObject*) { OnCloseTap(); });
    // The resting x must be read here, before ActiveTween first moves the buttons out to
    // ButtonStartX; read later, it could be the start position and the buttons would not slide
    // back.
    if (engine::GameObject* b = upGrade.get()) upgradeX_ = b->transform().localPosition().x;
    if (engine::GameObject* b = Close.get()) closeX_ = b->transform().localPosition().x;
    property = PP::Child(*this, "LevelUp/FitContentPanel/Property");
    // The object names of these children decide which attribute each row can take, see
    // SetSingAttribute.
    if (engine::GameObject* rows = PP::Find(property.get(), "Content"))
        for (int i = 0; i < rows->transform().childCount(); ++i)
            attributeTrans.emplace_back(&rows->transform().GetChild(i)->gameObject());
    heroSkillPanel = PP::Child(*this, "LevelUp/FitContentPanel/HeroSkill");
    heroSkillPref = PP::Find(heroSkillPanel.get(), "SkillItem");
    if (engine::GameObject* item = heroSkillPref.get()) item->SetActive(false);
    if (engine::GameObject* label = PP::Child(*this, "LevelUp/FitContentPanel/NumText/silider/Text"))
        upCardNum = label->GetComponent<engine::Text>();
    if (engine::GameObject* bar = PP::Child(*this, "LevelUp/FitContentPanel/NumText/silider/silider_face/silider_face_man"))
        upCardImageMan = bar->GetComponent<engine::Image>();
    upCardImageUp = PP::Child(*this, "LevelUp/FitContentPanel/NumText/silider/up");
    upCardFace = PP::Child(*this, "LevelUp/FitContentPanel/NumText/silider/face_man");
    floatText = PP::Child(*this, "LevelUp/FloatText");
    if (engine::GameObject* f = floatText.get()) f->SetActive(false);
}

void UILevelUp::Hide() {
    levelUpHandle.Cancel();
    levelUpHandle = qo_Timer::Handle();
    levelUpTextHandle.Cancel();
    levelUpTextHandle = qo_Timer::Handle();
    KillTweens();
    WQUIPage::Hide();
}

void UILevelUp::KillTweens() {
    if (entrance_) entrance_->Kill();
    entrance_.reset();
    for (const engine::TweenPtr& t : pops_)
        if (t) t->Kill();
    pops_.clear();
}

void UILevelUp::Init(const UnitVO& vo, std::function<void()> closeCall) {
    InitUnitInfoView(vo);
    curLevelUpUnitVO = vo;
    ActiveTween();
    closeCallback = std::move(closeCall);
}

// Plays the entrance as one sequence: the body grows from nothing, then the upgrade button slides
// in, then the close button. Missing widgets are left out. The start pose is set anew, so a
// repeated Init does not depend on where an earlier run stopped.
void UILevelUp::ActiveTween() {
    KillTweens();
    engine::GameObject* body = fitContentPanel.get();
    engine::GameObject* up = upGrade.get();
    engine::GameObject* close = Close.get();
    for (engine::GameObject* b : {up, close}) {
        if (!b) continue;
        const engine::Vector3 at = b->transform().localPosition();
        b->transform().SetLocalPosition(engine::Vector3(ButtonStartX, at.y, 0.f));
    }
    entrance_ = engine::Sequence::Create();
    if (body) {
        body->transform().SetLocalScale(engine::Vector3(0.f));
        engine::TweenPtr grow = engine::Tweens::Scale(body->transform(), 1.f, TweenTime);
        grow->SetEase(engine::Ease::OutBack);
        entrance_->Append(grow);
    }
    for (auto [b, x] : {std::pair{up, upgradeX_}, std::pair{close, closeX_}}) {
        if (!b) continue;
        engine::TweenPtr move = engine::Tweens::LocalMoveX(b->transform(), x, TweenTime);
        move->SetEase(engine::Ease::OutElastic);
        entrance_->Append(move);
    }
    std::weak_ptr<int> alive = life_;
    // Close takes no clicks while the parts move; OnComplete turns it on again. The upgrade button
    // is refreshed here because InitUnitInfoView does not touch it.
    entrance_->OnStart([this, alive] {
        if (alive.expired()) return;
        if (UIBaseTrigger* t = TriggerOf(Close)) t->SetEnabled(false);
        RefreshBtnState();
    });
    entrance_->OnComplete([this, alive] {
        if (alive.expired()) return;
        if (UIBaseTrigger* t = TriggerOf(Close)) t->SetEnabled(true);
    });
}

std::string UILevelUp::GetUnitName(const UnitVO& vo) {
    switch (vo.FunctionType) {
        case UnitVO::FunctionTower:
        case UnitVO::FunctionWall:
        case UnitVO::FunctionCamp: return fmt::format("tower_{0}", vo.Icon);
        case UnitVO::FunctionWarrior:
        case UnitVO::FunctionMilitary: return fmt::format("troop_{0}", vo.Icon);
        case UnitVO::FunctionDeliver: return fmt::format("deliver_{0}", vo.Icon);
        case Helper:
        default: return {};
    }
}

// Null when the level system has no entry for the unit; Step and RefreshBtnState then count level
// 0 and no cards, and ChangeUnitLevelAtt does nothing.
LevelStruct* UILevelUp::UnitEntry() const {
    return Singleton<LevelSystem>::Dock().GetLevelUpByID(curLevelUpUnitVO.ID, LevelStruct::UnitLevel);
}

// The table record picked by the unit's present level; its Coin and Card are the price of the next
// raise. Call it again after a raise, as the level has changed.
const LevelVO& UILevelUp::Step() const {
    const LevelStruct* entry = UnitEntry();
    return Singleton<LevelVODictionary>::Dock().GetLevelVOByGroupIdAndLevel(curLevelUpUnitVO.LevelGroup,
                                                                           entry ? entry->Level : 0);
}

// ChangeUnitLevelAtt passes curLevelUpUnitVO itself, so the assignment below must stay harmless
// when both are the same object.
void UILevelUp::InitUnitInfoView(const UnitVO& vo) {
    curLevelUpUnitVO = vo;
    engine::GameObject* main = PP::Find(fitContentPanel.get(), "Main");
    engine::GameObject* face = PP::Find(main, "Face");
    PP::SetSprite(face, ".", GetUnitName(vo), true);
    const bool isHero = vo.isHeroCreatureUnitVO();
    ShowAt(face, "hero-mark", isHero);
    ShowAt(face, "mark", !isHero);
    PP::SetText(face, "Level/LevelText",
                   fmt::format("{0}", Singleton<LevelSystem>::Dock().GetLevel(vo.ID, LevelStruct::UnitLevel)));
    const char* badge = nullptr;
    switch (Singleton<LevelUpVODictionary>::Dock().GetUnitTab(vo.ID)) {
        case 0: badge = "gongyongi-icon-dengjidiban3"; break;
        case 1: badge = "gongyong-icon-dengjidiban1"; break;
        case 2: badge = "gongyong-icon-dengjidiban2"; break;
        default: break;
    }
    PP::SetSprite(face, "Level", badge ? badge : "");
    PP::SetText(main, "Name", Text(vo.Name));
    PP::SetText(main, "TypeName/Text", Text(vo.TypeName));
    PP::SetText(main, "Dis01", Text(vo.Describe));
    AttributeShow(vo);
    ShowHeroSkillInfo(vo);
    UpdateLevelUpSlider(vo);
}

// Each row is offered the unit's attribute codes in order, and the first one whose name matches
// the row fills it. A row that no code matches is hidden, so the layout sets the order and the
// unit decides which rows appear.
void UILevelUp::AttributeShow(const UnitVO& vo) {
    const LevelStruct* live = Singleton<LevelSystem>::Dock().GetLevelUpByID(vo.ID, LevelStruct::UnitLevel);
    const LevelStruct entry = live ? *live : LevelStruct(vo.ID, LevelStruct::UnitLevel, 0, 0, 0);
    for (const engine::Ref<engine::GameObject>& ref : attributeTrans) {
        engine::GameObject* row = ref.get();
        if (!row) continue;
        row->SetActive(true);
        bool filled = false;
        for (std::int32_t code : vo.AttributeShow) {
            std::int32_t type = 0;
            float base = 0.f;
            // Translates the unit's code into the attribute type used by the level table and picks
            // its base value: code 4 becomes type 8 and starts from Cooldown. The continue acts on
            // the loop, so an unlisted code is passed over.
            switch (code) {
                case 1: type = 1; base = static_cast<float>(vo.HP); break;
                case 2: type = 3; base = static_cast<float>(vo.ATK); break;
                case 3: type = 5; base = vo.RangeMax; break;
                case 4: type = 8; base = vo.Cooldown; break;
                case 5: type = 2; base = static_cast<float>(vo.Mobility); break;
                case 6: type = 19; base = vo.RangeValue; break;
                default: continue;
            }
            if (SetSingAttribute(*row, vo, type, entry, base)) {
                filled = true;
                break;
            }
        }
        if (!filled) row->SetActive(false);
    }
}

bool UILevelUp::SetSingAttribute(engine::GameObject& row, const UnitVO& vo, std::int32_t comType,
                                const LevelStruct& curLevelUp, float curValue) {
    static const std::pair<std::int32_t, const char*> names[] = {{1, "HP"},       {2, "MoveSpeed"}, {3, "Atk"},
                                                                 {5, "RangeMax"}, {8, "AtkSpeed"},  {19, "RangeValue"}};
    const char* name = nullptr;
    for (const auto& [type, n] : names)
        if (type == comType) name = n;
    // False tells AttributeShow to try the next code on this row.
    if (!name || row.name() != name) return false;
    std::int32_t next = 0;
    // The call returns the gain already reached at this level and puts the gain of the next one in
    // next. With a base of 100, a bonus of 20 and a next of 10, the row gets 120 and 130.
    const std::int32_t bonus =
        Singleton<LevelVODictionary>::Dock().GetUnitAddAttrValueWithLevel(comType, curLevelUp.Level, vo.ID, next);
    const double value = static_cast<double>(curValue) + bonus;
    const double to = value + next;
    const bool speed = comType == 2;
    // Move speeds read in hundreds, to one decimal place.
    auto text = [speed](double v) { return speed ? ShownNumber::Measure(v / 100.0, 1) : ShownNumber::Measure(v); };
    PP::SetText(&row, "Content/Detail/Value", text(value));
    PP::SetText(&row, "Content/Detail/ToValue", text(to));
    ShowAt(&row, "Content/Detail/Arow", bonus != 0);
    ShowAt(&row, "Content/Detail/ToValue", bonus != 0);
    return true;
}

// Reuses the items of the last hero by position: with three items and a hero of two known skills,
// two are refilled and the third is destroyed. A unit that is no hero only hides the panel, so the
// items wait for the next hero.
void UILevelUp::ShowHeroSkillInfo(const UnitVO& vo) {
    engine::GameObject* panel = heroSkillPanel.get();
    if (!vo.isHeroCreatureUnitVO()) {
        if (panel) panel->SetActive(false);
        return;
    }
    if (panel) panel->SetActive(true);
    engine::GameObject* pref = heroSkillPref.get();
    std::size_t used = 0;
    for (std::int32_t skillId : vo.UnitSkill) {
        const std::optional<UnitSkillVO> skill = Singleton<HeroSkillVODictionary>::Dock().GetHeroSkillVOByID(skillId);
        // A skill with no record takes no position, since used grows only once an item is at hand.
        if (!skill) {
            engine::log::Error("[UI] UILevelUp: hero {} names skill {}, which has no hero skill record.", vo.ID, skillId);
            continue;
        }
        engine::GameObject* item = used < heroSkillTrans.size() ? heroSkillTrans[used].get() : nullptr;
        if (!item) {
            if (!pref) break;
            item = GameObjectExtension::Clone(pref, pref->transform().parent(), true);
            if (used < heroSkillTrans.size()) heroSkillTrans[used] = item;
            else heroSkillTrans.emplace_back(item);
        }
        ++used;
        item->SetActive(true);
        PP::SetSprite(item, "Face", fmt::format("{0}_{1}", "UnitSkill", skill->Icon));
        // Fractions are cut off, not rounded: a cooldown of 7.9 shows as 7.
        PP::SetText(item, "Context/Contenxt/CountDown",
                       fmt::format(fmt::runtime(CooldownFormat), static_cast<std::int32_t>(std::trunc(skill->Cooldown))));
        PP::SetText(item, "Context/Contenxt/Name", Text(skill->Name));
        PP::SetText(item, "Context/Detail", Text(skill->Describe));
    }
    // Trims from the end, so the items just filled keep their places. The object is destroyed
    // before its Ref is dropped, as the list is the only place here that remembers it.
    while (heroSkillTrans.size() > used) {
        if (engine::GameObject* spare = heroSkillTrans.back().get()) GameObjectExtension::Destroy(spare);
        heroSkillTrans.pop_back();
    }
}

// Draws the bar for a ratio of cards to cost, which may exceed 1. Fill and tint follow the
// fraction, so 0.25 gives a quarter bar in (0.75, 1, 0.75). From 1 upward the two marks show, and
// above 1 the bar is hidden; at exactly 1 both are on and the fill is 0.
void UILevelUp::SetBarAt(float value) {
    const float fraction = value - std::floor(value);
    if (engine::Image* bar = upCardImageMan.get()) {
        bar->SetFillAmount(fraction);
        bar->SetColor(White + (Green - White) * fraction);
        bar->gameObject().SetActive(value <= 1.f);
    }
    for (const auto* mark : {&upCardImageUp, &upCardFace})
        if (engine::GameObject* g = mark->get()) g->SetActive(value >= 1.f);
}

// A unit other than the last one shown gets its bar at once; the same unit shown again, as after a
// raise, has the bar slide and the label count to the new values.
void UILevelUp::UpdateLevelUpSlider(const UnitVO& vo) {
    const LevelStruct* live = Singleton<LevelSystem>::Dock().GetLevelUpByID(vo.ID, LevelStruct::UnitLevel);
    const std::int32_t cards = live ? live->Card : 0;
    const LevelVO& step =
        Singleton<LevelVODictionary>::Dock().GetLevelVOByGroupIdAndLevel(vo.LevelGroup, live ? live->Level : 0);
    const std::int32_t cost = step.Card;
    // No cost gives 0 instead of a division by zero, so the bar is empty and the marks stay off;
    // 12 cards at cost 10 give 1.2.
    const float ratio = cost != 0 ? static_cast<float>(cards) / static_cast<float>(cost) : 0.f;
    if (vo.ID != CurFitUnitId) {
        if (engine::Text* label = upCardNum.get()) label->SetText(CardLabel(cards, cost));
        if (engine::Image* bar = upCardImageMan.get()) bar->SetFillAmount(ratio - std::floor(ratio));
        CurFitUnitId = vo.ID;
        CurFitUnitIdCurdNum = cards;
        CurFitUnitIdFill = ratio;
        if (engine::Image* bar = upCardImageMan.get()) bar->gameObject().SetActive(ratio <= 1.f);
        for (const auto* mark : {&upCardImageUp, &upCardFace})
            if (engine::GameObject* g = mark->get()) g->SetActive(ratio >= 1.f);
        return;
    }
    // Whole lengths are dropped so that the bar runs down by one length at most: from 2.6 to 0.2
    // the start becomes 1.6, then 0.6. When a raise takes 12 cards at cost 10 to 2 at cost 20, 1.2
    // becomes 0.2 and slides to 0.1.
    float start = CurFitUnitIdFill;
    while (start - ratio > 1.f) start -= 1.f;
    // The time is 0.5 per card of difference, kept between 0.3 and 0.5: no difference gives 0.3,
    // and one card or more gives 0.5.
    const float t = std::min(std::max(0.3f, static_cast<float>(std::abs(CurFitUnitIdCurdNum - cards)) * 0.5f), 0.5f);
    // The target is stored at once, so a call that comes during the slide starts from this target
    // and not from the value on screen.
    CurFitUnitIdFill = ratio;
    levelUpHandle.Cancel();
    std::weak_ptr<int> alive = life_;
    if (std::optional<qo_Timer::Handle> h = SmoothHelper::SmoothProcessTo(
            start, ratio, t,
            [this, alive](float v) {
                if (!alive.expired()) SetBarAt(v);
            },
            {},
            [this, alive](float v) {
                if (alive.expired()) return;
                SetBarAt(v);
                levelUpHandle = qo_Timer::Handle();
            }))
        levelUpHandle = *h;
    levelUpTextHandle.Cancel();
    // The cost is copied, so the label counts against the price of this call for the whole run.
    const auto write = [this, alive, cost](int n) {
        if (alive.expired()) return;
        if (engine::Text* label = upCardNum.get()) label->SetText(CardLabel(n, cost));
    };
    if (std::optional<qo_Timer::Handle> h = SmoothHelper::SmoothProcessTo(
            CurFitUnitIdCurdNum, cards, t, write, {},
            [this, alive, write](int n) {
                write(n);
                if (!alive.expired()) levelUpTextHandle = qo_Timer::Handle();
            }))
        levelUpTextHandle = *h;
}

// Sets the button to one of three states: ready, refused for want of coin or cards, or locked.
// Nothing else here enables its trigger, the flag UpLevel tests, so this must run again after a
// raise.
void UILevelUp::RefreshBtnState() {
    engine::GameObject* button = upGrade.get();
    if (!button) return;
    const LevelStruct* entry = UnitEntry();
    const LevelVO& step = Step();
    const WorldVODictionary& worlds = Singleton<WorldVODictionary>::Dock();
    const std::int32_t maxMap = Model::SaveObject().MaxMap;
    const WorldVO& world = worlds.GetWorldInfoById(maxMap);
    PP::SetText(button, "Icon/Text", Utils::GetNumFormWithUnit(static_cast<float>(step.Coin)));
    const bool coinShort = !RecordCentre::IsOverOrEqualValue(RecordType::Coin, step.Coin, 0);
    auto* image = button->GetComponent<engine::Image>();
    UIBaseTrigger* trigger = UIBaseTrigger::Get(button);
    // Level 0 in the record is read as no further level. In a world whose MaxLevel is 5, a step of
    // Level 5 is open and one of Level 6 is locked.
    if (step.Level != 0 && world.MaxLevel >= step.Level) {
        if (image) image->SetEnabled(true);
        ShowAt(button, "Shenji", true);
        ShowAt(button, "Text1", false);
        ShowAt(button, "Icon", true);
        const bool cardShort =
            (entry ? entry->Card : 0) < step.Card && curLevelUpUnitVO.FunctionType != UnitVO::FunctionCamp;
        const bool refused = coinShort || cardShort;
        trigger->SetEnabled(!refused);
        if (image) {
            if (refused) GameObjectExtension::GrayIn(image);
            else GameObjectExtension::GrayOut(image);
        }
    } else {
        ShowAt(button, "Shenji", false);
        ShowAt(button, "Text1", true);
        ShowAt(button, "Icon", true);
        if (image) GameObjectExtension::GrayIn(image);
        trigger->SetEnabled(false);
        // The text names the next world only if a further level exists and that world has a
        // record; an ID of 0 counts as none.
        const WorldVO& nextWorld = worlds.GetWorldInfoById(maxMap + 1);
        PP::SetText(button, "Text1",
                       step.Level != 0 && nextWorld.ID != 0 ? Text(NextWorldText) + fmt::format(" {0}", nextWorld.ID)
                                                            : Text(MaxLevelText));
    }
    // Runs for a locked button too, so its price also turns red when coin is short.
    if (engine::GameObject* cost = PP::Find(button, "Icon/Text"))
        if (auto* label = cost->GetComponent<engine::Text>()) label->SetColor(coinShort ? Red : White);
    ShowAt(button, "Text", false);
}

// The enabled flag is tested here as well, so a click that still reaches a disabled button does
// nothing.
void UILevelUp::UpLevel(engine::GameObject*) {
    UIBaseTrigger* trigger = upGrade ? upGrade->GetComponent<UIBaseTrigger>() : nullptr;
    if (!trigger || !trigger->enabled()) return;
    ChangeUnitLevelAtt();
}

void UILevelUp::ChangeUnitLevelAtt() {
    const LevelStruct* entry = UnitEntry();
    if (!entry) return;
    const LevelVO& step = Step();
    if (!RecordCentre::IsOverOrEqualValue(RecordType::Coin, step.Coin, 0)) return;
    // A camp's button ignores cards; its cards still never go below zero.
    if (entry->Card < step.Card) {
        engine::log::Info("[UI] UILevelUp: unit {} has {} of the {} cards the next level costs.", entry->UnitId,
                          entry->Card, step.Card);
        return;
    }
    // The coin, the cards and the level are written together.
    if (!Singleton<LevelSystem>::Dock().PayAndRaise(curLevelUpUnitVO.ID, LevelStruct::UnitLevel, step.Coin, step.Card))
        return;
    // Comes after the payment so that it reads the new level and the remaining cards. The unit is
    // the one already shown, so the card bar slides instead of jumping.
    InitUnitInfoView(curLevelUpUnitVO);
    // Earlier pops are stopped first, or two tweens would drive the same scale after raises in
    // quick succession.
    for (const engine::TweenPtr& t : pops_)
        if (t) t->Kill();
    pops_.clear();
    for (const engine::Ref<engine::GameObject>* part : {&fitContentPanel, &upGrade, &Close}) {
        engine::GameObject* g = part->get();
        if (!g) continue;
        g->transform().SetLocalScale(engine::Vector3(0.f));
        pops_.push_back(engine::Tweens::Scale(g->transform(), 1.f, TweenTime));
    }
    // Needed because this path plays no entrance, whose start otherwise refreshes the button.
    RefreshBtnState();
}

void UILevelUp::OnCloseTap() {
    ClosePage<UILevelUp>();
    if (closeCallback) {
        // Moved out and cleared before it runs, so it runs once and may itself call Init: a new
        // callback stored during the run is not erased.
        const std::function<void()> run = std::move(closeCallback);
        closeCallback = nullptr;
        run();
    }
}

} // namespace KV
