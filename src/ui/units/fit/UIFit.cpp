/*
 * Runs a popup page that shows a unit sheet or a hero panel, with a component detail that can
 * stand alone or lie over a sheet. Awake resolves the template's objects by path and wires the
 * triggers; the rows are then filled, laid out and grown in by a tween. CloseThis shrinks what is
 * shown and closes the page when the tween ends, and Hide resets the page for its next use. The
 * confirm and cancel actions run at most once, and the sheet's own pair is put back when a detail
 * over it closes.
 */
#include "ui/units/fit/UIFit.h"

#include "battle/units/base/AUnitComponent.h"
#include "battle/units/base/UnitComponentFactory.h"
#include "core/hub/SingletonHub.h"
#include "core/media/AudioSystem.h"
#include "core/media/GameObjectExtension.h"
#include "data/tables/language/LanguageVODictionary.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/ToggleGroup.h"
#include "engine/ui/UiTweens.h"
#include "ui/widgets/CallPageParts.h"
#include "uikit/popup/UIPopUp.h"
#include "uikit/trigger/UIBaseTrigger.h"
#include "ui/units/fit/FitColumn.h"
#include "ui/units/hero/HeroPanel.h"

namespace KV {
namespace {

// A path the template lacks is logged and gives an empty reference, which the two helpers below
// treat as hidden instead of failing.
engine::Ref<engine::GameObject> Under(engine::GameObject* base, std::string_view path) {
    engine::GameObject* go = CallPageParts::Find(base, path);
    if (!go) engine::log::Info("[UI] UIFit: the template has no \"{}\"", path);
    return engine::Ref<engine::GameObject>(go);
}

void SetShown(const engine::Ref<engine::GameObject>& go, bool shown) {
    if (engine::GameObject* g = go.get()) g->SetActive(shown);
}

// This reads the object's own flag, so a panel counts as shown even while its parent is inactive.
bool IsShown(const engine::Ref<engine::GameObject>& go) {
    engine::GameObject* g = go.get();
    return g && g->activeSelf();
}

} // namespace

UIFit::UIFit() : TWQUIPage(UIType::PopUp, UIMode::DoNothing, UICollider::Normal, UISType::Last, UIExceptable::False) {}

// Tween callbacks capture this page, so the tweens are killed before its members go away.
UIFit::~UIFit() {
    StopTweens();
    entranceHandle_.Cancel();
}

void UIFit::Awake(engine::GameObject* go) {
    WQUIPage::Awake(go);
    FitPanel = Under(go, "Fit");
    engine::GameObject* fit = FitPanel.get();
    NormalUnitFitPanel = Under(fit, "Panel");
    FitTitle = Under(fit, "Panel/Top/Title");
    FitContentPanel = Under(fit, "Panel/FitContentPanel");
    FitButton = Under(fit, "Panel/OptionBottom");
    FitButton2 = Under(fit, "Panel/Option2Bottom");
    FitBG = Under(fit, "BG");
    HeroFitMount = Under(fit, "HeroFit");
    engine::GameObject* content = FitContentPanel.get();
    FitUnitFaceBG = Under(content, "Main/Face_BG");
    FitUnitFace = Under(content, "Main/Face");
    FitUnitName = Under(content, "Main/Name");
    FitUnitTypeName = Under(content, "Main/TypeName");
    FitUnitDis1 = Under(content, "Main/Dis01");
    FitUnitDis2 = Under(content, "Main/Dis02");
    FitUnitLevel = Under(content, "Main/Sign/LevelText");
    FitUnitMainSlider = Under(content, "Main/silider");
    FitPropertyPanel = Under(content, "Property");
    for (std::size_t i = 0; i < RowCount; ++i) {
        const std::string detail = std::string("Property/Content/") + RowNames[i] + "/Content/Detail/";
        PropertyRow& row = FitPropertyRows[i];
        row.value = Under(content, detail + "Value");
        row.arrow = Under(content, detail + "Arow");
        row.to = Under(content, detail + "ToValue");
        // The value label lies at Content/Detail/Value below its row. Its parent is Detail, and
        // two more steps up reach the row object. Without the label the row reference stays empty.
        engine::Transform* up = row.value ? row.value->transform().parent() : nullptr;
        for (int k = 0; k < 2 && up; ++k) up = up->parent();
        row.row = engine::Ref<engine::GameObject>(up ? &up->gameObject() : nullptr);
    }
    FitNormalCompsPanel = Under(content, "Comps");
    FitCampToggleGroup = Under(content, "Comps/ScrollView/Viewport/Content");
    FitCompBref = Under(content, "Comps/ScrollView/Viewport/Content/Comp01");
    FitPlugCompsPanel = Under(content, "PlugComps");
    FitPlugCompBrefItem = Under(content, "PlugComps/PlugItem");
    FitModifyCampsPanel = Under(content, "ModifyComps");
    FitModifyCampPref = Under(content, "ModifyComps/ScrollView/Viewport/Content/ReplaceCompPref");
    FitSubMainPanel = Under(content, "SubMain");
    FitSubPropertyPanel = Under(content, "SubProperty");
    ReplaceComp = Under(content, "ReplaceComp");
    ReplaceTitle = Under(content, "ReplaceTitle");
    heroSkillPanel = Under(content, "HeroSkill");
    skillPre = Under(content, "HeroSkill/SkillItem");
    // The detail hangs below the page root and not below the fit panel, so it can be shown while
    // the sheet is hidden.
    ComponentPanel = Under(go, "ComponentProperty");
    ComponentPanelDisItem = Under(ComponentPanel.get(), "Panel/DisItems");
    CPFaceBG = Under(ComponentPanel.get(), "Panel/Top/Face_BG");
    CPFace = Under(ComponentPanel.get(), "Panel/Top/Face");
    CPName = Under(ComponentPanel.get(), "Panel/Top/Name");
    ComponentSaleBar = Under(ComponentPanel.get(), "Panel/BottomPlug");

    // Where the bar buttons rest, for their slide-in.
    for (engine::GameObject* bar : {FitButton.get(), FitButton2.get(), ComponentSaleBar.get()}) {
        // Recorded once, before a slide has moved a button. If the position were read at each
        // opening, a slide cut short would leave its offset in the next one's target.
        if (!bar) continue;
        for (int i = 0; i < bar->transform().childCount(); ++i)
            if (auto* rect = dynamic_cast<engine::RectTransform*>(bar->transform().GetChild(i)))
                barRestX_[rect] = rect->anchoredPosition().x;
    }

    for (const auto& hidden : {FitCompBref, FitPlugCompBrefItem, FitModifyCampPref, ComponentPanelDisItem, skillPre,
                               heroSkillPanel})
        SetShown(hidden, false);
    if (engine::GameObject* toggles = FitCampToggleGroup.get())
        if (auto* group = toggles->GetComponent<engine::ToggleGroup>()) group->allowSwitchOff = true;

    // Shared by the background and the cancel and close triggers. The cancel action runs before
    // the page begins to close.
    auto cancelAndClose = [this](engine::GameObject*) {
        Singleton<AudioSystem>::Dock().PlayAudio(CancelSound, false, 0.f, AudioType::AE);
        CancelFunction();
        CloseThis();
    };
    if (engine::GameObject* bg = FitBG.get()) UIBaseTrigger::Get(bg)->onSilenceClick.Set(cancelAndClose);
    for (E_UITrigger name : {E_UITrigger::Cancel_Fit_UIFit, E_UITrigger::Close_Fit_UIFit})
        if (UIBaseTrigger* trigger = Trigger(name)) trigger->onSilenceClick.Set(cancelAndClose);
    if (UIBaseTrigger* ok = Trigger(E_UITrigger::Ok_Fit_UIFit))
        ok->onClick.Set([this](engine::GameObject*) {
            // Running the action also clears it, so a second press during the closing tween finds
            // nothing to run unless the action set a new one.
            if (fitConfirmAction) RunAction(fitConfirmAction);
            CloseThis();
        });
    if (UIBaseTrigger* sell = Trigger(E_UITrigger::Delete_Fit_UIFit))
        sell->onClick.Set([](engine::GameObject*) { engine::log::Info("Delete"); });
    auto closeDetail = [this](engine::GameObject*) { CloseComponentDetail(); };
    if (engine::GameObject* detail = ComponentPanel.get()) UIBaseTrigger::Get(detail)->onSilenceClick.Set(closeDetail);
    if (UIBaseTrigger* close = Trigger(E_UITrigger::Close_ComponentProperty_UIFit)) {
        close->onSilenceClick.Set(closeDetail);
        close->gameObject().SetActive(false);
    }
    if (UIBaseTrigger* close = Trigger(E_UITrigger::Close_Fit_UIFit)) close->gameObject().SetActive(false);

    heroPanel_ = std::make_unique<HeroPanel>();
    if (engine::GameObject* mount = HeroFitMount.get()) heroPanel_->Bind(*this, mount->transform());
    SetShown(FitPanel, false);
    SetShown(ComponentPanel, false);
}

// The order decides when several views overlap: a detail over the hero panel still reports the
// hero. The detail must be active together with its parents to be reported.
std::string UIFit::ViewName() const {
    if (heroPanel_ && heroPanel_->Shown()) return heroPanel_->showEvolutionView ? "Hero/Evolution" : "Hero";
    if (ComponentPanel && ComponentPanel->activeInHierarchy()) return "Component";
    if (monsterModel) return "Monster";
    return "Unit";
}

// Stops the pending entrance and the tweens first, so they do not work on rows and items that are
// destroyed right after.
void UIFit::Hide() {
    entranceHandle_.Cancel();
    StopTweens();
    ClearRows();
    ClearPlugItems();
    if (heroPanel_) heroPanel_->Hide();
    ResetAllModifySigns();
    DestroyMonsterModel();
    WQUIPage::Hide();
    if (blinkingSlotTween) blinkingSlotTween->Kill();
    blinkingSlotTween = nullptr;
    GameObjectExtension::Destroy(blinkingSlot.get(), 0.f);
    blinkingSlot = {};
    SetShown(FitPanel, false);
    SetShown(NormalUnitFitPanel, false);
    SetShown(ComponentPanel, false);
    detailOverSheet_ = false;
    sheetConfirmAction_ = nullptr;
    sheetCancelAction_ = nullptr;
    // A finished closing tween leaves this flag set. If it stayed so, CloseThis would return at
    // once after the next showing.
    closing_ = false;
    // Components go back to the factory last, after the rows and items of the sheet have been
    // cleared.
    for (AUnitComponent* component : returnOnClose_) UnitComponentFactory::Recycle(component);
    returnOnClose_.clear();
}

// Takes over a component until the page hides. Null is ignored, but duplicates are not filtered: a
// component handed over twice would be recycled twice.
void UIFit::ReturnOnClose(AUnitComponent* component) {
    if (component) returnOnClose_.push_back(component);
}

// The open sheet is cancelled first, so its cancel action runs and a closing tween in progress
// cannot close the page under the hero. The hero mount lies below the fit panel, which therefore
// has to be active while the normal sheet is off.
void UIFit::SetShowHeroFit(const UnitVO& heroVo) {
    CancelOpenSheet();
    SetShown(FitPanel, true);
    SetShown(NormalUnitFitPanel, false);
    if (heroPanel_) heroPanel_->SetShowHeroFit(heroVo);
}

// ---- closing ----

void UIFit::CloseThis() {
    // A second close while the first one shrinks the panel changes nothing.
    if (closing_) return;
    // With the fit panel hidden, the detail is what shrinks; otherwise the normal sheet is tried
    // before the hero panel. When none of them is there to animate, the page closes at once.
    const bool fit = IsShown(FitPanel);
    auto shrinkThenClose = [this](engine::GameObject* panel) {
        // Must come before the shrink is kept. The other way round it would kill the shrink too,
        // and the page would stay open with the closing flag set.
        StopTweens();
        closing_ = true;
        auto shrink = engine::Tweens::Scale(panel->transform(), 0.f, CloseTime);
        shrink->OnComplete([this] { WQUIPage::ClosePage(this); });
        Keep(shrink);
    };
    if (!fit) {
        engine::GameObject* detail = IsShown(ComponentPanel) ? CallPageParts::Find(ComponentPanel.get(), "Panel") : nullptr;
        if (detail) shrinkThenClose(detail);
        else WQUIPage::ClosePage(this);
        return;
    }
    if (IsShown(NormalUnitFitPanel)) {
        shrinkThenClose(NormalUnitFitPanel.get());
        return;
    }
    if (heroPanel_ && heroPanel_->Shown()) {
        // The hero panel closes by its own means and calls back when done; the flag blocks a
        // second close until then.
        closing_ = true;
        heroPanel_->Close([this] { WQUIPage::ClosePage(this); });
        return;
    }
    WQUIPage::ClosePage(this);
}

// The action is moved out and both members are cleared before it runs. It therefore runs once,
// running one drops the other, and an action that opens a new sheet can set fresh actions without
// having them wiped afterwards. An empty action does nothing but clear the pair.
void UIFit::RunAction(Action& which) {
    Action action = std::move(which);
    fitConfirmAction = nullptr;
    fitCancelAction = nullptr;
    if (action) action();
}

void UIFit::ConfirmFunction() { RunAction(fitConfirmAction); }

void UIFit::CancelFunction() { RunAction(fitCancelAction); }

// Makes room for other content while the page stays open. The sheet's stashed actions are restored
// first, so that the cancel action run here is the sheet's and not the detail's. Killing the
// tweens also stops a pending close, which is why the closing flag is cleared with them.
void UIFit::CancelOpenSheet() {
    if (detailOverSheet_) {
        // The detail over the sheet carries no actions of the sheet: put those back.
        fitConfirmAction = std::move(sheetConfirmAction_);
        fitCancelAction = std::move(sheetCancelAction_);
        detailOverSheet_ = false;
    }
    if (fitCancelAction) CancelFunction();
    // Running the cancel action has already dropped this one; the line is for a sheet that has a
    // confirm action but no cancel action.
    fitConfirmAction = nullptr;
    StopTweens();
    closing_ = false;
    if (IsShown(ComponentPanel)) {
        SetShown(ComponentPanel, false);
        ClearDescriptionLines();
    }
}

bool UIFit::NothingShown() const {
    return !IsShown(FitPanel) && !IsShown(ComponentPanel);
}

// ---- shared pieces ----

std::string UIFit::Language(std::int32_t id) const {
    return Singleton<LanguageVODictionary>::Dock().GetLanguageByTextID(id);
}

// The object may be the label itself or a parent of it, such as a button; its own text component
// is preferred. A null object or one without a text is skipped.
void UIFit::SetLabel(engine::GameObject* go, const std::string& text) const {
    if (!go) return;
    auto* label = go->GetComponent<engine::Text>();
    if (!label) label = go->GetComponentInChildren<engine::Text>(true);
    if (label) label->SetText(text);
}

void UIFit::ShowTip(std::int32_t textId) const {
    if (UIPopUp* popup = WQUIPage::ShowPage<UIPopUp>()) popup->SetTips(textId);
}

void UIFit::SetTitle(const std::string& title) {
    SetShown(FitTitle, !title.empty());
    if (!title.empty()) SetLabel(FitTitle.get(), title);
}

void UIFit::ShowRows(const FitRowTexts& rows) {
    const std::array<std::pair<Row, const FitRowText*>, 6> shown = {{{HP, &rows.hp},
                                                                     {AttackPower, &rows.attack},
                                                                     {Range, &rows.range},
                                                                     {AttackInterval, &rows.interval},
                                                                     {MoveSpeed, &rows.moveSpeed},
                                                                     {BulletRange, &rows.bulletRange}}};
    for (const auto& [index, text] : shown) {
        PropertyRow& row = FitPropertyRows[index];
        SetLabel(row.value.get(), text->value);
        // The arrow and the new value switch together, and they are switched off as well as on, so
        // plain rows remove the signs an earlier comparison left.
        SetShown(row.arrow, text->to.has_value());
        SetShown(row.to, text->to.has_value());
        if (text->to) SetLabel(row.to.get(), *text->to);
    }
    // The row texts have no entry for this row, so its signs are switched off separately and its
    // value label is left as it is.
    SetShown(FitPropertyRows[Target].arrow, false);
    SetShown(FitPropertyRows[Target].to, false);
}

// Rows start hidden and the record's codes turn them on. Codes count from 1: code 3 reads index 2,
// the range row. Codes outside 1 to 6 are ignored, and the target row has no code, so it stays
// hidden.
void UIFit::AttributeShow(const UnitVO& aUnitVO) {
    for (PropertyRow& row : FitPropertyRows) SetShown(row.row, false);
    static constexpr std::array<Row, 6> byCode = {HP, AttackPower, Range, AttackInterval, MoveSpeed, BulletRange};
    for (std::int32_t code : aUnitVO.AttributeShow)
        if (code >= 1 && code <= 6) SetShown(FitPropertyRows[byCode[static_cast<std::size_t>(code - 1)]].row, true);
    // These units show their HP row even when the code list does not name it.
    if (aUnitVO.FunctionType == UnitVO::FunctionCamp) SetShown(FitPropertyRows[HP].row, true);
}

// Hides the rows themselves as well as their signs, so AttributeShow has to run again before a row
// is visible.
void UIFit::ResetAllModifySigns() {
    for (PropertyRow& row : FitPropertyRows) SetShown(row.row, false);
    for (PropertyRow& row : FitPropertyRows) {
        SetShown(row.arrow, false);
        SetShown(row.to, false);
    }
}

void UIFit::HideSubBlocks() {
    for (const auto& block :
         {ReplaceComp, ReplaceTitle, FitSubPropertyPanel, FitSubMainPanel, FitModifyCampsPanel, FitButton, FitButton2})
        SetShown(block, false);
}

void UIFit::ClearRows() {
    FitCompImages.clear();
    FitComDis.clear();
    for (auto& sign : FitSelects) GameObjectExtension::Destroy(sign.get(), 0.f);
    FitSelects.clear();
    for (auto& row : FitCompObjects) GameObjectExtension::Destroy(row.get(), 0.f);
    FitCompObjects.clear();
}

void UIFit::ClearPlugItems() {
    for (auto& [item, component] : FitPlugCompObjects) GameObjectExtension::Destroy(item.get(), 0.f);
    FitPlugCompObjects.clear();
}

void UIFit::ClearDescriptionLines() {
    for (auto& line : CompsItems) GameObjectExtension::Destroy(line.get(), 0.f);
    CompsItems.clear();
}

// Emptying the reference also stops ViewName from reporting "Monster".
void UIFit::DestroyMonsterModel() {
    GameObjectExtension::Destroy(monsterModel.get(), 0.f);
    monsterModel = {};
}

// Only active children count towards the heights, so this has to run after blocks, rows or bars
// are shown, hidden or added.
void UIFit::LayOut() {
    if (engine::GameObject* sheet = NormalUnitFitPanel.get()) FitColumn::Fit(*sheet);
    if (engine::GameObject* detail = CallPageParts::Find(ComponentPanel.get(), "Panel")) FitColumn::Fit(*detail);
}

// Leaves the closing flag alone. A caller that may stop a closing tween has to clear the flag too,
// as Hide and CancelOpenSheet do, or later closes are ignored.
void UIFit::StopTweens() {
    for (auto& tween : tweens_)
        if (tween) tween->Kill();
    tweens_.clear();
}

// Appends to the sequence a step that shows the bar with its buttons moved aside, then one slide
// per button, so the buttons arrive one after another. The bar must not be null.
void UIFit::SlideInBar(const std::shared_ptr<engine::Sequence>& sequence, engine::GameObject* bar, float slideTime) {
    // This step runs later than the code around it, so it holds a reference and checks the bar
    // again before touching it.
    sequence->AppendCallback([this, barRef = engine::Ref<engine::GameObject>(bar)] {
        engine::GameObject* shown = barRef.get();
        if (!shown) return;
        shown->SetActive(true);
        for (int i = 0; i < shown->transform().childCount(); ++i)
            if (auto* rect = dynamic_cast<engine::RectTransform*>(shown->transform().GetChild(i))) {
                auto rest = barRestX_.find(rect);
                const float x = rest == barRestX_.end() ? rect->anchoredPosition().x : rest->second;
                // A button resting at x 40 starts at 40 plus the slide distance and returns to 40.
                rect->SetAnchoredPosition({x + BarSlideDistance, rect->anchoredPosition().y});
            }
        // The bar has just become active and now adds to the height of its panel.
        LayOut();
    });
    for (int i = 0; i < bar->transform().childCount(); ++i) {
        auto* rect = dynamic_cast<engine::RectTransform*>(bar->transform().GetChild(i));
        if (!rect) continue;
        auto rest = barRestX_.find(rect);
        // The target is fixed while the sequence is being built, before the step above moves the
        // buttons, so one without a recorded position still returns to where it stood.
        const float x = rest == barRestX_.end() ? rect->anchoredPosition().x : rest->second;
        auto slide = engine::Tweens::AnchorPosX(*rect, x, slideTime);
        slide->SetEase(engine::Ease::OutBack);
        sequence->Append(slide);
    }
}

// Activates the fit panel but not the sheet inside it, so the sheet has to be shown by the caller.
// A null bar gives the growth alone.
void UIFit::GrowSheet(float time, engine::GameObject* bar, float slideTime) {
    engine::GameObject* panel = NormalUnitFitPanel.get();
    if (!panel) return;
    SetShown(FitPanel, true);
    if (auto* rect = dynamic_cast<engine::RectTransform*>(&panel->transform()))
        rect->SetAnchoredPosition({0.f, SheetY});
    // Set before the tween starts, so the sheet does not appear at full size first.
    panel->transform().SetLocalScale(engine::Vector3(0.f));
    auto sequence = engine::Tweens::Sequence();
    sequence->Append(engine::Tweens::Scale(panel->transform(), 1.f, time));
    if (bar) SlideInBar(sequence, bar, slideTime);
    Keep(sequence);
}

// ---- the component detail's close ----

void UIFit::CloseComponentDetail() {
    Singleton<AudioSystem>::Dock().PlayAudio(CancelSound, false, 0.f, AudioType::AE);
    // With no sheet below, the detail is all the page shows, so closing it cancels and closes the
    // whole page.
    if (!IsShown(FitPanel)) {
        CancelFunction();
        CloseThis();
        return;
    }
    // Over a sheet: the sheet's own actions come back; the page stays open.
    if (detailOverSheet_) {
        fitConfirmAction = std::move(sheetConfirmAction_);
        fitCancelAction = std::move(sheetCancelAction_);
        // A move need not leave the source empty, so the stash is cleared explicitly.
        sheetConfirmAction_ = nullptr;
        sheetCancelAction_ = nullptr;
        detailOverSheet_ = false;
    }
    engine::GameObject* panel = CallPageParts::Find(ComponentPanel.get(), "Panel");
    // Without an inner panel there is nothing to shrink, so the detail is hidden at once.
    if (!panel) {
        SetShown(ComponentPanel, false);
        ClearDescriptionLines();
        return;
    }
    // The lines are destroyed only when the shrink ends, so the detail keeps its text while it
    // gets smaller. Other tweens keep running and the closing flag stays untouched, because the
    // page itself remains open.
    auto shrink = engine::Tweens::Scale(panel->transform(), 0.f, CloseTime);
    shrink->OnComplete([this] {
        SetShown(ComponentPanel, false);
        ClearDescriptionLines();
    });
    Keep(shrink);
}

} // namespace KV
