/*
 * Leads the player's side of a battle through its modes: stand-by, setting, deploying and playing.
 * SetMode is the switch; it moves the camera and the bench platform with tweens, and the fight is
 * started from the callback at the end of the platform's move out. Most other methods pass
 * straight on to the parts that do the work, such as bench_, placement_, drops_ and aim_. OnAwake
 * sets up what OnDormancy takes down, while the markers last until OnDispose. The tween callbacks
 * go through WhileAlive, so one left from an earlier awake period does nothing.
 */
#include "battle/core/controller/BattleControllerNew.h"

#include "contracts/IControllerHud.h"
#include "contracts/Services.h"
#include "core/define/Define.h"
#include "core/ecs/ObjectPool.h"
#include "core/ecs/RectComponent.h"
#include "core/media/GameObjectExtension.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tweens.h"

namespace KV {
namespace {

constexpr float kCameraMoveTime = 0.4f;
constexpr float kCameraStepTime = 0.3f;
constexpr float kPlatformMoveTime = 0.5f;
// Applied as a relative move: ResetToDeployPos() subtracts it and ResetToPlayPos() adds it. A
// camera at z = 10 goes to 7 for deploying and back to 10 for the fight, so the two moves cancel
// out only when they come in pairs.
constexpr glm::vec3 kCameraStep{0.f, 0.f, 3.f};

} // namespace

BattleControllerNew::BattleControllerNew()
    : AController(ControllerType::BattleController, typeid(BattleControllerNew)) {
    SetCameraControlFlagX(false);
}

BattleControllerNew::~BattleControllerNew() = default;

// ---- Framework hooks ----

void BattleControllerNew::OnAwake() {
    controllerMode_ = ControllerMode::StandBy;
    // A play move cut off by dormancy never reaches the callback that clears this flag. Left set,
    // it would make SetMode() ignore Playing after the next awakening.
    playMovePending_ = false;
    AController::OnAwake();
    // A new token for each awake period. Callbacks made by WhileAlive() hold a weak reference to
    // the token of their own period, so older ones stay dead even though this same object is awake
    // again.
    life_ = std::make_shared<char>(0);
    // Borrowed from the object pool; OnDormancy() hands it back, so each awakening takes one and
    // each dormancy returns one.
    bagRect = &Singleton<ObjectPool>::Dock().Create<RectComponent>();
    bagRect->Init(0.f, 0.f, -500.f, -500.f);
    SetControlSense(1.f);
    SetCameraControlDragSense(0.1f);
    placement_.ResetSelection();
    bench_.ResetPendingBattleStars();
    bench_.BuildPlatform();
}

void BattleControllerNew::OnDormancy() {
    AController::OnDormancy();
    // Dropped before the bench and the placement are taken down, so from here on a tween that
    // completes can no longer run its step on cleared data.
    life_.reset();
    bench_.ClearCachedCanBeCombinedViewSign();
    bench_.ClearCachedDataAndView();
    bench_.ReleaseCallUnitCached();
    placement_.ClearSelectUnitPreview();
    placement_.EndSelection();
    placement_.ReleaseSetUnitCache();
    bench_.DestroyPlatform();
    if (bagRect) {
        Singleton<ObjectPool>::Dock().RecycleObj<RectComponent>(*bagRect);
        // Nulled because the pool may give the component to someone else. Until the next
        // OnAwake(), isInBattleField() then answers true for any pointer position.
        bagRect = nullptr;
    }
    input_.Reset();
}

void BattleControllerNew::OnDispose() {
    AController::OnDispose();
    // Loops over the addresses of the members, so the members themselves are nulled and not
    // copies. Destroying without nulling would leave references to dead objects.
    for (engine::Ref<engine::GameObject>* marker : {&evaObjDragSign, &unitObjDragSign, &assignTargetSign}) {
        if (*marker) GameObjectExtension::Destroy(marker->get(), 0.f);
        *marker = nullptr;
    }
    input_.Dispose();
}

std::function<void()> BattleControllerNew::WhileAlive(std::function<void()> step) {
    // The step usually captures this as a plain pointer, so the token is tested first and the step
    // is skipped once it has expired. If called while life_ is empty, as before OnAwake(), the
    // result is a callback that never runs its step.
    std::weak_ptr<char> alive = life_;
    return [alive, step = std::move(step)] {
        if (alive.lock()) step();
    };
}

void BattleControllerNew::M_update() {
    // The pointer input is handled before the base class's update, so the base update of the same
    // frame already sees what the input changed.
    input_.Update();
    AController::M_update();
}

// ---- Markers ----

engine::GameObject* BattleControllerNew::EvaObjDragSign() {
    return ControllerWorld::Marker(evaObjDragSign, "SelectMassifHandle");
}

engine::GameObject* BattleControllerNew::UnitObjDragSign() {
    return ControllerWorld::Marker(unitObjDragSign, "AssignUnitSignObject");
}

engine::GameObject* BattleControllerNew::AssignTargetSign() {
    return ControllerWorld::Marker(assignTargetSign, "AssignTowerObject");
}

// ---- Camera and mode ----

void BattleControllerNew::SetInitialPos(const glm::vec3& position) {
    // Both rest positions start out equal, so ResetToInitialPos() and ResetToAssignPos() lead to
    // the same place until one of them is changed. The two z bounds also coincide: a position with
    // z = 12 gives the range 12 to 12.
    battlePos = position;
    assignPos = position;
    upperBound = position.z;
    lowerBound = position.z;
}

void BattleControllerNew::ResetToInitialPos() {
    // The tween needs a camera, but the stop and the flag below it apply without one too.
    if (engine::Transform* camera = CameraTF()) engine::Tweens::Move(*camera, battlePos, kCameraMoveTime);
    StopCameraMove();
    SetCameraControlFlagZ(false);
}

void BattleControllerNew::ResetToAssignPos() {
    if (engine::Transform* camera = CameraTF()) engine::Tweens::Move(*camera, assignPos, kCameraMoveTime);
    StopCameraMove();
    SetCameraControlFlagZ(false);
}

void BattleControllerNew::ResetToDeployPos() {
    engine::GameObject* platform = bench_.Platform();
    // The platform is shown at its hidden position first, so the slide below starts from there and
    // not from wherever the last move left it.
    if (platform) {
        platform->SetActive(true);
        platform->transform().SetPosition(DeployBench::kHiddenPosition);
    }
    // The platform is fetched again when the step runs, since the one seen above may be gone after
    // the camera's 0.3 s. The slide takes another 0.5 s, so the bench stands in place about 0.8 s
    // after the call.
    auto slideIn = WhileAlive([this] {
        if (engine::GameObject* shown = bench_.Platform())
            engine::Tweens::Move(shown->transform(), bench_.ShownPosition(), kPlatformMoveTime);
    });
    // Without a camera, a delay of the same length stands in for the move, so the platform still
    // slides in and at the same moment.
    if (engine::Transform* camera = CameraTF())
        engine::Tweens::Move(*camera, -kCameraStep, kCameraStepTime)->SetRelative().OnComplete(slideIn);
    else
        engine::Tweens::Delay(kCameraStepTime)->OnComplete(slideIn);
}

void BattleControllerNew::ResetToPlayPos(std::int32_t mode) {
    // The mode stays unchanged until the platform has left, so this flag alone tells SetMode()
    // during the move that a start is under way.
    playMovePending_ = true;
    if (engine::Transform* camera = CameraTF())
        engine::Tweens::Move(*camera, kCameraStep, kCameraStepTime)->SetRelative();
    // Runs when the platform's 0.5 s are over. The camera's step starts at the same time and takes
    // 0.3 s, so it is finished by then.
    auto left = WhileAlive([this, mode] {
        // Saving has to come before clearing: ClearCachedDataAndView() empties the cached data
        // that is to be saved here.
        bench_.SaveCachedData();
        bench_.ClearCachedDataAndView();
        bench_.ClearCachedCanBeCombinedViewSign();
        if (engine::GameObject* platform = bench_.Platform()) platform->SetActive(false);
        Services::Get<IControllerHud>().ReleaseComponentViews();
        // Set before StartFight(), so whatever the start of the fight calls back into this
        // controller finds the new mode already in force.
        controllerMode_ = static_cast<ControllerMode>(mode);
        playMovePending_ = false;
        // The fight is looked up now and not when the move began, because it can be replaced or
        // removed during the half second between. With none, the mode still changes and the HUD is
        // still told.
        if (IBattleBody* fight = Fight()) fight->Life().StartFight();
        Services::Get<IControllerHud>().OnStartFight();
    });
    // The end of deployment hangs on this callback, so a missing platform is replaced by a delay
    // of equal length; otherwise the mode would never change.
    if (engine::GameObject* platform = bench_.Platform())
        engine::Tweens::Move(platform->transform(), DeployBench::kHiddenPosition, kPlatformMoveTime)->OnComplete(left);
    else
        engine::Tweens::Delay(kPlatformMoveTime)->OnComplete(left);
}

void BattleControllerNew::SetMode(ControllerMode mode) {
    switch (mode) {
        case ControllerMode::StandBy:
            controllerMode_ = mode;
            break;
        case ControllerMode::Setting:
            controllerMode_ = mode;
            ResetToAssignPos();
            break;
        case ControllerMode::Deploy:
            controllerMode_ = mode;
            playMovePending_ = false;
            // The data is reloaded first because the view is then refreshed from it; the other way
            // round, the bench would show its state from before the reload.
            bench_.ReloadCachedData();
            bench_.RefreshCachedView(true);
            bench_.ResetPendingBattleStars();
            ResetToDeployPos();
            break;
        case ControllerMode::Playing:
            // One start per deployment: a second tap during the move, or once the
            // fight runs, changes nothing.
            if (playMovePending_ || controllerMode_ == ControllerMode::Playing) break;
            // controllerMode_ is not written in this case, unlike in the others: ResetToPlayPos()
            // sets it about half a second later. Code that reads the mode right after
            // SetMode(Playing) still gets the old one.
            Services::Get<IControllerHud>().CloseDeployPage();
            if (IBattleBody* fight = Fight()) fight->MapView().GrayDeployArea();
            bench_.ClearTempBattleStar();
            ResetToPlayPos(static_cast<std::int32_t>(ControllerMode::Playing));
            aim_.Reset();
            break;
        default:
            controllerMode_ = mode;
            break;
    }
}

// ---- Pointer and field ----

void BattleControllerNew::SetFight(IBattleBody* fight) {
    // The placement and the bench get the same pointer in one step. A change of fight should go
    // through this method, so that these two parts and the controller do not work on different
    // fights.
    fight_ = fight;
    placement_.SetFight(fight);
    bench_.SetFight(fight);
}

engine::Ray BattleControllerNew::PointerRay() const { return ControllerWorld::PointerRay(EffectCamera()); }

bool BattleControllerNew::isInBattleField() const {
    if (!bagRect) return true;
    // The rectangle covers the bag and not the field, hence the negation: a pointer outside it
    // counts as being in the battlefield. The test uses the view position of the pointer, not its
    // world position.
    return !bagRect->IsContain(glm::vec2(mouseViewPosition.x, mouseViewPosition.y));
}

// Narrower than its name: it clears the input's assign pop and leaves the bench, the placement and
// the mode as they are.
void BattleControllerNew::Clear() { input_.ClearAssignPop(); }

glm::vec3 BattleControllerNew::NormalizeDoubleGridSetPos(const glm::vec3& position) const {
    return ControllerWorld::NormalizeDoubleGridSetPos(Fight(), position);
}

// ---- The bench's operations ----

bool BattleControllerNew::HasUnitsCached() const { return bench_.HasUnitsCached(); }
bool BattleControllerNew::InFinishTempBattleStar(std::int32_t star) const {
    return bench_.InFinishTempBattleStar(star);
}
void BattleControllerNew::ChangeTempBattleStar(std::int32_t changeValue) { bench_.ChangeTempBattleStar(changeValue); }
std::int32_t BattleControllerNew::CheckTempBattleStar() const { return bench_.CheckTempBattleStar(); }
void BattleControllerNew::ClearTempBattleStar() { bench_.ClearTempBattleStar(); }
void BattleControllerNew::SaveCachedData() { bench_.SaveCachedData(); }
void BattleControllerNew::ConfirmModify() { bench_.ConfirmModify(); }
bool BattleControllerNew::PushNewCacheUnit(std::int32_t unitId, bool needSave) {
    return bench_.PushNewCacheUnit(unitId, needSave);
}
bool BattleControllerNew::PushNewCachedComponent(std::int32_t componentId) {
    return bench_.PushNewCachedComponent(componentId);
}
void BattleControllerNew::RefreshCachedView(bool needReSort) { bench_.RefreshCachedView(needReSort); }
void BattleControllerNew::RefreshCallUnitCached() { bench_.RefreshCallUnitCached(); }
void BattleControllerNew::ReleaseCallUnitCached() { bench_.ReleaseCallUnitCached(); }
bool BattleControllerNew::RequestUnitCachePermission() const { return bench_.RequestUnitCachePermission(); }
void BattleControllerNew::ReloadCachedData() { bench_.ReloadCachedData(); }
void BattleControllerNew::ReSortDeployCachedDataDic() { bench_.ReSortDeployCachedDataDic(); }
void BattleControllerNew::ClearCachedCanBeCombinedViewSign() { bench_.ClearCachedCanBeCombinedViewSign(); }
void BattleControllerNew::ClearCachedDataAndView() { bench_.ClearCachedDataAndView(); }
// Reads only the given save text: the call is static, so it works without a bench that is set up.
// The same holds for GetPluggedComponents() below.
std::int32_t BattleControllerNew::TranslateSaveToLevel(const std::optional<std::string>& unitSave) {
    return DeployBench::TranslateSaveToLevel(unitSave);
}
std::optional<std::vector<std::int32_t>> BattleControllerNew::GetPluggedComponents(
    const std::optional<std::string>& unitSave) {
    return DeployBench::GetPluggedComponents(unitSave);
}

// ---- The placement's operations ----

void BattleControllerNew::SelectTroopIdToSet(std::int32_t set) { placement_.SelectTroopIdToSet(set); }
void BattleControllerNew::ShowSelectToSet(const glm::vec3& pos, ControllerShowUnitFor showUnitFor,
                                          const std::optional<std::string>& UnitSaveValue) {
    placement_.ShowSelectToSet(pos, showUnitFor, UnitSaveValue);
}
bool BattleControllerNew::IsSelectTroopSettablePos(const glm::vec3& pos, std::int32_t typeToSet,
                                                   std::int32_t countToSet, IUnit* aUnit) {
    return placement_.IsSelectTroopSettablePos(pos, typeToSet, countToSet, aUnit);
}
// Differs from SetPlacedTroop() only in the last argument, true here and false there. Both run the
// same PlaceSelection(), so a change in that method affects both ways of placing a troop.
std::optional<std::vector<IUnit*>> BattleControllerNew::SetSelectTroop(
    const glm::vec3& pos, bool needPermission, const std::optional<std::string>& UnitSaveValue) {
    return placement_.PlaceSelection(pos, needPermission, UnitSaveValue, true);
}
std::optional<std::vector<IUnit*>> BattleControllerNew::SetPlacedTroop(
    const glm::vec3& pos, bool needPermission, const std::optional<std::string>& UnitSaveValue) {
    return placement_.PlaceSelection(pos, needPermission, UnitSaveValue, false);
}
void BattleControllerNew::CancelSelectTroop() { placement_.CancelSelectTroop(); }
void BattleControllerNew::HeroSkillDeliver() {
    // Goes to the units of the fight and not to placement_, unlike its neighbours. Without a
    // fight, the call does nothing.
    if (IBattleBody* fight = Fight()) fight->Units().HeroSkillDeliver();
}
void BattleControllerNew::StartDeliverSkill(std::int32_t unitId, const glm::vec3& setpos) {
    placement_.StartDeliverSkill(unitId, setpos);
}
std::optional<std::vector<glm::vec3>> BattleControllerNew::UpdateToSetPoses(const glm::vec3& pos,
                                                                            std::int32_t toSetCount) {
    return placement_.UpdateToSetPoses(pos, toSetCount);
}
bool BattleControllerNew::ShowSelectUnitAtPos(AUnit* unit, const glm::vec3& pos, ControllerShowUnitFor showUnitFor) {
    return placement_.ShowSelectUnitAtPos(unit, pos, showUnitFor);
}
void BattleControllerNew::ClearSelectUnitPreview() { placement_.ClearSelectUnitPreview(); }
bool BattleControllerNew::IsSelectedTroopSettable(const glm::vec3& pos, bool CanBeDenied, const UnitVO* unitVOToSet,
                                                  std::int32_t typeToSet, std::int32_t countToSet) {
    return placement_.IsSelectedTroopSettable(pos, CanBeDenied, unitVOToSet, typeToSet, countToSet);
}
AUnit* BattleControllerNew::SetSelectUnitAtPos(const glm::vec3& pos, bool HasDenyPreState) {
    return placement_.SetSelectUnitAtPos(pos, HasDenyPreState);
}
void BattleControllerNew::CacheSetTroops(std::int32_t type, std::int32_t uid, const UnitList& aUnits,
                                         const glm::vec3& pos) {
    placement_.CacheSetTroops(type, uid, aUnits, pos);
}
void BattleControllerNew::CreateSetEnemyUnits(const glm::vec3& position, IUnit* unit) {
    placement_.CreateSetEnemyUnits(position, unit);
}
void BattleControllerNew::ReleaseSetUnitCache() { placement_.ReleaseSetUnitCache(); }
void BattleControllerNew::RemoveCachedTroop(engine::GameObject* handle) { placement_.RemoveCachedTroop(handle); }
std::deque<engine::GameObject*> BattleControllerNew::LocationHandle(std::int32_t ix, std::int32_t iz) const {
    return placement_.LocationHandle(ix, iz);
}
// Depends on the two cells alone, since the placement's check is static: neither the current
// selection nor the fight plays a part.
bool BattleControllerNew::isHandleConflict(std::int32_t ix, std::int32_t iz, std::int32_t ix1, std::int32_t iz1) {
    return TroopPlacement::isHandleConflict(ix, iz, ix1, iz1);
}

// ---- The picking's and the drops' operations ----

void BattleControllerNew::PickSelectedUnit() { picking_.PickSelectedUnit(); }
void BattleControllerNew::DragSelectUnit() { picking_.DragSelectUnit(); }
void BattleControllerNew::DropSelectUnit() { picking_.DropSelectUnit(); }
void BattleControllerNew::ShowSetUnit() { picking_.ShowSetUnit(); }
void BattleControllerNew::ShowUnitProperty(engine::GameObject* handle) { picking_.ShowUnitProperty(handle); }
void BattleControllerNew::StartDragComponent(engine::GameObject* stage, const Entry& entry) {
    components_.StartDragComponent(stage, entry);
}
void BattleControllerNew::DragComponent() { components_.DragComponent(); }
void BattleControllerNew::DropComponent() { components_.DropComponent(); }
void BattleControllerNew::PlugComponentToCachedTroop(engine::GameObject* stage, std::int32_t componentId, bool direct) {
    components_.PlugComponentToCachedTroop(stage, componentId, direct);
}
void BattleControllerNew::MountComponentOnTroop(const UnitList& units, std::int32_t componentId, const Cell& cell) {
    components_.MountComponentOnTroop(units, componentId, cell);
}
void BattleControllerNew::DropCachedTroop() { drops_.DropCachedTroop(); }
void BattleControllerNew::DropFieldTroop() { drops_.DropFieldTroop(); }
void BattleControllerNew::BackToCache() { drops_.BackToCache(); }
void BattleControllerNew::PutBackFieldTroop() { drops_.PutBackFieldTroop(); }
bool BattleControllerNew::TrySellTroop(bool fromField) { return drops_.TrySellTroop(fromField); }
void BattleControllerNew::MergeOntoFieldTroop(engine::GameObject* target, bool fromField) {
    drops_.MergeOntoFieldTroop(target, fromField);
}
// The handles are taken by value and moved on, here and in MoveFieldTroop(). A caller that passes
// a named queue keeps its own copy, and one that moves its queue in avoids copying.
void BattleControllerNew::PlaceCachedTroop(const glm::vec3& point, const Cell& cell,
                                           std::deque<engine::GameObject*> handles) {
    drops_.PlaceCachedTroop(point, cell, std::move(handles));
}
void BattleControllerNew::MoveFieldTroop(const glm::vec3& point, const Cell& from, const Cell& to,
                                         std::deque<engine::GameObject*> handles) {
    drops_.MoveFieldTroop(point, from, to, std::move(handles));
}
// Static all the way down, so the value follows from the star level without any particular troop
// or controller.
std::int32_t BattleControllerNew::TroopSaleValue(std::int32_t starLevel) {
    return TroopDrops::TroopSaleValue(starLevel);
}
bool BattleControllerNew::PointerOnSellButton() const { return TroopDrops::PointerOnSellButton(); }

// ---- The pointer loop's and the aim's operations ----

void BattleControllerNew::PickObject() { input_.PickObject(); }
void BattleControllerNew::DragObject() { input_.DragObject(); }
void BattleControllerNew::DropObject() { input_.DropObject(); }
bool BattleControllerNew::TryBeginAim() { return aim_.TryBeginAim(); }
// Static in CannonAim, so the point can be asked for before BeginAim() and does not depend on the
// state that SetMode() resets in aim_.
glm::vec3 BattleControllerNew::PointerPoint() { return CannonAim::PointerPoint(); }
void BattleControllerNew::BeginAim(const glm::vec3& pos) { aim_.BeginAim(pos); }
void BattleControllerNew::Aim(const glm::vec3& pos) { aim_.Aim(pos); }
void BattleControllerNew::AimUpdate(float deltaTime) { aim_.AimUpdate(deltaTime); }
void BattleControllerNew::EndAim() { aim_.EndAim(); }

} // namespace KV
