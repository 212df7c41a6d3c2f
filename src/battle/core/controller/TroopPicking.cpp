// The press, drag and common release of troops and bench entries in the deployment.
#include "battle/core/controller/TroopPicking.h"

#include "battle/core/controller/ComponentDrops.h"
#include "battle/core/controller/ControllerHost.h"
#include "battle/core/controller/ControllerWorld.h"
#include "battle/core/controller/DeployBench.h"
#include "battle/core/controller/TroopDrops.h"
#include "battle/core/controller/TroopPlacement.h"
#include "contracts/ICallPage.h"
#include "contracts/IControllerHud.h"
#include "contracts/IUnitSheets.h"
#include "contracts/Services.h"
#include "battle/core/controller/DropFeedback.h"
#include "battle/units/base/AUnit.h"
#include "battle/units/support/CacheUnit.h"
#include "core/hub/SingletonHub.h"
#include "core/media/InputSystem.h"
#include "data/store/DataBase.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/LayerMask.h"
#include "engine/scene/Transform.h"

namespace KV {
namespace {


// The pointer has moved far enough since the press for a drag.
bool DragLongEnough() {
    // Compares squared lengths, so no square root is needed: 9 stands for a move of 3. A move of
    // (3, 0, 0) gives 9 and is still a tap; (2, 2.5, 0) gives 10.25 and is a drag.
    const engine::Vector3 v = InputSystem::sMoveVector();
    return v.x * v.x + v.y * v.y + v.z * v.z > 9.f;
}

// The deploy page's troop button shows the sale of a dragged entry.
void ShowSale(bool sellState, std::int32_t value) {
    // State 2 is set only for an entry that may be sold; the callers pass false for a hero. The
    // value goes to the HUD in both cases. DropSelectUnit sets the button to state 1 once the drop
    // is settled.
    if (sellState) Services::Get<IControllerHud>().SetTroopButtonState(2);
    Services::Get<IControllerHud>().SetSellable(true, value);
}

} // namespace

// Keeps references only, so the bench, placement, drag state, host and both drop handlers must
// outlive this object. The drag state is shared with the drop handlers' side through the same
// context.
TroopPicking::TroopPicking(const TroopDrag::Context& context, TroopDrops& drops, ComponentDrops& components)
    : bench_(context.bench), placement_(context.placement), drag_(context.drag), host_(context.host), drops_(drops),
      components_(components) {
    EarthLayer = engine::LayerMask::GetMask({"Earth"});
}

void TroopPicking::PickSelectedUnit() {
    // A bench stage under the pointer wins over any tap handle. Even an empty stage ends the press
    // here, so a troop behind it is not picked.
    if (engine::GameObject* stage = drops_.CastStage()) {
        if (bench_.EntryOf(stage)) drag_.dragFromCachedStageGO = stage;
        return;
    }
    engine::GameObject* handle = drops_.CastTroopHandle();
    if (!handle) return;
    // The name is searched, not compared whole, so a handle whose name has something added still
    // matches.
    if (handle->name().find("SelectUnitHandle") != std::string::npos) {
        drag_.pickUnitSelectHandle = handle;
        // The position is kept apart from the handle because StartDragFieldTroop needs it after
        // the handle has been destroyed.
        drag_.PickUnitSelectPosition = handle->transform().position();
    } else if (handle->name().find("SelectEnemyHandle") != std::string::npos) {
        drag_.pickEnemySelectHandle = handle;
    }
}

void TroopPicking::DragSelectUnit() {
    const bool longEnough = DragLongEnough();
    // The two flags let a bench drag start once per press; later calls only move what is already
    // being dragged.
    if (!drag_.isDragUnitFromCachedStage && !drag_.isDragComponentFromCached && drag_.dragFromCachedStageGO &&
        longEnough) {
        if (const Entry entry = bench_.EntryOf(drag_.dragFromCachedStageGO)) {
            // The sign of the key tells the kinds apart: a positive key is a unit id, zero or less
            // means a component, whose id is the negated key.
            if (entry->Key <= 0)
                components_.StartDragComponent(drag_.dragFromCachedStageGO, entry);
            else
                StartDragCachedTroop(drag_.dragFromCachedStageGO, entry);
            Services::Get<IControllerHud>().CloseBufferTips();
            if (DropFeedback::IsTutorialBattle(host_.Fight())) {
                DataBase::SetInt("FirstFusionUnit", 1);
                Services::Get<IControllerHud>().HideGuideArrow();
            }
        }
    }
    // Enemies cannot be dragged. Forgetting the handle after a long move keeps the release from
    // opening the enemy's sheet as if it were a tap.
    if (drag_.pickEnemySelectHandle && longEnough) drag_.pickEnemySelectHandle = nullptr;
    if (drag_.pickUnitSelectHandle && longEnough) StartDragFieldTroop();
    // Tested after the starts above, so a drag that has just begun gets its highlight and previews
    // in the same call.
    if (drag_.isDragUnitInBattle || drag_.isDragUnitFromCachedStage) {
        engine::GameObject* stage = drops_.CastStage();
        if (stage && !bench_.IsBenchPlace(stage)) stage = nullptr;
        // The colours change only when the pointer enters another stage, and the old stage is
        // reset before the new one is lit, so at most one stays highlighted.
        if (stage != drag_.dragOnCacheStageGO) {
            if (drag_.dragOnCacheStageGO)
                bench_.SetStageHighlight(drag_.dragOnCacheStageGO, DeployBench::kUnselectColor, false);
            if (stage) bench_.SetStageHighlight(stage, DeployBench::kSelectColor, true);
            drag_.dragOnCacheStageGO = stage;
        }
        engine::RaycastHit pickHit;
        // When the ray misses the Earth layer, both previews stay where they were last shown.
        if (ControllerWorld::Cast(host_.PointerRay(), pickHit, EarthLayer)) {
            placement_.ShowSelectToSet(pickHit.point, ControllerShowUnitFor::Move, drag_.PickUnitSave);
            placement_.ShowSelectToSet(pickHit.point, ControllerShowUnitFor::Set, drag_.PickUnitSave);
            bench_.RefreshCachedView(false);
        }
    }
    if (drag_.isDragComponentFromCached) components_.DragComponent();
}

void TroopPicking::StartDragCachedTroop(engine::GameObject* stage, const Entry& entry) {
    placement_.SelectTroopIdToSet(entry->Key);
    drag_.pickUnitId_ = entry->Key;
    // The save value carries the troop's state through the drag, since its bench entry is cleared
    // just below; the previews are built from it.
    drag_.PickUnitSave = entry->Value;
    drag_.PickUnitStarLevel = DeployBench::TranslateSaveToLevel(entry->Value);
    bench_.SetEntry(stage, nullptr);
    drag_.isDragUnitFromCachedStage = true;
    if (drag_.rules.sellsTroops)
        ShowSale(!DropFeedback::IsHero(entry->Key), TroopDrops::TroopSaleValue(drag_.PickUnitStarLevel));
}

void TroopPicking::StartDragFieldTroop() {
    engine::GameObject* handle = drag_.pickUnitSelectHandle;
    // Cleared before the checks, so a handle with no troop or no unit is not tried again on the
    // next move.
    drag_.pickUnitSelectHandle = nullptr;
    const PlacedTroop* troop = placement_.SetTroopsHistory().get(handle);
    AUnit* first = placement_.FirstUnitOf(handle);
    if (!troop || !first) return;
    // The id, save value and star level must be read before RemoveCachedTroop, which destroys the
    // units and erases the record that troop points into.
    const std::int32_t unitId = troop->UnitId;
    drag_.PickUnitSave = first->ToSaveValue();
    drag_.PickUnitStarLevel = first->StarLevel;
    placement_.SelectTroopIdToSet(unitId);
    drag_.pickUnitId_ = unitId;
    placement_.RemoveCachedTroop(handle);
    drag_.isDragUnitInBattle = true;
    if (IBattleBody* fight = host_.Fight()) {
        std::int32_t x = 0, z = 0;
        // The freed cell is worked out from the position saved at the press, because the handle is
        // gone by now.
        fight->Grid().LocationIndex(drag_.PickUnitSelectPosition, x, z);
        fight->Placement().UnViewNewSetPosition(unitId, x, z);
    }
    if (drag_.rules.sellsTroops)
        ShowSale(!DropFeedback::IsHero(unitId), TroopDrops::TroopSaleValue(drag_.PickUnitStarLevel));
    Services::Get<IControllerHud>().CloseBufferTips();
}

void TroopPicking::DropSelectUnit() {
    placement_.CloseDragCard();
    // The highlight is taken off before any branch, so each way out leaves the bench uncoloured.
    // The drop handlers therefore find no hovered stage in the drag state.
    if (drag_.dragOnCacheStageGO) {
        bench_.SetStageHighlight(drag_.dragOnCacheStageGO, DeployBench::kUnselectColor, false);
        drag_.dragOnCacheStageGO = nullptr;
    }
    const bool dragging =
        drag_.isDragComponentFromCached || drag_.isDragUnitFromCachedStage || drag_.isDragUnitInBattle;
    // A stage was pressed but no drag began, so this was a tap: it opens a sheet and leaves the
    // bench as it is.
    if (drag_.dragFromCachedStageGO && !dragging) {
        if (const Entry entry = bench_.EntryOf(drag_.dragFromCachedStageGO)) {
            if (entry->Key <= 0) {
                // The negated key is the component id: key -12 opens sheet 12.
                Services::Get<IUnitSheets>().ShowComponentSheet(-entry->Key);
            } else if (bench_.Shown()) {
                auto shown = bench_.Shown()->find(drag_.dragFromCachedStageGO);
                if (shown != bench_.Shown()->end() && shown->second && !shown->second->Units.empty())
                    Services::Get<IUnitSheets>().ShowUnitSheet(shown->second->Units.front());
            }
        }
        drag_.dragFromCachedStageGO = nullptr;
        return;
    }
    if (drag_.isDragComponentFromCached) {
        components_.DropComponent();
    } else if (drag_.isDragUnitFromCachedStage) {
        drops_.DropCachedTroop();
    } else {
        // A handle that is still set here was tapped, because a long move would have cleared it in
        // DragSelectUnit.
        if (drag_.pickEnemySelectHandle || drag_.pickUnitSelectHandle) {
            engine::GameObject* handle =
                drag_.pickEnemySelectHandle ? drag_.pickEnemySelectHandle : drag_.pickUnitSelectHandle;
            ShowUnitProperty(handle);
            (drag_.pickEnemySelectHandle ? drag_.pickEnemySelectHandle : drag_.pickUnitSelectHandle) = nullptr;
            return;
        }
        // Nothing was picked or dragged. Such a tap closes the call page, but only before the
        // fight starts and when the pointer is not over the interface.
        if (!drag_.isDragUnitInBattle) {
            IBattleBody* fight = host_.Fight();
            if (fight && !fight->Life().IsStartFight() &&
                !InputSystem::IsPointerOverGameObjectInMobile(InputSystem::sPointerPosition()))
                Services::Get<ICallPage>().CloseCallPage();
            return;
        }
        drops_.DropFieldTroop();
    }
    Services::Get<IControllerHud>().SetTroopButtonState(1);
}

void TroopPicking::ShowUnitProperty(engine::GameObject* handle) {
    if (!handle) return;
    Services::Get<IControllerHud>().CloseBufferTips();
    // Enemy handles and troop handles live in separate tables; a handle found in neither only
    // closes the buffer tips.
    if (const TroopPlacement::EnemyHandle* enemy = placement_.SetEnemyUnits().get(handle)) {
        Services::Get<IUnitSheets>().ShowUnitSheet(enemy->Unit);
        return;
    }
    if (const PlacedTroop* troop = placement_.SetTroopsHistory().get(handle)) {
        Services::Get<IControllerHud>().CloseGuide();
        if (!troop->Units.empty()) Services::Get<IUnitSheets>().ShowUnitSheet(troop->Units.front());
    }
}

void TroopPicking::ShowSetUnit() {
    if (engine::GameObject* handle = drops_.CastTroopHandle()) ShowUnitProperty(handle);
}

} // namespace KV
