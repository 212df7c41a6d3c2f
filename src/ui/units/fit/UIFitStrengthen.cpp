/*
 * Fills the fit sheet with a preview of one unit's level-up, its stats now beside those of the
 * next level, and stores what confirm and cancel will do. The refusals come first, before the
 * sheet is touched, so a refused call leaves the sheet as it was or closes an empty page. After
 * that the order is to clear old rows, prepare the level-up, read both sets of stats, build the
 * rows, store the two actions and start the entrance on the next frame. Both actions share fitUnit
 * with the rest of the page and clear it when they run.
 */
#include "ui/units/fit/UIFit.h"

#include "battle/units/base/AUnitComponent.h"
#include "battle/units/base/IUnitCommands.h"
#include "battle/units/base/IUnitReadout.h"
#include "contracts/IBattleManager.h"
#include "contracts/IBattleModel.h"
#include "core/hub/SingletonHub.h"
#include "core/media/GameObjectExtension.h"
#include "data/model/Bag.h"
#include "data/model/Model.h"
#include "data/tables/unit/UnitVO.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "progression/levels/LevelSystem.h"
#include "ui/widgets/CallPageParts.h"
#include "ui/battle/run/UINodeTree.h"

namespace KV {
namespace {

void SetShown(const engine::Ref<engine::GameObject>& go, bool shown) {
    if (engine::GameObject* g = go.get()) g->SetActive(shown);
}

} // namespace

bool UIFit::OnStrengthenUnit(AUnit* target, Action ConfirmCallBack, Action CancelCallBack) {
    const IUnitReadout* read = IUnitReadout::Of(target);
    if (!read) {
        if (NothingShown()) WQUIPage::ClosePage(this);
        return false;
    }
    // A next level of zero or below counts as no next level, so the player gets a tip instead of a
    // sheet.
    if (read->ReadRecord().NextLv <= 0) {
        ShowTip(NoNextLevelText);
        engine::log::Debug("Strengthen refused: the next level is {0}", read->ReadRecord().NextLv);
        if (NothingShown()) WQUIPage::ClosePage(this);
        return false;
    }
    CancelOpenSheet();
    ClearRows();
    SetShown(NormalUnitFitPanel, true);
    fitUnit = target;
    // Runs before both attribute reads below, so the two columns are read from the unit in its
    // prepared state.
    IUnitCommands::Of(target)->CommandPrepareLevelUp();
    const FitStats now = FitStats::Of(read->ReadAttributes());
    // Starts as a copy of the current stats, so a unit without next-level attributes is compared
    // with itself.
    FitStats next = now;
    if (const auto nextAttr = read->ReadNextLevelAttributes()) next = FitStats::Of(*nextAttr);

    SetTitle(Language(StrengthenTitleText));
    ShowUnitHead(*read, true);
    if (read->ReadRecord().isHeroCreatureUnitVO()) engine::log::Debug("Strengthen: the unit is a hero");
    SetLabel(FitUnitLevel.get(), std::to_string(Singleton<LevelSystem>::Dock().GetLevel(read->ReadRecord().ID, 0)));
    ShowRows(FitRows::Compare(now, next, FitCompareRule::Strengthen, Language(IntervalSuffixText)));

    if (engine::GameObject* pref = FitCompBref.get()) {
        for (const AUnitComponent* component : read->ReadMountedComponents()) {
            if (!component) continue;
            engine::GameObject* row = GameObjectExtension::Clone(pref, pref->transform().parent(), true);
            if (engine::GameObject* facePanel = CallPageParts::Find(row, "FacePanel")) facePanel->SetActive(false);
            // The four lists grow together, one entry per row, so one index reaches the same row
            // in each of them.
            FitCompImages.emplace_back(CallPageParts::Find(row, "FacePanel/Face"));
            FitSelects.emplace_back(CallPageParts::Find(row, "FacePanel/AddSign"));
            FitComDis.emplace_back(CallPageParts::Find(row, "Content/Detail"));
            FitCompObjects.emplace_back(row);
            row->SetActive(true);
            SetLabel(FitComDis.back().get(), component->CompName);
        }
    }
    SetShown(FitPropertyPanel, true);
    SetShown(FitNormalCompsPanel, !read->ReadMountedComponents().empty());
    HideSubBlocks();

    fitCancelAction = [this, cancel = std::move(CancelCallBack)] {
        fitUnit = nullptr;
        if (cancel) cancel();
    };
    fitConfirmAction = [this, confirm = std::move(ConfirmCallBack)] {
        engine::log::Debug("Strengthen");
        // The level is raised before the bag and the battle are saved, so both saves run on the
        // raised unit.
        if (fitUnit) IUnitCommands::Of(fitUnit)->CommandLevelUp();
        Model::BagObj().Save();
        IBattleModel* battle = Model::Battle();
        if (IBattleManager* manager = battle ? battle->Manager() : nullptr) manager->SaveBattle();
        if (battle) battle->SetCurNodeComplete();
        CloseThis();
        fitUnit = nullptr;
        WQUIPage::ShowPage<UINodeTree>();
        if (confirm) confirm();
    };
    AttributeShow(read->ReadRecord());
    LayOut();

    // Drops an entrance still waiting from an earlier call, so that only the latest one runs.
    entranceHandle_.Cancel();
    qo_Timer::NextFrameExecute([this] { GrowSheet(StrengthenGrowTime, FitButton.get(), StrengthenGrowTime); },
                               &entranceHandle_);
    return true;
}

} // namespace KV
