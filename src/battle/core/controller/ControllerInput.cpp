/*
 * Turns pointer presses, moves and releases into field actions, with the fight's state choosing
 * the route on each Update. While Playing, input goes to picking_ or aim_; in Set, PickObject
 * casts a ray and stores the hit layer's name in curPickLayer, and DragObject and DropObject
 * branch on that name. isPickObjectDrag tells the first drag step, which takes the object out of
 * its place, from the later ones. The pick also records where the object stood, so that the drop
 * methods can undo a refused move. DropObject has to close a touch, since it clears the layer and
 * the drag flag.
 */
#include "battle/core/controller/ControllerInput.h"

#include "contracts/IFightHud.h"
#include "contracts/Services.h"
#include "battle/core/controller/CannonAim.h"
#include "battle/core/controller/ControllerHost.h"
#include "contracts/IAssignPanel.h"
#include "contracts/IControllerHud.h"
#include "battle/core/controller/ControllerWorld.h"
#include "battle/core/controller/TroopPicking.h"
#include "core/ecs/AController.h"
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
#include "engine/scene/LayerMask.h"
#include "engine/scene/Transform.h"
#include "progression/run/Node.h"
#include "progression/run/NodeTree.h"

namespace KV {
namespace {

constexpr std::int32_t kTipBuildingRefused = 910007;
// Shown for buildings too: DropBuilding uses it when the new place would close the monsters' way.
constexpr std::int32_t kTipPiecePathBlocked = 910006;
constexpr std::int32_t kTipPieceRefused = 910009;

// The tutorial's counter of the summon-and-merge reminder in the store's integer table.
constexpr const char* kRemindSummonFusionGuide = "RemindSUmmonFusionUnit";


void ShowTip(std::int32_t textId) {
    Services::Get<IFightHud>().ShowTip(textId);
}

// A missing marker or one without a Renderer is ignored, so callers pass the host's marker on
// unchecked.
void SetMarkerMaterial(engine::GameObject* marker, bool able) {
    if (!marker) return;
    if (auto* renderer = marker->GetComponent<engine::Renderer>())
        renderer->SetSharedMaterial(able ? Source::Battle::MassifAbleMaterial : Source::Battle::MassifDisableMaterial);
}

// A null unit gives false, so a false result does not prove that there is a unit; callers test the
// pointer themselves.
bool IsCreature(const AUnit* unit) { return unit && unit->UType() == UnitType::Creature; }

} // namespace

ControllerInput::ControllerInput(AController& camera, ControllerHost& host, TroopPicking& picking, CannonAim& aim)
    : camera_(camera), host_(host), picking_(picking), aim_(aim) {
    PickLayer = engine::LayerMask::GetMask({"Unit", "Earth", "EvaObjBox"});
    // Drags cast against the ground alone; with PickLayer the ray could hit the object being
    // dragged instead of the cell beneath it.
    EarthLayer = engine::LayerMask::GetMask({"Earth"});
    EvaObjBoxOperateOEvaList = std::make_unique<std::vector<IBattleManager::EvaPairPtr>>();
}

ControllerInput::~ControllerInput() = default;

// Forgets the touch without putting anything back on the field. Clearing uIBattle makes the next
// PickObject look the HUD up again.
void ControllerInput::Reset() {
    pickUnit = nullptr;
    curPickLayer.reset();
    isPickObjectDrag = false;
    isSelectEvaObj = false;
    SelectEvaPair = nullptr;
    evaObjChargedStars_ = 0;
    pickedKeptEva_ = false;
    uIBattle = nullptr;
    unitObjDragSignScale = glm::vec3(1.f);
}

// PickObject writes through this list without a null test, so no terrain piece may be picked after
// this call.
void ControllerInput::Dispose() {
    if (EvaObjBoxOperateOEvaList) EvaObjBoxOperateOEvaList->clear();
    EvaObjBoxOperateOEvaList.reset();
}

void ControllerInput::Update() {
    IBattleBody* fight = host_.Fight();
    // Without a fight the state is None, so neither branch below reads the pointer. In the Playing
    // branch fight cannot be null, because the state came from it.
    const BattleManagerMode state = fight ? fight->Life().State() : BattleManagerMode::None;
    if (state == BattleManagerMode::Playing) {
        if (InputSystem::sIsPointerDown()) {
            // Picking has to run first: PickedAny reports on this press, and only an empty pick
            // may start an aim.
            picking_.PickSelectedUnit();
            // A press that picks nothing of the field aims the cannon, when there is one.
            if (!picking_.PickedAny()) aim_.TryBeginAim();
            IBattleModel* battle = fight->Run();
            const std::int32_t remind = DataBase::GetInt(kRemindSummonFusionGuide, 0);
            if (battle && battle->BattleType() == BattleType::NormalBattle && (remind == 1 || remind == 2))
                Services::Get<IControllerHud>().CloseGuide();
        }
        // Tested after the press is handled, so an aim begun in this frame already takes this
        // frame's move and release.
        if (aim_.Aiming()) {
            if (InputSystem::sIsPointerMoveWithOverObj()) {
                aim_.MarkMoved();
                aim_.Aim(CannonAim::PointerPoint());
            }
            // Runs each frame while aiming, even with the pointer at rest, and before the release
            // ends the aim.
            aim_.AimUpdate(engine::Time::deltaTime());
            if (InputSystem::sIsPointerUpWithOverObj()) aim_.EndAim();
        } else {
            if (InputSystem::sIsPointerMoveWithOverObj()) picking_.DragSelectUnit();
            if (InputSystem::sIsPointerUpWithOverObj()) picking_.DropSelectUnit();
        }
    } else {
        // The fight stopped under the finger: no shot.
        if (aim_.Aiming()) aim_.Cancel();
        if (state == BattleManagerMode::Set) {
            // A press during a camera move picks nothing; curPickLayer then stays empty and the
            // drag and drop calls below do nothing. Pick, drag and drop run in this order, so one
            // frame can carry a whole touch.
            if (InputSystem::sIsPointerDown() && !camera_.isMovingCamera) PickObject();
            if (InputSystem::sIsPointerMoveWithOverObj()) DragObject();
            if (InputSystem::sIsPointerUpWithOverObj()) DropObject();
        }
    }
}

// ---- Pick ----

void ControllerInput::PickObject() {
    pickRay = host_.PointerRay();
    if (!uIBattle) uIBattle = Services::Get<IAssignPanel>().FindBattleHud();
    isAssignPopON = false;
    // With no hit the layer stays empty, as the last DropObject left it, and the rest of the touch
    // is ignored.
    if (!ControllerWorld::Cast(pickRay, pickHit, PickLayer)) return;
    curPickLayer = pickHit.layerName();
    if (*curPickLayer == "Unit") {
        AObject* owner = nullptr;
        // The unit is found through its box collider, which MonoMap maps back to the owning
        // object. Another kind of collider, or an owner that is not an AUnit, leaves pickUnit
        // null, which the drag and drop code tests for.
        if (auto* box = dynamic_cast<engine::BoxCollider*>(pickHit.collider))
            owner = Singleton<MonoMap>::Dock().LocateComponent<engine::BoxCollider>(box);
        pickUnit = dynamic_cast<AUnit*>(owner);
        // DropBuilding returns the building here when the new place is refused.
        if (pickUnit) pickObjOriginPos = pickUnit->Position();
        camera_.StopCameraMove();
    } else if (*curPickLayer == "Earth") {
        camera_.StopCameraMove();
        // Lets the touch drag the camera until DropObject clears the flag again.
        camera_.SetCameraControlFlagZ(true);
    } else if (*curPickLayer == "EvaObjBox") {
        camera_.StopCameraMove();
        // The list is copied before the edit is touched, so a refused drop can restore it. The
        // copy holds shared pointers, not new pairs: it preserves which pieces are listed, while a
        // pair's cell and type are saved separately below.
        MapData& map = Singleton<MapData>::Dock();
        *EvaObjBoxOperateOEvaList = map.Layout().CurEvaList;
        std::int32_t x = 0;
        std::int32_t z = 0;
        engine::GameObject* hitObject = pickHit.gameObject();
        // Uses the hit object's own position rather than the hit point, so that touching the edge
        // of a box still gives the cell the piece stands on.
        ControllerWorld::LocationIndexOf(host_.Fight(), hitObject ? hitObject->transform().position() : pickHit.point, x, z);
        SelectEvaPair = nullptr;
        pickedKeptEva_ = false;
        // Pieces already in the edit are searched first; the map's own pieces are tried only when
        // none is found there.
        map.SelectModifyEvaItem(x, z, SelectEvaPair);
        // A piece of the map itself is picked up as well; it joins the edit once dragged.
        if (!SelectEvaPair) pickedKeptEva_ = map.SelectKeptEvaItem(x, z, SelectEvaPair);
        // isSelectEvaObj is not set on this path, so DragTerrainPiece moves nothing.
        if (!SelectEvaPair) return;
        isSelectEvaObj = true;
        EvaObjBoxOperateOX = SelectEvaPair->Key.x;
        EvaObjBoxOperateOY = SelectEvaPair->Key.y;
        EvaObjBoxOperateOType = SelectEvaPair->Value;
        EvaObjBoxOperateOMap = map.Layout().CurViewMap;
        // A kept piece has its plus units in the old table, an edited one in the modify list. -1
        // stands for no entry, and the drop then writes none back.
        const std::int32_t* plus = pickedKeptEva_ ? (map.Edit().OldEvaPlusUnits ? map.Edit().OldEvaPlusUnits->get(SelectEvaPair) : nullptr)
                                                  : map.Edit().EvaPlusModifyLists.get(SelectEvaPair);
        EvaObjBoxOperatePlusType = plus ? *plus : -1;
        evaObjChargedStars_ = 0;
        IBattleBody* fight = host_.Fight();
        IBattleModel* battle = fight ? fight->Run() : nullptr;
        const Node* node = battle && battle->Tree() ? battle->Tree()->GetCurNode() : nullptr;
        if (!node) return;
        // The price comes from the rows of the current node's reward group whose DropID equals the
        // piece's type. The last match wins: rows priced 2 and 5 give 5. With no match the price
        // stays as it was, 0 after a finished terrain drop, and 0 means no payment.
        if (auto rows = Singleton<StageRewardVODictionary>::Dock().GetStageVOsByGroup(node->reward))
            for (const StageRewardVO* row : *rows)
                if (row && row->DropID == EvaObjBoxOperateOType) EvaObjBoxOperatePrice = row->Price;
    }
}

// ---- Drag ----

void ControllerInput::DragObject() {
    if (!curPickLayer) return;
    if (*curPickLayer == "Unit") {
        // Opens the building drag: the assign panel moves out and the monster path preview goes,
        // until DropBuilding sets it again.
        if (!isPickObjectDrag) {
            Services::Get<IAssignPanel>().MoveOutAssignPanel();
            if (IBattleBody* fight = host_.Fight()) fight->Grid().ClearMonsterPreviewGOPath();
        }
        // This return and the creature one below leave isPickObjectDrag false, so DropBuilding
        // will not rebuild the unit.
        if (Services::Get<IAssignPanel>().CurAssignState() == 1) return;
        if (IsCreature(pickUnit)) return;
        DragBuilding();
    } else if (*curPickLayer == "EvaObjBox") {
        DragTerrainPiece();
    }
    // Set after the helpers have run, because they use the false value to recognise their first
    // step.
    isPickObjectDrag = true;
}

void ControllerInput::DragBuilding() {
    IBattleBody* fight = host_.Fight();
    if (!pickUnit || !fight || pickUnit == fight->Units().Camp()) return;
    // The first step swaps the placed building for a copy that follows the pointer. The save text
    // is read while the original still exists, and the original is destroyed only once the copy is
    // built and filled. From then on the field has no building at the old place until DropBuilding
    // makes one.
    if (!isPickObjectDrag) {
        UnitVO vo = pickUnit->VO();
        vo.CombaterIdentity = static_cast<std::int32_t>(Combater::Player);
        const std::string save = pickUnit->ToSaveValue();
        AUnit* copy = UnitFactory::BuildUnit(*fight, vo);
        if (!copy) return;
        copy->FromSaveValue(save);
        fight->Units().DestroyBuilding(pickUnit);
        pickUnit = copy;
        fight->MapView().RefreshUnitsAssignObject();
        const auto& shape = pickUnit->UnitShape();
        const float columns = static_cast<float>(shape.size());
        // Guards front() against an empty shape. A shape of 2 columns with 3 entries each scales
        // the marker to (2, 1, 3).
        const float rows = shape.empty() ? 0.f : static_cast<float>(shape.front().size());
        if (engine::GameObject* marker = host_.UnitObjDragSign()) {
            unitObjDragSignScale = glm::vec3(columns, 1.f, rows);
            marker->transform().SetLocalScale(unitObjDragSignScale);
            marker->SetActive(true);
        }
    }
    if (engine::GameObject* body = pickUnit->GO(); body && !body->activeSelf()) body->SetActive(true);
    engine::RaycastHit hit;
    engine::GameObject* marker = host_.UnitObjDragSign();
    if (ControllerWorld::Cast(host_.PointerRay(), hit, EarthLayer)) {
        // Snapped before the test, since the availability check and the marker both read the
        // unit's position.
        pickUnit->SetActorPosition(fight->Grid().SnapMapGrid(hit.point));
        if (fight->Grid().IsBuildAvailableWithDeny(pickUnit->Position(), pickUnit->UnitShape())) {
            pickUnit->ResetToDefaultColor();
            if (pickUnit->HasAttributes()) {
                // The circles take twice the range: a RangeMax of 4 is passed as 8.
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
    // When the ray misses the ground, unit and marker stay at their last place.
    if (marker) marker->transform().SetPosition(pickUnit->Position());
}

void ControllerInput::DragTerrainPiece() {
    MapData& map = Singleton<MapData>::Dock();
    // The first step moves the piece from its place into the pointer's hold. A kept piece must be
    // paid for and join the edit before PullModifyEvaItem can take it from there.
    if (!isPickObjectDrag) {
        Services::Get<IAssignPanel>().MoveOutAssignPanel();
        if (pickedKeptEva_ && !TakeKeptPiece(map)) {
            // Short of stars: the piece stays where it stands and this touch moves nothing.
            isSelectEvaObj = false;
            pickedKeptEva_ = false;
            SelectEvaPair = nullptr;
            EvaObjBoxOperatePrice = 0;
        }
        if (SelectEvaPair) map.PullModifyEvaItem(SelectEvaPair);
    }
    if (!isSelectEvaObj) return;
    IBattleBody* fight = host_.Fight();
    engine::GameObject* marker = host_.EvaObjDragSign();
    engine::RaycastHit hit;
    if (ControllerWorld::Cast(host_.PointerRay(), hit, EarthLayer)) {
        std::int32_t x = 0;
        std::int32_t z = 0;
        ControllerWorld::LocationIndexOf(host_.Fight(), hit.point, x, z);
        if (marker) {
            if (!marker->activeSelf()) marker->SetActive(true);
            marker->transform().SetPosition(ControllerWorld::LocationPositionOf(host_.Fight(), x, z));
        }
        // A piece made anew is paid once per touch, and only when the stars cover it.
        const bool wouldCreate = !map.Edit().HoldEvaPair;
        // Payment is due only if no piece is held, nothing was charged in this touch and the price
        // is above 0. With price 3 and 2 stars the step stops here, before a piece is made; with 5
        // stars it goes on, and later steps see 3 charged and ask nothing.
        const bool mustPay = wouldCreate && evaObjChargedStars_ == 0 && EvaObjBoxOperatePrice > 0;
        if (mustPay &&
            RecordCentre::CheckRecord(RecordType::BattleStar, ControllerWorld::BattleTag(host_.Fight())) < EvaObjBoxOperatePrice) {
            SetMarkerMaterial(marker, false);
            return;
        }
        bool isNeedRefresh = false;
        bool isAvailable = false;
        bool isCreate = false;
        map.CreateOrHandleModifyEva(x, z, EvaObjBoxOperateOType, false, isNeedRefresh, isAvailable, isCreate);
        // Stars are taken only after the map reports a new piece, so a step that creates none
        // costs nothing. If the payment fails, the piece just made is removed again.
        if (isCreate && mustPay) {
            if (RecordCentre::ConsumeRecord(RecordType::BattleStar, EvaObjBoxOperatePrice, ControllerWorld::BattleTag(host_.Fight()),
                                            0.5f)) {
                evaObjChargedStars_ = EvaObjBoxOperatePrice;
            } else {
                map.ClearHoldEvaPair();
                if (marker) marker->SetActive(false);
                if (fight) fight->MapView().RefreshView();
                return;
            }
        }
        if (isNeedRefresh && fight) fight->MapView().RefreshView();
        SetMarkerMaterial(marker, isAvailable);
    } else if (map.ClearHoldEvaPair()) {
        // Off the ground the held piece leaves the map. evaObjChargedStars_ keeps its amount, so a
        // piece made again when the pointer returns is not paid twice.
        if (marker) marker->SetActive(false);
        if (fight) fight->MapView().RefreshView();
    }
}

bool ControllerInput::TakeKeptPiece(MapData& map) {
    // Taking a piece out of its place costs its price in battle stars, paid once.
    if (EvaObjBoxOperatePrice > 0) {
        const std::int32_t tag = ControllerWorld::BattleTag(host_.Fight());
        if (RecordCentre::CheckRecord(RecordType::BattleStar, tag) < EvaObjBoxOperatePrice) return false;
        if (!RecordCentre::ConsumeRecord(RecordType::BattleStar, EvaObjBoxOperatePrice, tag, 0.5f)) return false;
        // Recorded only once the stars are really taken, because this is the amount a refused drop
        // gives back.
        evaObjChargedStars_ = EvaObjBoxOperatePrice;
    }
    return map.OfferKeptEvaItem(SelectEvaPair);
}

// ---- Drop ----

void ControllerInput::DropObject() {
    if (curPickLayer) {
        if (*curPickLayer == "Unit") {
            DropBuilding();
        } else if (*curPickLayer == "Earth") {
            camera_.SetCameraControlFlagZ(false);
        } else if (*curPickLayer == "EvaObjBox") {
            DropTerrainPiece();
        }
    }
    // An empty layer makes DragObject and DropObject do nothing until the next successful pick.
    curPickLayer.reset();
    isPickObjectDrag = false;
}

void ControllerInput::DropBuilding() {
    Services::Get<IAssignPanel>().MoveInAssignPanel();
    IBattleBody* fight = host_.Fight();
    // A touch without a drag skips all this, as the original building was never taken away.
    if (isPickObjectDrag && pickUnit && fight && pickUnit != fight->Units().Camp() && !IsCreature(pickUnit)) {
        pickUnit->SetInnerAttackCircleFalse();
        pickUnit->SetOuterAttackCircleFalse();
        glm::vec3 position = pickUnit->Position();
        // The cell test comes first, then the monsters' way. Either refusal sends the position
        // back to the picked one, and the rebuild below uses whichever position is left.
        if (!fight->Grid().IsBuildAvailableWithDeny(position, pickUnit->UnitShape())) {
            pickUnit->SetActorPosition(pickObjOriginPos);
            position = pickObjOriginPos;
            ShowTip(kTipBuildingRefused);
        } else if (!fight->Grid().LeavesMonstersAWay(position, pickUnit->UnitShape())) {
            // Moved there it would leave the monsters no way across the field.
            pickUnit->SetActorPosition(pickObjOriginPos);
            position = pickObjOriginPos;
            ShowTip(kTipPiecePathBlocked);
        }
        // Id and save text are copied out before Recycle gives up the dragged copy. The final
        // building is then made from them even after a refusal, because the original was destroyed
        // when the drag began.
        const std::int32_t id = pickUnit->VO().ID;
        const std::string save = pickUnit->ToSaveValue();
        UnitFactory::Recycle(pickUnit);
        pickUnit = nullptr;
        fight->Units().BuildStaticBuilding(id, position, static_cast<std::int32_t>(Combater::Player), save);
        fight->MapView().RefreshUnitsAssignObject();
        if (engine::GameObject* marker = host_.UnitObjDragSign()) marker->SetActive(false);
        MapWeightModifier::Clear();
        // The preview path is drawn from the callback so that it follows the new weights. The
        // lambda holds a plain pointer, so the fight must still exist when it runs.
        MapWeightModifier::MapWeightReBuild([fight] { fight->Grid().SetMonsterPreviewGOPath(); });
    }
    pickUnit = nullptr;
}

void ControllerInput::DropTerrainPiece() {
    MapData& map = Singleton<MapData>::Dock();
    IBattleBody* fight = host_.Fight();
    if (isSelectEvaObj && isPickObjectDrag) {
        Services::Get<IAssignPanel>().MoveInAssignPanel();
        if (engine::GameObject* marker = host_.EvaObjDragSign()) marker->SetActive(false);
        bool isAvailable = false;
        bool testAvailable = false;
        // Both the return value and isAvailable must be true for the piece to stay; testAvailable
        // only chooses the tip for a refusal.
        const bool added = map.AddModifyEvaItem(true, isAvailable, testAvailable);
        if (added && isAvailable) {
            if (fight) fight->MapView().RefreshView();
        } else {
            // Put the piece back as it was picked, and give back what this touch paid.
            if (!SelectEvaPair) SelectEvaPair = std::make_shared<IBattleManager::EvaPair>();
            // The pair object may also be in the saved list, so its cell and type are written back
            // in place; restoring the list alone would leave the moved values in it.
            SelectEvaPair->Key = glm::ivec2(EvaObjBoxOperateOX, EvaObjBoxOperateOY);
            SelectEvaPair->Value = EvaObjBoxOperateOType;
            if (EvaObjBoxOperatePlusType != -1)
                map.Edit().EvaPlusModifyLists.insert_or_assign(SelectEvaPair, EvaObjBoxOperatePlusType);
            if (pickedKeptEva_) {
                // A piece of the map goes back among the map's own pieces, as it stood.
                map.ReturnKeptEvaItem(SelectEvaPair, EvaObjBoxOperatePlusType);
            } else {
                bool restored = false;
                map.AddModifyEva(SelectEvaPair, true, false, restored);
            }
            // Done after the calls above, so the saved map and list replace whatever those calls
            // changed. The swap leaves the refused list in the saved slot, which the next terrain
            // pick overwrites.
            map.Layout().CurViewMap = EvaObjBoxOperateOMap;
            std::swap(map.Layout().CurEvaList, *EvaObjBoxOperateOEvaList);
            if (fight) fight->MapView().RefreshView();
            // Returns exactly this touch's charge: 3 stars paid give 3 back, and a move that cost
            // nothing returns nothing.
            if (evaObjChargedStars_ > 0)
                RecordCentre::GetRecord(RecordType::BattleStar, evaObjChargedStars_, ControllerWorld::BattleTag(host_.Fight()),
                                        0.5f);
            ShowTip(testAvailable ? kTipPieceRefused : kTipPiecePathBlocked);
        }
    } else if (isSelectEvaObj) {
        // A tap without a drag raises the flag that IsAssignPopOn reports; the next PickObject or
        // ClearAssignPop lowers it.
        isAssignPopON = true;
    }
    // Runs for accepted, refused and undragged touches alike. The price has to return to 0 because
    // PickObject sets it only on a matching reward row.
    EvaObjBoxOperatePrice = 0;
    EvaObjBoxOperateOMap.reset();
    EvaObjBoxOperateOType = 0;
    EvaObjBoxOperatePlusType = -1;
    SelectEvaPair = nullptr;
    EvaObjBoxOperateOX = 0;
    EvaObjBoxOperateOY = 0;
    isSelectEvaObj = false;
    pickedKeptEva_ = false;
    evaObjChargedStars_ = 0;
}

} // namespace KV
