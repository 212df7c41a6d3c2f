#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/hub/qo_Timer.h"
#include "engine/scene/Ref.h"
#include "engine/tween/Tween.h"
#include "uikit/page/PreLoadUIAttribute.h"
#include "uikit/page/WQUIPage.h"
#include "ui/units/fit/FitStats.h"

namespace engine {
class GameObject;
class Transform;
} // namespace engine

namespace KV {

class AUnit;
class AUnitComponent;
class IUnitReadout;
class HeroPanel;
struct UnitVO;

// The unit detail and fitting popup. One page hosts sheets that never show together
// in one area: the unit sheet, the monster sheet, the mounting view (a component fitted
// on a unit on trial, its stats before and after) and the strengthen sheet share the
// sheet panel under "Fit"; the component detail is a panel of its own
// ("ComponentProperty") that stands alone or lies over a sheet; the hero panel is
// the hero half under "Fit/HeroFit". Callers show the page, then call one sheet
// operation. Every sheet sets a confirm and a cancel action: the close controls run
// the cancel action, the confirm button the confirm action; exactly one runs per sheet.
// No page data.
class UIFit : public TWQUIPage<UIFit>, public PreLoadUIAttribute {
public:
    using Action = std::function<void()>;

    static constexpr const char* CancelSound = "SE_UI_Cancel";
    static constexpr float CloseTime = 0.2f;
    static constexpr float EntranceTime = 0.2f;
    static constexpr float MonsterGrowTime = 0.3f;
    static constexpr float StrengthenGrowTime = 0.3f;
    static constexpr float BarSlideDistance = 1000.f;
    static constexpr float OffScreenX = 2000.f;
    static constexpr float SheetY = 60.f;
    // Language texts: the interval suffix, the refused mount, no next level, the
    // strengthen title.
    static constexpr std::int32_t IntervalSuffixText = 920005;
    static constexpr std::int32_t RefusedMountText = 910008;
    static constexpr std::int32_t NoNextLevelText = 910005;
    static constexpr std::int32_t StrengthenTitleText = 940402;
    static inline const std::array<std::string, 4> compColors = {"white", "#1E63B9", "#B026C9", "#DB6626"};

    // The property rows, in the order of the template.
    enum Row : std::size_t { HP = 0, AttackPower, Range, AttackInterval, Target, MoveSpeed, BulletRange, RowCount };
    static inline const std::array<const char*, RowCount> RowNames = {
        "HP", "AttakPower", "Range", "AttackInterval", "Target", "MoveSpeed", "BulletRange"};
    struct PropertyRow {
        engine::Ref<engine::GameObject> row, value, arrow, to;
    };

    UIFit();
    ~UIFit() override;

    void Awake(engine::GameObject* go) override;
    void Hide() override;
    // The sheet that shows: "Hero" (or "Hero/Evolution" on its evolution tab),
    // "Component" (a component's detail), "Monster" or "Unit".
    std::string ViewName() const override;

    // --- sheets ---
    void OnShowUnitProperty(AUnit* aUnit, const std::string& Title = {}, bool beSell = false,
                            Action ConfirmCallBack = {}, Action CancelCallBack = {});
    // Needs a running battle (its manager).
    void OnShowMonsterProperty(std::int32_t monsterID, const std::string& Title, Action ConfirmCallBack,
                               Action CancelCallBack);
    void OnShowComponentProperty(AUnitComponent* aCannonComponent, bool sellBool = false, Action ConfirmCallBack = {},
                                 Action CancelCallBack = {});
    void OnMountComp(AUnit* aUnit, AUnitComponent* aCannonComponent, const std::string& Title, bool ShowConfirmButton,
                     Action ConfirmCallBack, Action CancelCallBack);
    // Refuses with the tip and closes the page; runs no callback.
    void OnReplaceComp(AUnit* aUnit, AUnitComponent* aCannonComponent, const std::string& Title, bool ShowConfirm,
                       Action ConfirmCallBack, Action CancelCallBack);
    // False when there is no unit or it has no next level.
    bool OnStrengthenUnit(AUnit* target, Action ConfirmCallBack, Action CancelCallBack);
    void SetShowHeroFit(const UnitVO& heroVo);
    // The page hands the component back to its factory when it next closes (a component
    // built only to be shown).
    void ReturnOnClose(AUnitComponent* component);

    // Shows the property rows that the record asks for.
    void AttributeShow(const UnitVO& aUnitVO);
    // Shrinks what is visible, then closes the page.
    void CloseThis();
    void ConfirmFunction();
    void CancelFunction();
    // Hides every property row, arrow and new-value label.
    void ResetAllModifySigns();
    // The rows list the description ids of the normal components in mount order; the
    // items list the plugs in mount order. Both answer the component's index and the
    // remaining index within it (0 and 0 when the walk ends without a match).
    static void IdentifyNormalCompoDisID(const IUnitReadout& aUnit, std::int32_t allIndex, std::int32_t& compIndex,
                                         std::int32_t& compDisIndex);
    static void IdentifyPlugCompoID(const IUnitReadout& aUnit, std::int32_t allIndex, std::int32_t& compIndex,
                                    std::int32_t& compDisIndex);

    // --- sheet state ---
    AUnit* fitUnit = nullptr;
    std::int32_t fitUnitCurHP = 0;
    AUnitComponent* fitCannonComponent = nullptr;
    Action fitConfirmAction, fitCancelAction;
    std::vector<engine::Ref<engine::GameObject>> FitCompImages, FitComDis, FitSelects, FitCompObjects;
    std::vector<std::pair<engine::Ref<engine::GameObject>, AUnitComponent*>> FitPlugCompObjects;
    std::vector<engine::Ref<engine::GameObject>> CompsItems;
    engine::Ref<engine::GameObject> blinkingSlot;
    engine::TweenPtr blinkingSlotTween;
    engine::Ref<engine::GameObject> monsterModel;

    // --- widgets ---
    engine::Ref<engine::GameObject> FitPanel, NormalUnitFitPanel, FitTitle, FitContentPanel, FitButton, FitButton2,
        FitBG, FitUnitFaceBG, FitUnitFace, FitUnitName, FitUnitTypeName, FitUnitDis1, FitUnitDis2, FitUnitLevel,
        FitUnitMainSlider, FitPropertyPanel, FitNormalCompsPanel, FitCampToggleGroup, FitCompBref, FitPlugCompsPanel,
        FitPlugCompBrefItem, FitModifyCampsPanel, FitModifyCampPref, FitSubMainPanel, FitSubPropertyPanel, ReplaceComp,
        ReplaceTitle, ComponentPanel, ComponentPanelDisItem, CPFaceBG, CPFace, CPName, ComponentSaleBar, heroSkillPanel,
        skillPre, HeroFitMount;
    std::array<PropertyRow, RowCount> FitPropertyRows;
    std::vector<engine::Ref<engine::GameObject>> heroSkillsGoes;

    HeroPanel* heroPanel() const { return heroPanel_.get(); }

private:
    // --- shared steps of the sheets ---
    // A sheet opened over another one first closes that one by its cancel action.
    void CancelOpenSheet();
    void SetTitle(const std::string& title);
    // Portrait (by the unit kind's prefix, or "tower_" for every kind), frame, hero
    // badge, texts and level of a unit.
    void ShowUnitHead(const IUnitReadout& unit, bool towerPrefix);
    void ShowRows(const FitRowTexts& rows);
    void ShowComponentRows(const IUnitReadout& unit);
    void ShowPlugItems(const IUnitReadout& unit, bool clearFirst);
    void HideSubBlocks();
    void ShowHeroSkillInfo(AUnit* aUnit);
    void ShowLevel(const IUnitReadout& unit);
    void RunAction(Action& which);
    void ClearRows();
    void ClearPlugItems();
    void ClearDescriptionLines();
    void DestroyMonsterModel();
    // The sheet panel grows from 0; `bar` (when set) is shown after it and its buttons
    // slide in one after another.
    void GrowSheet(float time, engine::GameObject* bar, float slideTime);
    void SlideInBar(const std::shared_ptr<engine::Sequence>& sequence, engine::GameObject* bar, float slideTime);
    void CloseComponentDetail();
    void StopTweens();
    // Sizes the sheet panel and the component detail to what they show.
    void LayOut();
    void Keep(const engine::TweenPtr& tween) { tweens_.push_back(tween); }
    std::string Language(std::int32_t id) const;
    void SetLabel(engine::GameObject* go, const std::string& text) const;
    void ShowTip(std::int32_t textId) const;
    bool NothingShown() const;

    std::unique_ptr<HeroPanel> heroPanel_;
    std::vector<AUnitComponent*> returnOnClose_;
    std::vector<engine::TweenPtr> tweens_;
    qo_Timer::Handle entranceHandle_;
    // The sheet's actions while a component detail lies over it.
    Action sheetConfirmAction_, sheetCancelAction_;
    bool detailOverSheet_ = false;
    bool closing_ = false;
    // Where each button of the bars rests.
    std::map<const engine::Transform*, float> barRestX_;
};

} // namespace KV
