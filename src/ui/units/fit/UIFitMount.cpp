/*
 * Tries a component on a unit by really mounting it, so the sheet can compare the stats read
 * before with those read after. The trial lives in fitUnit, fitCannonComponent and fitUnitCurHP
 * until one of the two actions ends it: confirm leaves the component mounted and settles it with
 * the bag, cancel unmounts it and brings back the earlier HP. Replacing a component is always
 * refused.
 */
#include "ui/units/fit/UIFit.h"

#include <algorithm>

#include "battle/units/base/AUnitComponent.h"
#include "battle/units/base/IUnitCommands.h"
#include "battle/units/base/IUnitReadout.h"
#include "data/model/Bag.h"
#include "data/model/Model.h"
#include "data/tables/unit/UnitVO.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"

namespace KV {
namespace {

void SetShown(const engine::Ref<engine::GameObject>& go, bool shown) {
    if (engine::GameObject* g = go.get()) g->SetActive(shown);
}

// The unit takes the component: a slot of its kind, and no second one of a
// one-of-a-kind component.
bool Accepts(const IUnitReadout& unit, const AUnitComponent& component) {
    const std::vector<std::int32_t>& slots = unit.ReadRecord().ComponentSlot;
    const std::int32_t kind = static_cast<std::int32_t>(component.UnitComponentType());
    // A unit with slot kinds 1 and 2 refuses a component of kind 3.
    if (unit.ReadAttributes().MaxComponentNum < 1 || std::find(slots.begin(), slots.end(), kind) == slots.end())
        return false;
    // Any Unique value other than 1 allows duplicates. For 1, components are compared by ID, not
    // by pointer, and null entries are skipped.
    if (component.Unique != 1) return true;
    const auto& mounted = unit.ReadMountedComponents();
    return std::none_of(mounted.begin(), mounted.end(),
                        [&](const AUnitComponent* other) { return other && other->ID() == component.ID(); });
}

} // namespace

void UIFit::OnMountComp(AUnit* aUnit, AUnitComponent* aCannonComponent, const std::string& Title,
                        bool ShowConfirmButton, Action ConfirmCallBack, Action CancelCallBack) {
    const IUnitReadout* read = IUnitReadout::Of(aUnit);
    // The null checks come first because Accepts dereferences both. A refusal runs neither
    // callback and leaves an open sheet alone.
    if (!read || !aCannonComponent || !Accepts(*read, *aCannonComponent)) {
        ShowTip(RefusedMountText);
        // Nothing of the page would show and nothing would close it.
        if (NothingShown()) WQUIPage::ClosePage(this);
        return;
    }
    // Ends an earlier trial before the stats are read; otherwise its component would count in the
    // "before" values.
    CancelOpenSheet();
    ClearRows();
    SetShown(NormalUnitFitPanel, true);
    // A copy, so the mount below cannot change the "before" stats or the saved HP.
    const IUnitReadout::Attributes current = read->ReadAttributes();
    const FitStats before = FitStats::Of(current);
    fitUnit = aUnit;
    fitCannonComponent = aCannonComponent;
    fitUnitCurHP = current.CurHP;
    // Everything read from the unit after this line already includes the component.
    IUnitCommands::Of(aUnit)->CommandMount(aCannonComponent, false, true, true);

    SetTitle(Title);
    ShowUnitHead(*read, false);
    if (read->ReadRecord().isHeroCreatureUnitVO()) engine::log::Debug("Mount: the unit is a hero");
    const FitStats after = FitStats::Of(read->ReadAttributes());
    ShowRows(FitRows::Compare(before, after, FitCompareRule::Mount, Language(IntervalSuffixText)));
    ShowComponentRows(*read);
    ShowPlugItems(*read, false);
    SetShown(FitPropertyPanel, true);
    // Read after the two calls above have filled the lists; an empty list hides its block.
    SetShown(FitNormalCompsPanel, !FitCompObjects.empty());
    SetShown(FitPlugCompsPanel, !FitPlugCompObjects.empty());
    HideSubBlocks();

    // The bag is touched only here, so a cancelled trial leaves it unchanged.
    fitConfirmAction = [this, confirm = std::move(ConfirmCallBack)] {
        if (fitCannonComponent) Model::BagObj().PullProp(fitCannonComponent);
        fitUnit = nullptr;
        fitCannonComponent = nullptr;
        if (confirm) confirm();
    };
    // The saved HP is applied after the unmount so that it has the last word: a unit that had 80
    // before the trial is set to show 80 again. The fields are cleared before the callback, so it
    // can start a new trial, and a repeated run would not unmount twice.
    fitCancelAction = [this, cancel = std::move(CancelCallBack)] {
        if (fitUnit && fitCannonComponent) {
            IUnitCommands* commands = IUnitCommands::Of(fitUnit);
            commands->CommandUnMount(fitCannonComponent, true, true);
            commands->CommandShowHP(fitUnitCurHP);
        }
        fitUnit = nullptr;
        fitCannonComponent = nullptr;
        fitUnitCurHP = 0;
        if (cancel) cancel();
    };
    AttributeShow(read->ReadRecord());
    ShowHeroSkillInfo(aUnit);
    LayOut();

    entranceHandle_.Cancel();
    // Without the confirm button a null bar is passed and only the panel grows.
    qo_Timer::NextFrameExecute(
        [this, ShowConfirmButton] { GrowSheet(EntranceTime, ShowConfirmButton ? FitButton.get() : nullptr, EntranceTime); },
        &entranceHandle_);
}

// Unlike a refused mount, this closes the page even while a sheet is showing.
void UIFit::OnReplaceComp(AUnit*, AUnitComponent*, const std::string&, bool, Action, Action) {
    ShowTip(RefusedMountText);
    WQUIPage::ClosePage(this);
}

} // namespace KV
