// The press, drag and common release of troops and bench entries in the deployment,
// and the removal of a placed troop.
#include "battle/manager/controller/BattleControllerNew.h"
#include "battle/manager/controller/ControllerScreens.h"
#include "battle/manager/controller/DropFeedback.h"
#include "battle/units/base/AUnit.h"
#include "battle/units/creatures/ACreature.h"
#include "battle/units/support/CacheUnit.h"
#include "core/hub/SingletonHub.h"
#include "core/media/GameObjectExtension.h"
#include "core/media/InputSystem.h"
#include "data/store/DataBase.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace KV {
namespace {

// Each screen hook reached through this may be unset, so the code here either tests the hook
// before calling it or passes it to ControllerScreens::Run.
ControllerScreens& Screens() { return Singleton<ControllerScreens>::Dock(); }

// The pointer has moved far enough since the press for a drag.
bool DragLongEnough() {
    // Compares squared lengths to avoid a root: the press must move more than 3 units. A move of
    // (2, 2, 0) gives 8 and is still a tap, while (3, 1, 0) gives 10 and starts a drag.
    const engine::Vector3 v = InputSystem::sMoveVector();
    return v.x * v.x + v.y * v.y + v.z * v.z > 9.f;
}

// The deploy page's troop button shows the sale of a dragged entry.
void ShowSale(bool sellState, std::int32_t value) {
    // With sellState false, as for a hero, the button keeps its current state, but the value is
    // still passed on.
    ControllerScreens& screens = Screens();
    if (sellState && screens.SetTroopButtonState) screens.SetTroopButtonState(2);
    if (screens.SetSellable) screens.SetSellable(true, value);
}

engine::GameObject* ParentObject(engine::GameObject* go) {
    engine::Transform* parent = go ? go->transform().parent() : nullptr;
    return parent ? &parent->gameObject() : nullptr;
}

} // namespace

// The ray may hit a child of a stage, so the parent is tried when the hit object is not a key of
// the bench map. If neither is a key, the raw hit is returned, not null. Callers must therefore
// check the result with EntryOf or IsBenchPlace before treating it as a stage.
engine::GameObject* BattleControllerNew::CastStage() {
    pickRay = PointerRay();
    if (!Cast(pickRay, pickHitUnit, ControllerCacheHandle)) return nullptr;
    engine::GameObject* hit = pickHitUnit.gameObject();
    if (!deployCachedDataDic_ || deployCachedDataDic_->contains(hit)) return hit;
    engine::GameObject* parent = ParentObject(hit);
    return parent && deployCachedDataDic_->contains(parent) ? parent : hit;
}

// The collider sits on a child of the handle, and the histories are keyed by the handle, hence the
// parent. The cast overwrites pickRay and pickHit.
engine::GameObject* BattleControllerNew::CastTroopHandle() {
    pickRay = PointerRay();
    if (!Cast(pickRay, pickHit, SelecUnittHandle)) return nullptr;
    return ParentObject(pickHit.gameObject());
}

// A null result means either an empty bench place or an object that is no bench place at all;
// IsBenchPlace tells the two apart.
BattleControllerNew::Entry BattleControllerNew::EntryOf(engine::GameObject* stage) const {
    if (!deployCachedDataDic_ || !stage) return nullptr;
    const Entry* entry = deployCachedDataDic_->get(stage);
    return entry ? *entry : nullptr;
}

bool BattleControllerNew::IsBenchPlace(engine::GameObject* place) const {
    return place && deployCachedDataDic_ && deployCachedDataDic_->contains(place);
}

// A null entry empties the place but keeps its key, so the stage still counts as a bench place and
// can take a drop.
void BattleControllerNew::SetEntry(engine::GameObject* stage, Entry entry) {
    if (!deployCachedDataDic_ || !stage) return;
    (*deployCachedDataDic_)[stage] = std::move(entry);
}

void BattleControllerNew::PickSelectedUnit() {
    // The bench is tested first and ends the search even when the stage is empty, so a press on it
    // never picks a field troop behind it.
    if (engine::GameObject* stage = CastStage()) {
        if (EntryOf(stage)) dragFromCachedStageGO = stage;
        return;
    }
    engine::GameObject* handle = CastTroopHandle();
    if (!handle) return;
    if (handle->name().find("SelectUnitHandle") != std::string::npos) {
        pickUnitSelectHandle = handle;
        // Kept from the press because the handle is destroyed when the drag starts, and the cell
        // it stood on is still needed then.
        PickUnitSelectPosition = handle->transform().position();
    } else if (handle->name().find("SelectEnemyHandle") != std::string::npos) {
        pickEnemySelectHandle = handle;
    }
}

void BattleControllerNew::DragSelectUnit() {
    const bool longEnough = DragLongEnough();
    // The two flags let a drag start once per press; later calls only move what is already
    // dragged.
    if (!isDragUnitFromCachedStage && !isDragComponentFromCached && dragFromCachedStageGO && longEnough) {
        if (const Entry entry = EntryOf(dragFromCachedStageGO)) {
            // The sign of the key separates the kinds of entry: above 0 is a troop's unit id,
            // otherwise a component whose id is the negated key. Key -5 is component 5.
            if (entry->Key <= 0)
                StartDragComponent(dragFromCachedStageGO, entry);
            else
                StartDragCachedTroop(dragFromCachedStageGO, entry);
            ControllerScreens::Run(Screens().CloseBufferTips);
            if (DropFeedback::IsTutorialBattle()) {
                DataBase::SetInt("FirstFusionUnit", 1);
                ControllerScreens::Run(Screens().HideGuideArrow);
            }
        }
    }
    // Once the pointer has moved this far the press is no longer a tap, so the release will not
    // open the enemy's properties.
    if (pickEnemySelectHandle && longEnough) pickEnemySelectHandle = nullptr;
    if (pickUnitSelectHandle && longEnough) StartDragFieldTroop();
    if (isDragUnitInBattle || isDragUnitFromCachedStage) {
        engine::GameObject* stage = CastStage();
        // CastStage can return an object outside the bench map, which must not be highlighted.
        if (stage && !IsBenchPlace(stage)) stage = nullptr;
        if (stage != dragOnCacheStageGO) {
            if (dragOnCacheStageGO) SetStageHighlight(dragOnCacheStageGO, unselectColor, false);
            if (stage) SetStageHighlight(stage, selectColor, true);
            dragOnCacheStageGO = stage;
        }
        pickRay = PointerRay();
        // When the ray misses the ground layer, no new preview position is given for this step.
        if (Cast(pickRay, pickHit, EarthLayer)) {
            ShowSelectToSet(pickHit.point, ControllerShowUnitFor::Move, PickUnitSave);
            ShowSelectToSet(pickHit.point, ControllerShowUnitFor::Set, PickUnitSave);
            RefreshCachedView(false);
        }
    }
    if (isDragComponentFromCached) DragComponent();
}

void BattleControllerNew::StartDragCachedTroop(engine::GameObject* stage, const Entry& entry) {
    SelectTroopIdToSet(entry->Key);
    pickUnitId_ = entry->Key;
    PickUnitSave = entry->Value;
    PickUnitStarLevel = TranslateSaveToLevel(entry->Value);
    // The stage is emptied as the drag begins, so the troop is held only by the selection fields
    // until the drop settles it.
    SetEntry(stage, nullptr);
    isDragUnitFromCachedStage = true;
    // A save text starting with star level 2 gives a sale value of 6 x 4 = 24.
    ShowSale(!DropFeedback::IsHero(entry->Key), TroopSaleValue(PickUnitStarLevel));
}

void BattleControllerNew::StartDragFieldTroop() {
    engine::GameObject* handle = pickUnitSelectHandle;
    // Cleared before the checks, so a handle without a troop is not tried again on the next move.
    pickUnitSelectHandle = nullptr;
    const PlacedTroop* troop = SetedTroopsHistory.get(handle);
    AUnit* first = FirstUnitOf(handle);
    if (!troop || !first) return;
    const std::int32_t unitId = troop->UnitId;
    // Save text, star level and unit id must be read before RemoveCachedTroop, which destroys the
    // units and erases the history entry that troop points to.
    PickUnitSave = first->ToSaveValue();
    PickUnitStarLevel = first->StarLevel;
    SelectTroopIdToSet(unitId);
    pickUnitId_ = unitId;
    RemoveCachedTroop(handle);
    isDragUnitInBattle = true;
    if (IBattleManager* manager = Manager()) {
        std::int32_t x = 0, z = 0;
        manager->LocationIndex(PickUnitSelectPosition, x, z);
        manager->UnViewNewSetPosition(unitId, x, z);
    }
    ShowSale(!DropFeedback::IsHero(unitId), TroopSaleValue(PickUnitStarLevel));
    ControllerScreens::Run(Screens().CloseBufferTips);
}

void BattleControllerNew::DropSelectUnit() {
    ControllerScreens& screens = Screens();
    // The drag card and stage highlight are cleared before any branch, so the early returns below
    // cannot leave them on screen.
    if (toSetUnitUIDrag) {
        ControllerScreens::Run(screens.CloseDragCard);
        toSetUnitUIDrag = nullptr;
    }
    if (dragOnCacheStageGO) {
        SetStageHighlight(dragOnCacheStageGO, unselectColor, false);
        dragOnCacheStageGO = nullptr;
    }
    const bool dragging = isDragComponentFromCached || isDragUnitFromCachedStage || isDragUnitInBattle;
    // A stage was pressed but no drag began, so this is a tap: it opens the component's or the
    // unit's sheet and changes nothing on the bench.
    if (dragFromCachedStageGO && !dragging) {
        if (const Entry entry = EntryOf(dragFromCachedStageGO)) {
            if (entry->Key <= 0) {
                if (screens.ShowComponentSheet) screens.ShowComponentSheet(-entry->Key);
            } else if (deployCachedUnitsDic_) {
                auto shown = deployCachedUnitsDic_->find(dragFromCachedStageGO);
                if (shown != deployCachedUnitsDic_->end() && shown->second && !shown->second->Units.empty() &&
                    screens.ShowUnitSheet)
                    screens.ShowUnitSheet(shown->second->Units.front());
            }
        }
        dragFromCachedStageGO = nullptr;
        return;
    }
    if (isDragComponentFromCached) {
        DropComponent();
    } else if (isDragUnitFromCachedStage) {
        DropCachedTroop();
    } else {
        // No bench drag is active here. A handle still held means the press never became a drag,
        // so the release shows its properties.
        if (pickEnemySelectHandle || pickUnitSelectHandle) {
            engine::GameObject* handle = pickEnemySelectHandle ? pickEnemySelectHandle : pickUnitSelectHandle;
            ShowUnitProperty(handle);
            (pickEnemySelectHandle ? pickEnemySelectHandle : pickUnitSelectHandle) = nullptr;
            return;
        }
        // A release that picked nothing closes the call page, but only before the fight starts and
        // when the pointer is not over a UI object.
        if (!isDragUnitInBattle) {
            IBattleManager* manager = Manager();
            if (manager && !manager->IsStartFight() &&
                !InputSystem::IsPointerOverGameObjectInMobile(InputSystem::sPointerPosition()))
                ControllerScreens::Run(screens.CloseCallPage);
            return;
        }
        DropFieldTroop();
    }
    // Reached only after a real drop; the tap branches return earlier and leave the button state
    // alone.
    if (screens.SetTroopButtonState) screens.SetTroopButtonState(1);
}

void BattleControllerNew::RemoveCachedTroop(engine::GameObject* handle) {
    const PlacedTroop* placed = handle ? SetedTroopsHistory.get(handle) : nullptr;
    if (!placed) return;
    // Taken out first: destroying a unit may call back into the history.
    const PlacedTroop troop = *placed;
    SetedTroopsHistory.erase(handle);
    if (IBattleManager* manager = Manager())
        for (AUnit* unit : troop.Units) {
            if (!unit) continue;
            // The history stores plain AUnit pointers, so Kind decides which destroy call applies
            // and whether the cast to ACreature is needed.
            if (troop.Kind == 0)
                manager->DestroyBuilding(unit);
            else
                manager->DestroyCreature(dynamic_cast<ACreature*>(unit));
        }
    GameObjectExtension::Destroy(handle);
}

void BattleControllerNew::ShowSetUnit() {
    if (engine::GameObject* handle = CastTroopHandle()) ShowUnitProperty(handle);
}

} // namespace KV
