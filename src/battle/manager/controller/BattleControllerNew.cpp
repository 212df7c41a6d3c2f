/*
 * Runs the battle controller's life cycle, its camera and platform moves between modes, and the
 * cannon aiming routine. Waking builds the deploy platform and a life token; going dormant drops
 * the token first, so tween callbacks still in flight do nothing to released objects. Switching to
 * Playing is not immediate: the fight starts only when the platform has slid away, and a pending
 * flag blocks a second start meanwhile. Aiming goes from TryBeginAim through repeated Aim and
 * AimUpdate calls to EndAim, which fires or hides the line. The grid, ray and manager helpers
 * serve the input code as well.
 */
#include "battle/manager/controller/BattleControllerNew.h"

#include <cstdlib>

#include "battle/manager/BattleGrid.h"
#include "battle/manager/controller/ControllerScreens.h"
#include "battle/units/base/AUnit.h"
#include "battle/units/camps/Camp.h"
#include "battle/units/support/CacheUnit.h"
#include "contracts/IBattleModel.h"
#include "core/define/Define.h"
#include "core/ecs/ObjectPool.h"
#include "core/ecs/RectComponent.h"
#include "core/hub/Source.h"
#include "core/media/GameObjectExtension.h"
#include "core/media/InputSystem.h"
#include "data/model/Model.h"
#include "data/store/DataBase.h"
#include "engine/core/Log.h"
#include "engine/physics/Colliders.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/resources/Material.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/LayerMask.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "ui/framework/hud/HUD.h"

namespace KV {
namespace {

constexpr glm::vec3 kPlatformHidden{-8.17f, 7.19f, -50.f};
constexpr float kCameraMoveTime = 0.4f;
constexpr float kCameraStepTime = 0.3f;
constexpr float kPlatformMoveTime = 0.5f;
// Deploying moves the camera by the negative of this step and starting the fight by the positive,
// both relative, so the two cancel out.
constexpr glm::vec3 kCameraStep{0.f, 0.f, 3.f};

// A bare platform of 14 stages (and the spare last child the layout skips), for a
// battle whose resources have no platform template: each stage carries its build point
// (child 0), its highlight (child 1) and a box on the bench-stage layer.
engine::GameObject* MakeBarePlatform() {
    engine::GameObject* platform = engine::GameObject::Create("DeployPlatform");
    const int stageLayer = engine::LayerMask::NameToLayer("ControllerCache");
    // The bound is inclusive to add the spare child, because the layout loop in OnAwake stops one
    // short of the child count.
    for (std::size_t i = 0; i <= BattleControllerNew::kStageCount; ++i) {
        engine::GameObject* stage = engine::GameObject::Create("Stage" + std::to_string(i), &platform->transform());
        // A negative index means the layer name is not known; the stage then keeps its default
        // layer.
        if (stageLayer >= 0) stage->SetLayer(stageLayer);
        stage->AddComponent<engine::BoxCollider>()->SetSize(glm::vec3(1.8f, 0.5f, 2.8f));
        // Creation order matters: SetStageHighlight finds the highlight as child 1, so the build
        // point has to come first.
        engine::GameObject::Create("BuildPoint", &stage->transform());
        engine::GameObject* highlight = engine::GameObject::Create("Highlight", &stage->transform());
        highlight->SetActive(false);
    }
    return platform;
}

} // namespace

BattleControllerNew::BattleControllerNew()
    : AController(ControllerType::BattleController, typeid(BattleControllerNew)) {
    // Each ray is cast against one of these masks, so a ground ray, for instance, can't be stopped
    // by a unit standing in the way.
    SelecUnittHandle = engine::LayerMask::GetMask({"SelectHandle"});
    ControllerCacheHandle = engine::LayerMask::GetMask({"ControllerCache"});
    PickLayer = engine::LayerMask::GetMask({"Unit", "Earth", "EvaObjBox"});
    EarthLayer = engine::LayerMask::GetMask({"Earth"});
    AmiLayer = engine::LayerMask::GetMask({"AimPlane"});
    // Lives from here until OnDispose, across dormancy, and PickObject dereferences it without a
    // check.
    EvaObjBoxOperateOEvaList = std::make_unique<std::vector<IBattleManager::EvaPairPtr>>();
    SetCameraControlFlagX(false);
}

BattleControllerNew::~BattleControllerNew() = default;

// ---- Framework hooks ----

void BattleControllerNew::OnAwake() {
    controllerMode_ = ControllerMode::StandBy;
    playMovePending_ = false;
    AController::OnAwake();
    // A new token for each waking: callbacks made before an earlier dormancy hold the old one and
    // stay dead.
    life_ = std::make_shared<char>(0);
    bagRect = &Singleton<ObjectPool>::Dock().Create<RectComponent>();
    bagRect->Init(0.f, 0.f, -500.f, -500.f);
    SetControlSense(1.f);
    SetCameraControlDragSense(0.1f);
    unitObjDragSignScale = glm::vec3(1.f);
    toShowSetUnits.clear();
    toShowMovedUnits.clear();
    toSetCount = Define::Setting::DefaultTroopSetCount;
    SellUnitStarChangeCached = 0;

    engine::GameObject* platform = nullptr;
    if (const auto& prefab = Source::Battle::DeployPlatformPrefab) platform = GameObjectExtension::Clone(prefab.get());
    if (!platform) {
        engine::log::Info("No deploy platform template: the bench stands on a bare platform");
        platform = MakeBarePlatform();
    }
    engine::Transform& tf = platform->transform();
    for (int i = 0; i + 1 < tf.childCount(); ++i) {
        engine::Transform* child = tf.GetChild(i);
        // Seven stages to a row, 2 apart in x and 3 in z: index 0 stands at (2, 0, 0), 6 at (14,
        // 0, 0), 7 at (2, 0, -3) and 13 at (14, 0, -3).
        child->SetLocalPosition({2.f * static_cast<float>((i % 7) + 1), 0.f, -3.f * static_cast<float>(i / 7)});
        // A template may bring more children than there are stages; the extra ones are hidden.
        if (i >= static_cast<int>(kStageCount)) child->gameObject().SetActive(false);
    }
    // Parked out of place and inactive until ResetToDeployPos brings it in.
    tf.SetPosition(kPlatformHidden);
    platform->SetActive(false);
    DeployPlatformGO_ = platform;
}

void BattleControllerNew::OnDormancy() {
    AController::OnDormancy();
    // Comes before the releases below, so that no delayed step can run against the platform or
    // caches once they are gone.
    life_.reset();
    ClearCachedCanBeCombinedViewSign();
    ClearCachedDataAndView();
    ReleaseCallUnitCached();
    ClearSelectUnitPreview();
    toSetUnitID = -1;
    toSetType = -1;
    toSetUnitVO.reset();
    ReleaseSetUnitCache();
    // Holders and platform are destroyed here because OnAwake builds a new platform each time; the
    // markers survive until OnDispose.
    for (auto& holder : holders_)
        if (holder) GameObjectExtension::Destroy(holder.get(), 0.f);
    holders_.clear();
    if (DeployPlatformGO_) GameObjectExtension::Destroy(DeployPlatformGO_.get(), 0.f);
    DeployPlatformGO_ = nullptr;
    if (bagRect) {
        Singleton<ObjectPool>::Dock().RecycleObj<RectComponent>(*bagRect);
        bagRect = nullptr;
    }
    // Dropping the pick state keeps a touch cut off by dormancy from going on with an old unit or
    // piece after the next waking.
    pickUnit = nullptr;
    curPickLayer.reset();
    isPickObjectkDrag = false;
    isSelectEvaobj = false;
    SelectEvaPair = nullptr;
    evaObjChargedStars_ = 0;
    uIBattle = nullptr;
}

void BattleControllerNew::OnDispose() {
    AController::OnDispose();
    // Clearing each reference after destroying its object lets Marker clone a new one if it is
    // asked again.
    for (engine::Ref<engine::GameObject>* marker : {&evaObjDragSign, &unitObjDragSign, &asignTargetSign}) {
        if (*marker) GameObjectExtension::Destroy(marker->get(), 0.f);
        *marker = nullptr;
    }
    if (EvaObjBoxOperateOEvaList) EvaObjBoxOperateOEvaList->clear();
    EvaObjBoxOperateOEvaList.reset();
}

// Wraps a step that captures a raw this. The lambda holds only a weak reference to life_, so it
// doesn't prolong the token and skips the step once OnDormancy has reset it. Called while life_ is
// empty, it returns a function that never does anything.
std::function<void()> BattleControllerNew::WhileAlive(std::function<void()> step) {
    std::weak_ptr<char> alive = life_;
    return [alive, step = std::move(step)] {
        if (alive.lock()) step();
    };
}

// ---- Markers ----

engine::GameObject* BattleControllerNew::CloneAssign(const char* templateName) {
    const auto& prefabs = Source::Battle::AssignPrefabs;
    // A missing table, name or template gives null, so a battle without these resources runs
    // without markers and callers must test the result.
    if (!prefabs) return nullptr;
    auto it = prefabs->find(templateName);
    if (it == prefabs->end() || !it->second) return nullptr;
    return GameObjectExtension::Clone(it->second.get());
}

// Clones the template on first use and returns the same object from then on. If the clone fails,
// the reference stays empty and the next call tries again.
engine::GameObject* BattleControllerNew::Marker(engine::Ref<engine::GameObject>& marker, const char* templateName) {
    if (!marker) marker = CloneAssign(templateName);
    return marker.get();
}

engine::GameObject* BattleControllerNew::EvaObjDragSign() { return Marker(evaObjDragSign, "SelectMassifHandle"); }

engine::GameObject* BattleControllerNew::UnitObjDragSign() { return Marker(unitObjDragSign, "AssignUnitSignObject"); }

engine::GameObject* BattleControllerNew::AssignTargetSign() { return Marker(asignTargetSign, "AssignTowerObject"); }

engine::GameObject* BattleControllerNew::DeployPlatformFirstGO() const {
    engine::GameObject* platform = DeployPlatformGO_.get();
    if (!platform || platform->transform().childCount() == 0) return nullptr;
    return &platform->transform().GetChild(0)->gameObject();
}

void BattleControllerNew::SetStageHighlight(engine::GameObject* stage, const engine::Vector4& color, bool shown) {
    // Needs both children described for the bare platform; a stage with fewer is left alone.
    if (!stage || stage->transform().childCount() < 2) return;
    engine::GameObject& highlight = stage->transform().GetChild(1)->gameObject();
    if (auto* renderer = highlight.GetComponent<engine::Renderer>())
        if (auto material = renderer->material()) material->SetColor("_Color", color);
    highlight.SetActive(shown);
}

// ---- Camera and mode ----

void BattleControllerNew::SetInitialPos(const glm::vec3& position) {
    battlePos = position;
    assignPos = position;
    // Both bounds start on the same z, a range of zero length until they are set further apart.
    upperBound = position.z;
    lowerBound = position.z;
}

void BattleControllerNew::ResetToInitialPos() {
    if (engine::Transform* camera = CameraTF()) engine::Tweens::Move(*camera, battlePos, kCameraMoveTime);
    StopCameraMove();
    SetCameraControlFlagZ(false);
}

void BattleControllerNew::ResetToAssignPos() {
    if (engine::Transform* camera = CameraTF()) engine::Tweens::Move(*camera, assignPos, kCameraMoveTime);
    StopCameraMove();
    SetCameraControlFlagZ(false);
}

// Works in sequence: the camera steps back for 0.3 seconds, then the platform slides in for 0.5.
// Without a camera a plain delay of the same length keeps the timing.
void BattleControllerNew::ResetToDeployPos() {
    engine::GameObject* platform = DeployPlatformGO_.get();
    if (platform) {
        platform->SetActive(true);
        platform->transform().SetPosition(kPlatformHidden);
    }
    auto slideIn = WhileAlive([this] {
        // The reference is read again when the callback runs, since the platform may have gone
        // since the tween began.
        if (engine::GameObject* shown = DeployPlatformGO_.get())
            engine::Tweens::Move(shown->transform(), DeployPlatformPosition, kPlatformMoveTime);
    });
    if (engine::Transform* camera = CameraTF())
        engine::Tweens::Move(*camera, -kCameraStep, kCameraStepTime)->SetRelative().OnComplete(slideIn);
    else
        engine::Tweens::Delay(kCameraStepTime)->OnComplete(slideIn);
}

void BattleControllerNew::ResetToPlayPos(std::int32_t mode) {
    playMovePending_ = true;
    if (engine::Transform* camera = CameraTF()) engine::Tweens::Move(*camera, kCameraStep, kCameraStepTime)->SetRelative();
    auto left = WhileAlive([this, mode] {
        // Has to run before the next call, which clears the data it saves.
        SaveCachedData();
        ClearCachedDataAndView();
        ClearCachedCanBeCombinedViewSign();
        if (engine::GameObject* platform = DeployPlatformGO_.get()) platform->SetActive(false);
        HUD::ReleaseTag<engine::Image>("ComponentView");
        // The mode is set and the pending flag cleared before StartFight, so code reached from
        // there already sees the new mode.
        controllerMode_ = static_cast<ControllerMode>(mode);
        playMovePending_ = false;
        if (IBattleManager* manager = Manager()) manager->StartFight();
        ControllerScreens::Run(Singleton<ControllerScreens>::Dock().OnStartFight);
    });
    if (engine::GameObject* platform = DeployPlatformGO_.get())
        engine::Tweens::Move(platform->transform(), kPlatformHidden, kPlatformMoveTime)->OnComplete(left);
    else
        engine::Tweens::Delay(kPlatformMoveTime)->OnComplete(left);
}

// Most modes take effect at once; Playing only begins the move, and ResetToPlayPos sets the mode
// at its end.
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
            // The cached data is loaded first because the view refresh shows it.
            ReloadCachedData();
            RefreshCachedView(true);
            SellUnitStarChangeCached = 0;
            ResetToDeployPos();
            break;
        case ControllerMode::Playing:
            // One start per deployment: a second tap during the move, or once the
            // fight runs, changes nothing.
            if (playMovePending_ || controllerMode_ == ControllerMode::Playing) break;
            ControllerScreens::Run(Singleton<ControllerScreens>::Dock().CloseDeployPage);
            if (IBattleManager* manager = Manager()) manager->GrayDeployArea();
            ClearTempBattleStar();
            ResetToPlayPos(static_cast<std::int32_t>(ControllerMode::Playing));
            // Runs at once, not after the move, so an aim left over from before can't carry into
            // the new fight.
            IsAiming = false;
            AimTime = 0.f;
            AimAttackableTime = 0.f;
            isCancelShow = false;
            AimUnableAttackableToAimAttackable = false;
            break;
        default:
            controllerMode_ = mode;
            break;
    }
}

// ---- Grid, rays and lookups ----

IBattleManager* BattleControllerNew::Manager() {
    // Null when there is no battle model, so callers test the result every time.
    IBattleModel* battle = Model::Battle();
    return battle ? battle->Manager() : nullptr;
}

// Without a manager a default BattleGrid does the conversion. LocationPositionOf falls back the
// same way, which keeps the two directions consistent.
void BattleControllerNew::LocationIndexOf(const glm::vec3& position, std::int32_t& x, std::int32_t& z) {
    if (IBattleManager* manager = Manager()) {
        manager->LocationIndex(position, x, z);
        return;
    }
    BattleGrid().LocationIndex(position, x, z);
}

glm::vec3 BattleControllerNew::LocationPositionOf(std::int32_t x, std::int32_t z) {
    if (IBattleManager* manager = Manager()) return manager->LocationPosition(x, z);
    return BattleGrid().LocationPosition(x, z);
}

// Tries the main camera, then the effect camera; with neither it returns a default ray.
engine::Ray BattleControllerNew::PointerRay() const {
    engine::Camera* camera = Model::MainCamera();
    if (!camera) camera = EffectCamera();
    if (!camera) return {};
    return camera->ScreenPointToRay(InputSystem::sPointerPosition());
}

bool BattleControllerNew::Cast(const engine::Ray& ray, engine::RaycastHit& hit, std::uint32_t mask) {
    return engine::Physics::Raycast(ray, hit, kRayLength, mask);
}

// The field is everything outside the bag rectangle, and all of it when there is no rectangle.
bool BattleControllerNew::isInBattleField() const {
    if (!bagRect) return true;
    return !bagRect->IsContain(glm::vec2(mouseViewPosition.x, mouseViewPosition.y));
}

void BattleControllerNew::Clear() { isAssignPopON = false; }

void BattleControllerNew::ShowUnitProperty(engine::GameObject* handle) {
    if (!handle) return;
    ControllerScreens& screens = Singleton<ControllerScreens>::Dock();
    ControllerScreens::Run(screens.CloseBufferTips);
    // Enemy handles are looked up first. For a placed troop the first unit stands for the whole
    // group, and an empty group shows no sheet.
    if (const EnemyHandle* enemy = SetedEnemyUnits.get(handle)) {
        if (screens.ShowUnitSheet) screens.ShowUnitSheet(enemy->Unit);
        return;
    }
    if (const PlacedTroop* troop = SetedTroopsHistory.get(handle)) {
        ControllerScreens::Run(screens.CloseGuide);
        if (screens.ShowUnitSheet && !troop->Units.empty()) screens.ShowUnitSheet(troop->Units.front());
    }
}

// Collects the troops in the 3 by 3 block around the cell, including one on the cell itself.
std::deque<engine::GameObject*> BattleControllerNew::LocationHandle(std::int32_t ix, std::int32_t iz) const {
    std::deque<engine::GameObject*> handles;
    for (const auto& [handle, troop] : SetedTroopsHistory)
        if (isHandleConflict(troop.Cell.x, troop.Cell.y, ix, iz)) handles.push_back(handle);
    return handles;
}

bool BattleControllerNew::isHandleConflict(std::int32_t ix, std::int32_t iz, std::int32_t ix1, std::int32_t iz1) {
    // Diagonal neighbours conflict too: (4, 4) and (5, 3) differ by 1 and 1 and conflict, while
    // (4, 4) and (6, 4) differ by 2 in x and do not.
    return std::abs(ix - ix1) <= 1 && std::abs(iz - iz1) <= 1;
}

// ---- Aiming routine ----

namespace {

Camp* PlayerCamp() {
    IBattleManager* manager = BattleControllerNew::Manager();
    // Also null when the manager's camp is of another type, and then no aim can begin.
    return manager ? dynamic_cast<Camp*>(manager->Camp()) : nullptr;
}

} // namespace

glm::vec3 BattleControllerNew::PointerPoint() { return InputSystem::sPointerPosition(); }

bool BattleControllerNew::TryBeginAim() {
    if (!PlayerCamp()) return false;
    engine::RaycastHit hit;
    if (!Cast(PointerRay(), hit, AmiLayer)) return false;
    BeginAim(PointerPoint());
    return true;
}

void BattleControllerNew::BeginAim(const glm::vec3& pos) {
    // Must be set before the call to Aim, which arms the shot only while IsAiming is true.
    IsAiming = true;
    AimTime = 0.f;
    AimAttackableTime = 0.f;
    AimUnableAttackableToAimAttackable = false;
    Aim(pos);
}

void BattleControllerNew::Aim(const glm::vec3& pos) {
    if (!aimGuideRaised_) {
        aimGuideRaised_ = true;
        const std::int32_t guide = DataBase::GetInt("AimGuideInt", 0);
        // Moves the stored guide value on: below 0 becomes 1, 0 or 1 becomes 2, and 2 or more
        // stays. A missing entry reads as 0 and so becomes 2.
        if (guide < 0) DataBase::SetInt("AimGuideInt", 1);
        else if (guide <= 1) DataBase::SetInt("AimGuideInt", 2);
    }
    // Every call arms the shot again, so sliding onto Cancel disarms it and sliding off restores
    // it.
    if (IsAiming) isAttackable = true;
    aimPos = pos;
    Camp* camp = PlayerCamp();
    if (isCancelShow) {
        ControllerScreens& screens = Singleton<ControllerScreens>::Dock();
        IBattleManager* manager = Manager();
        if (screens.FirstUiHitName && screens.FirstUiHitName(InputSystem::sPointerPosition()) == "Cancel" && manager &&
            manager->State() == BattleManagerMode::Playing) {
            if (camp) camp->HideLine();
            isAttackable = false;
            return;
        }
    }
    aimRay = PointerRay();
    // If the ray misses the aim plane, the last goal stays in force and the shot stays armed.
    if (Cast(aimRay, aimHit, AmiLayer)) {
        aimGoal = aimHit.point;
        if (camp) camp->Aim(aimGoal);
    }
}

void BattleControllerNew::AimUpdate(float deltaTime) {
    if (!IsAiming) return;
    AimTime += deltaTime;
    // Compared before this frame's time is added, so cancelling becomes possible one frame after
    // the limit is passed.
    if (AimAttackableTime > AimSignShowLimit) isCancelShow = true;
    Camp* camp = PlayerCamp();
    if (camp && camp->CDCheck()) {
        AimAttackableTime += deltaTime;
        // On the first frame that CDCheck passes, the aim is repeated once, so the camp is updated
        // even if the pointer is resting.
        if (!AimUnableAttackableToAimAttackable) {
            AimUnableAttackableToAimAttackable = true;
            Aim(aimPos);
        }
    }
}

// Fires only if the shot is armed and CDCheck passes now; otherwise the line is just hidden.
// Callers cancel by clearing isAttackable first, as M_update does when the battle leaves Playing.
void BattleControllerNew::EndAim() {
    Camp* camp = PlayerCamp();
    if (camp) {
        if (isAttackable && camp->CDCheck()) camp->Attack();
        else camp->HideLine();
    }
    IsAiming = false;
    isAttackable = false;
    AimTime = 0.f;
    AimAttackableTime = 0.f;
    isCancelShow = false;
    AimUnableAttackableToAimAttackable = false;
    isAimMoved = false;
}

} // namespace KV
