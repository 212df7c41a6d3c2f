/*
 * Turns pointer input into battlefield actions on each update. While a battle is Playing, a press
 * selects a unit or starts cannon aiming. In the Set state, press, move and release become pick,
 * drag and drop of a building, a terrain piece or the ground. These stages share the picked layer,
 * the picked unit or piece, and a flag telling whether a move has begun. A drag alters the live
 * battle at once, swapping the building for a copy or pulling the piece out of the map, so a
 * refused drop relies on the values saved at pick time.
 */
#include "battle/manager/BattleScreens.h"
#include "battle/manager/controller/BattleControllerNew.h"
#include "battle/manager/controller/ControllerScreens.h"
#include "battle/map/MapData.h"
#include "battle/map/MapWeightModifier.h"
#include "battle/units/base/AUnit.h"
#include "battle/units/base/UnitFactory.h"
#include "contracts/IBattleModel.h"
#include "core/define/Define.h"
#include "core/ecs/MonoMap.h"
#include "core/hub/Source.h"
#include "core/media/InputSystem.h"
#include "data/model/Model.h"
#include "data/store/DataBase.h"
#include "data/store/RecordCentre.h"
#include "data/tables/stage/StageRewardVODictionary.h"
#include "engine/core/Time.h"
#include "engine/physics/Colliders.h"
#include "engine/render/Renderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "progression/run/Node.h"
#include "progression/run/NodeTree.h"
#include "tutorial/GuideKey.h"

namespace KV {
namespace {

constexpr std::int32_t kTipBuildingRefused = 910007;
constexpr std::int32_t kTipPiecePathBlocked = 910006;
constexpr std::int32_t kTipPieceRefused = 910009;

ControllerScreens& Screens() { return Singleton<ControllerScreens>::Dock(); }

// The callback may be unset, in which case the tip is silently dropped.
void ShowTip(std::int32_t textId) {
    if (auto& tip = Singleton<BattleScreens>::Dock().ShowTip) tip(textId);
}

void SetMarkerMaterial(engine::GameObject* marker, bool able) {
    if (!marker) return;
    if (auto* renderer = marker->GetComponent<engine::Renderer>())
        renderer->SetSharedMaterial(able ? Source::Battle::MassifAbleMaterial : Source::Battle::MassifDisableMaterial);
}

// Null counts as not a creature, so callers still have to test the pointer before using the unit.
bool IsCreature(const AUnit* unit) { return unit && unit->UType() == UnitType::Creature; }

} // namespace

// The press is handled before IsAiming is tested, so a press that starts an aim already gets its
// first AimUpdate in the same frame. While aiming, moves and releases go to the cannon and never
// reach the selected unit.
void BattleControllerNew::M_update() {
    IBattleManager* manager = Manager();
    const BattleManagerMode state = manager ? manager->State() : BattleManagerMode::None;
    if (state == BattleManagerMode::Playing) {
        if (InputSystem::sIsPointerDown()) {
            PickSelectedUnit();
            // A press that picks nothing of the field aims the cannon, when there is one.
            if (!pickUnitSelectHandle && !pickEnemySelectHandle && !dragFromCachedStageGO) TryBeginAim();
            IBattleModel* battle = Model::Battle();
            // The default of 0 keeps the guide call from running when no value is stored; only 1
            // and 2 let a press close the guide, and only in a normal battle.
            const std::int32_t remind = DataBase::GetInt(GuideKey::RemindSUmmonFusionUnit, 0);
            if (battle && battle->BattleType() == BattleType::NormalBattle && (remind == 1 || remind == 2))
                ControllerScreens::Run(Screens().CloseGuide);
        }
        if (IsAiming) {
            if (InputSystem::sIsPointerMoveWithOverObj()) {
                isAimMoved = true;
                Aim(PointerPoint());
            }
            AimUpdate(engine::Time::deltaTime());
            if (InputSystem::sIsPointerUpWithOverObj()) EndAim();
        } else {
            if (InputSystem::sIsPointerMoveWithOverObj()) DragSelectUnit();
            if (InputSystem::sIsPointerUpWithOverObj()) DropSelectUnit();
        }
    } else {
        if (IsAiming) {
            // The fight stopped under the finger: no shot.
            isAttackable = false;
            EndAim();
        }
        if (state == BattleManagerMode::Set) {
            if (InputSystem::sIsPointerDown() && !isMovingCamera) PickObject();
            if (InputSystem::sIsPointerMoveWithOverObj()) DragObject();
            if (InputSystem::sIsPointerUpWithOverObj()) DropObject();
        }
    }
    // Runs in every state and after the input handling, so camera flags changed by a pick or drop
    // are already set for this frame.
    AController::M_update();
}

// ---- Pick ----

void BattleControllerNew::PickObject() {
    // Only records what was hit; nothing on the map changes until the first move. A ray that hits
    // nothing leaves curPickLayer as the last drop left it, empty, so the following drag and drop
    // do nothing.
    pickRay = PointerRay();
    if (!uIBattle && Screens().FindBattleHud) uIBattle = Screens().FindBattleHud();
    isAssignPopON = false;
    if (!Cast(pickRay, pickHit, PickLayer)) return;
    curPickLayer = pickHit.layerName();
    if (*curPickLayer == "Unit") {
        AObject* owner = nullptr;
        // The ray yields a collider, and the owning object is looked up from it. A collider that
        // is not a box, or an owner that is not a unit, leaves pickUnit null, which the drag and
        // drop code tolerates.
        if (auto* box = dynamic_cast<engine::BoxCollider*>(pickHit.collider))
            owner = Singleton<MonoMap>::Dock().LocateComponent<engine::BoxCollider>(box);
        pickUnit = dynamic_cast<AUnit*>(owner);
        // DropBuilding returns the building to this position when the new place is refused.
        if (pickUnit) pickObjOreginPos = pickUnit->Position();
        StopCameraMove();
    } else if (*curPickLayer == "Earth") {
        StopCameraMove();
        // Dragging the ground scrolls the camera along z until DropObject turns the flag off
        // again.
        SetCameraControlFlagZ(true);
    } else if (*curPickLayer == "EvaObjBox") {
        StopCameraMove();
        // The list is copied before anything is pulled out, because DropTerrainPiece swaps this
        // copy back in when the drop is refused.
        MapData& map = Singleton<MapData>::Dock();
        *EvaObjBoxOperateOEvaList = map.CurEvaList;
        std::int32_t x = 0;
        std::int32_t z = 0;
        engine::GameObject* hitObject = pickHit.gameObject();
        // The cell comes from the object's own position, not from the point hit on its surface,
        // which could lie over a neighbouring cell.
        LocationIndexOf(hitObject ? hitObject->transform().position() : pickHit.point, x, z);
        SelectEvaPair = nullptr;
        map.SelectModifyEvaItem(x, z, SelectEvaPair);
        if (!SelectEvaPair) return;
        isSelectEvaobj = true;
        // Key, type, map and plus type are kept apart from the pair so that a refused drop can
        // rebuild it. A plus type of -1 means the piece had no entry in EvaPlusModifyLists.
        EvaObjBoxOperateOX = SelectEvaPair->Key.x;
        EvaObjBoxOperateOY = SelectEvaPair->Key.y;
        EvaObjBoxOperateOType = SelectEvaPair->Value;
        EvaObjBoxOperateOMap = map.CurViewMap;
        const std::int32_t* plus = map.EvaPlusModifyLists.get(SelectEvaPair);
        EvaObjBoxOperatePlusType = plus ? *plus : -1;
        evaObjChargedStars_ = 0;
        IBattleModel* battle = Model::Battle();
        const Node* node = battle && battle->Tree() ? battle->Tree()->GetCurNode() : nullptr;
        if (!node) return;
        // If several rows of the reward group carry this type, the last one sets the price. With
        // no matching row the price stays at the 0 left by the previous drop, and the piece costs
        // nothing.
        if (auto rows = Singleton<StageRewardVODictionary>::Dock().GetStageVOsByGroup(node->reward))
            for (const StageRewardVO* row : *rows)
                if (row && row->DropID == EvaObjBoxOperateOType) EvaObjBoxOperatePrice = row->Price;
    }
}

// ---- Drag ----

void BattleControllerNew::DragObject() {
    if (!curPickLayer) return;
    if (*curPickLayer == "Unit") {
        // The flag is still false on the first move of a touch, which makes this the opening step
        // of a drag.
        if (!isPickObjectkDrag) {
            ControllerScreens::Run(Screens().MoveOutAssignPanel);
            if (IBattleManager* manager = Manager()) manager->ClearMonsterPreviewGOPath();
        }
        // Returning here, or for a creature below, skips setting isPickObjectkDrag, so the release
        // is handled as a tap and the unit is not rebuilt.
        if (Screens().CurAssignState && Screens().CurAssignState() == 1) return;
        if (IsCreature(pickUnit)) return;
        DragBuilding();
    } else if (*curPickLayer == "EvaObjBox") {
        DragTerrainPiece();
    }
    isPickObjectkDrag = true;
}

void BattleControllerNew::DragBuilding() {
    IBattleManager* manager = Manager();
    if (!pickUnit || !manager || pickUnit == manager->Camp()) return;
    if (!isPickObjectkDrag) {
        // This is a local copy, so changing the identity does not touch the original unit's data.
        UnitVO vo = pickUnit->VO();
        vo.CombaterIdentity = static_cast<std::int32_t>(Combater::Player);
        const std::string save = pickUnit->ToSaveValue();
        AUnit* copy = UnitFactory::BuildUnit(vo);
        if (!copy) return;
        copy->FromSaveValue(save);
        // The saved state and the copy must both exist before this call, since the original can't
        // be read afterwards.
        manager->DestroyBuilding(pickUnit);
        pickUnit = copy;
        manager->RefreshUnitsAssignObject();
        const auto& shape = pickUnit->UnitShape();
        const float columns = static_cast<float>(shape.size());
        // The marker covers the footprint: a shape of 3 lists with 2 entries each gives a scale of
        // (3, 1, 2). The empty test keeps front() from being called on an empty shape.
        const float rows = shape.empty() ? 0.f : static_cast<float>(shape.front().size());
        if (engine::GameObject* marker = UnitObjDragSign()) {
            unitObjDragSignScale = glm::vec3(columns, 1.f, rows);
            marker->transform().SetLocalScale(unitObjDragSignScale);
            marker->SetActive(true);
        }
    }
    if (engine::GameObject* body = pickUnit->GO(); body && !body->activeSelf()) body->SetActive(true);
    engine::RaycastHit hit;
    engine::GameObject* marker = UnitObjDragSign();
    // When the ray misses the ground, the building keeps its last snapped position and colour.
    if (Cast(PointerRay(), hit, EarthLayer)) {
        pickUnit->SetActorPosition(manager->SnapMapGrid(hit.point));
        if (manager->IsBuildAvailableWithDeny(pickUnit->Position(), pickUnit->UnitShape())) {
            pickUnit->ResetToDefaultColor();
            if (pickUnit->HasAttributes()) {
                pickUnit->SetInnerAttackCircle(pickUnit->PivotPosition(), 2.f * pickUnit->CurAttr().RangeMin());
                pickUnit->SetOuterAttackCircle(pickUnit->PivotPosition(), 2.f * pickUnit->CurAttr().RangeMax());
            }
            SetMarkerMaterial(marker, true);
        } else {
            pickUnit->TurnColor(Define::Setting::DefaultBeAttackedColor);
            pickUnit->SetInnerAttackCircleFalse();
            pickUnit->SetOuterAttackCircleFalse();
            SetMarkerMaterial(marker, false);
        }
    }
    if (marker) marker->transform().SetPosition(pickUnit->Position());
}

// The first move pulls the piece out of the map. After that the piece under the pointer is a held
// one, created or moved by the map as the pointer crosses cells and dropped when the pointer
// leaves the ground.
void BattleControllerNew::DragTerrainPiece() {
    MapData& map = Singleton<MapData>::Dock();
    if (!isPickObjectkDrag) {
        ControllerScreens::Run(Screens().MoveOutAssignPanel);
        if (SelectEvaPair) map.PullModifyEvaItem(SelectEvaPair);
    }
    // False when the pick hit a box but found no pair for its cell, so there is nothing to drag.
    if (!isSelectEvaobj) return;
    IBattleManager* manager = Manager();
    engine::GameObject* marker = EvaObjDragSign();
    engine::RaycastHit hit;
    if (Cast(PointerRay(), hit, EarthLayer)) {
        std::int32_t x = 0;
        std::int32_t z = 0;
        LocationIndexOf(hit.point, x, z);
        if (marker) {
            if (!marker->activeSelf()) marker->SetActive(true);
            marker->transform().SetPosition(LocationPositionOf(x, z));
        }
        // A piece made anew is paid once per touch, and only when the stars cover it.
        const bool wouldCreate = !map.HoldEvaPair;
        // With a price of 30 and 20 stars, 20 < 30 marks the cell as disabled and nothing is
        // created. With 50 stars the piece is created, 30 are taken and evaObjChargedStars_
        // becomes 30, so creating it again later in the same touch is free.
        const bool mustPay = wouldCreate && evaObjChargedStars_ == 0 && EvaObjBoxOperatePrice > 0;
        if (mustPay && RecordCentre::CheckRecord(RecordType::BattleStar, BattleTag()) < EvaObjBoxOperatePrice) {
            SetMarkerMaterial(marker, false);
            return;
        }
        bool isNeedRefresh = false;
        bool isAvailable = false;
        bool isCreate = false;
        map.CreateOrHandleModifyEva(x, z, EvaObjBoxOperateOType, false, isNeedRefresh, isAvailable, isCreate);
        if (isCreate && mustPay) {
            if (RecordCentre::ConsumeRecord(RecordType::BattleStar, EvaObjBoxOperatePrice, BattleTag(), 0.5f)) {
                evaObjChargedStars_ = EvaObjBoxOperatePrice;
            } else {
                // The piece was created before payment, so a failed payment has to remove it again
                // and redraw the view.
                map.ClearHoldEvaPair();
                if (marker) marker->SetActive(false);
                if (manager) manager->RefreshView();
                return;
            }
        }
        if (isNeedRefresh && manager) manager->RefreshView();
        SetMarkerMaterial(marker, isAvailable);
    } else if (map.ClearHoldEvaPair()) {
        if (marker) marker->SetActive(false);
        if (manager) manager->RefreshView();
    }
}

// ---- Drop ----

void BattleControllerNew::DropObject() {
    if (curPickLayer) {
        if (*curPickLayer == "Unit") {
            DropBuilding();
        } else if (*curPickLayer == "Earth") {
            SetCameraControlFlagZ(false);
        } else if (*curPickLayer == "EvaObjBox") {
            DropTerrainPiece();
        }
    }
    // Cleared only after the drop handlers, which read both values. An empty layer also makes
    // moves without a new pick do nothing.
    curPickLayer.reset();
    isPickObjectkDrag = false;
}

void BattleControllerNew::DropBuilding() {
    ControllerScreens::Run(Screens().MoveInAssignPanel);
    IBattleManager* manager = Manager();
    if (isPickObjectkDrag && pickUnit && manager && pickUnit != manager->Camp() && !IsCreature(pickUnit)) {
        pickUnit->SetInnerAttackCircleFalse();
        pickUnit->SetOuterAttackCircleFalse();
        glm::vec3 position = pickUnit->Position();
        if (!manager->IsBuildAvailableWithDeny(position, pickUnit->UnitShape())) {
            // Falls back to the position saved by PickObject; the building is then rebuilt there
            // by the same steps as an accepted move.
            pickUnit->SetActorPosition(pickObjOreginPos);
            position = pickObjOreginPos;
            ShowTip(kTipBuildingRefused);
        }
        // The id and saved state must be read before Recycle gives the dragged copy away.
        const std::int32_t id = pickUnit->VO().ID;
        const std::string save = pickUnit->ToSaveValue();
        UnitFactory::Recycle(pickUnit);
        pickUnit = nullptr;
        manager->BuildStaticBuilding(id, position, static_cast<std::int32_t>(Combater::Player), save);
        manager->RefreshUnitsAssignObject();
        if (engine::GameObject* marker = UnitObjDragSign()) marker->SetActive(false);
        MapWeightModifier::Clear();
        MapWeightModifier::MapWeightReBuild([] {
            // Looks the manager up when the callback runs instead of holding on to the pointer
            // from this call.
            if (IBattleManager* current = Manager()) current->SetMonsterPreviewGOPath();
        });
    }
    pickUnit = nullptr;
}

// A release after a move either commits the held piece or restores the old one; a release without
// a move only sets isAssignPopON. Both paths end by clearing the state of this touch.
void BattleControllerNew::DropTerrainPiece() {
    MapData& map = Singleton<MapData>::Dock();
    IBattleManager* manager = Manager();
    if (isSelectEvaobj && isPickObjectkDrag) {
        ControllerScreens::Run(Screens().MoveInAssignPanel);
        if (engine::GameObject* marker = EvaObjDragSign()) marker->SetActive(false);
        bool isAvailable = false;
        bool testAvailable = false;
        const bool added = map.AddModifyEvaItem(true, isAvailable, testAvailable);
        if (added && isAvailable) {
            if (manager) manager->RefreshView();
        } else {
            // Put the piece back as it was picked, and give back what this touch paid.
            if (!SelectEvaPair) SelectEvaPair = std::make_shared<IBattleManager::EvaPair>();
            SelectEvaPair->Key = glm::ivec2(EvaObjBoxOperateOX, EvaObjBoxOperateOY);
            SelectEvaPair->Value = EvaObjBoxOperateOType;
            if (EvaObjBoxOperatePlusType != -1) map.EvaPlusModifyLists.insert_or_assign(SelectEvaPair, EvaObjBoxOperatePlusType);
            bool restored = false;
            map.AddModifyEva(SelectEvaPair, true, false, restored);
            // The map and list go back after AddModifyEva, so the snapshots from the pick have the
            // last word over anything that call changed in them.
            map.CurViewMap = EvaObjBoxOperateOMap;
            std::swap(map.CurEvaList, *EvaObjBoxOperateOEvaList);
            if (manager) manager->RefreshView();
            if (evaObjChargedStars_ > 0)
                RecordCentre::GetRecord(RecordType::BattleStar, evaObjChargedStars_, BattleTag(), 0.5f);
            // testAvailable picks the reason shown: true gives the refused tip 910009, false the
            // blocked path tip 910006.
            ShowTip(testAvailable ? kTipPieceRefused : kTipPiecePathBlocked);
        }
    } else if (isSelectEvaobj) {
        isAssignPopON = true;
    }
    // PickObject writes the price only for a matching row, so without this reset the next piece
    // could inherit it. Clearing the charge below likewise prevents a second refund.
    EvaObjBoxOperatePrice = 0;
    EvaObjBoxOperateOMap.reset();
    EvaObjBoxOperateOType = 0;
    EvaObjBoxOperatePlusType = -1;
    SelectEvaPair = nullptr;
    EvaObjBoxOperateOX = 0;
    EvaObjBoxOperateOY = 0;
    isSelectEvaobj = false;
    evaObjChargedStars_ = 0;
}

} // namespace KV
