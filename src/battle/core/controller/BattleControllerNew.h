#pragma once
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "battle/core/controller/CannonAim.h"
#include "battle/core/controller/ComponentDrops.h"
#include "battle/core/controller/ControllerHost.h"
#include "battle/core/controller/ControllerInput.h"
#include "battle/core/controller/ControllerWorld.h"
#include "battle/core/controller/DeployBench.h"
#include "battle/core/controller/PlacedTroop.h"
#include "battle/core/controller/TroopDrag.h"
#include "battle/core/controller/TroopDrops.h"
#include "battle/core/controller/TroopPicking.h"
#include "battle/core/controller/TroopPlacement.h"
#include "contracts/IBattleController.h"
#include "contracts/IBattleManager.h"
#include "core/ecs/AController.h"
#include "data/tables/unit/UnitVO.h"
#include "engine/scene/Ref.h"

namespace engine {
class GameObject;
}

namespace KV {

class AUnit;
class RectComponent;

// The input controller of a normal battle. One instance per battle, taken from the
// object pool with the manager and handed back when the battle ends. It owns the
// controller mode and the camera positions of the battle's phases (with the bench
// platform's slide), the drag markers and the bench rectangle, and its parts: the
// deploy bench (DeployBench), the troop selection and placement (TroopPlacement), the
// fight's picking and dragging (TroopPicking) with the troop and component drops
// (TroopDrops, ComponentDrops), the per-frame pointer loop (ControllerInput) and the
// cannon's aim (CannonAim). Its operations are the parts' under the controller's names.
// Every scene object it or a part clones goes with its dormancy. Main thread only.
class BattleControllerNew : public AController, public IBattleController, private ControllerHost {
public:
    KV_FRAMEWORK_PARENT(BattleControllerNew, AController)

    using PlacedTroop = KV::PlacedTroop;
    using Entry = IBattleController::CachedEntry;
    using EntryPair = Pair<std::int32_t, std::string>;
    using Cell = glm::ivec2;
    using UnitList = PlacedTroop::UnitList;
    using TroopHistory = PlacedTroop::History;
    using EnemyHandle = TroopPlacement::EnemyHandle;
    using EnemyHandles = TroopPlacement::EnemyHandles;
    using CellMarks = DeployBench::CellMarks;

    static constexpr engine::Vector4 kUnselectColor = DeployBench::kUnselectColor;
    static constexpr engine::Vector4 kSelectColor = DeployBench::kSelectColor;
    static constexpr std::size_t kStageCount = DeployBench::kStageCount;
    static constexpr float kRayLength = ControllerWorld::kRayLength;
    static constexpr const char* kHolderName = DeployBench::kHolderName;

    BattleControllerNew();
    ~BattleControllerNew() override;

    // ---- IBattleController: markers and bench data ----
    engine::GameObject* EvaObjDragSign() override;
    engine::GameObject* UnitObjDragSign() override;
    engine::GameObject* AssignTargetSign() override;
    engine::GameObject* DeployPlatformFirstGO() const override { return bench_.FirstStage(); }
    CachedDataMap* DeployCachedDataDic() override { return bench_.Map(); }
    CallUnitList* DeployCallUnitsCached() override { return bench_.Offer(); }
    CachedUnitsMap* DeployCachedUnitsDic() override { return bench_.Shown(); }
    ControllerMode GetControllerMode() const override { return controllerMode_; }
    bool PlayMovePending() const override { return playMovePending_; }

    // ---- Camera positions and mode ----
    void SetInitialPos(const glm::vec3& position) override;
    void ResetToInitialPos() override;
    void ResetToAssignPos() override;
    void ResetToDeployPos() override;
    void ResetToPlayPos(std::int32_t mode) override;
    void SetMode(ControllerMode mode) override;

    // ---- Deploy bench, call-unit offer and pending battle stars ----
    bool HasUnitsCached() const override;
    bool InFinishTempBattleStar(std::int32_t star) const override;
    void ChangeTempBattleStar(std::int32_t changeValue) override;
    std::int32_t CheckTempBattleStar() const override;
    void ClearTempBattleStar() override;
    void SaveCachedData() override;
    void ConfirmModify() override;
    bool PushNewCacheUnit(std::int32_t unitId, bool needSave) override;
    bool PushNewCachedComponent(std::int32_t componentId) override;
    void RefreshCachedView(bool needReSort) override;
    void RefreshCallUnitCached() override;
    void ReleaseCallUnitCached() override;
    bool RequestUnitCachePermission() const override;
    glm::vec3 NormalizeDoubleGridSetPos(const glm::vec3& position) const override;
    void ReloadCachedData();
    void ReSortDeployCachedDataDic();
    void ClearCachedCanBeCombinedViewSign();
    void ClearCachedDataAndView();
    static std::int32_t TranslateSaveToLevel(const std::optional<std::string>& unitSave);
    static std::optional<std::vector<std::int32_t>> GetPluggedComponents(const std::optional<std::string>& unitSave);

    // ---- Selection and placement ----
    void SelectTroopIdToSet(std::int32_t set) override;
    void ShowSelectToSet(const glm::vec3& pos, ControllerShowUnitFor showUnitFor,
                         const std::optional<std::string>& UnitSaveValue) override;
    bool IsSelectTroopSettablePos(const glm::vec3& pos, std::int32_t typeToSet, std::int32_t countToSet,
                                  IUnit* aUnit) override;
    std::optional<std::vector<IUnit*>> SetSelectTroop(const glm::vec3& pos, bool needPermission,
                                                      const std::optional<std::string>& UnitSaveValue) override;
    std::optional<std::vector<IUnit*>> SetPlacedTroop(const glm::vec3& pos, bool needPermission,
                                                      const std::optional<std::string>& UnitSaveValue) override;
    void CancelSelectTroop() override;
    void HeroSkillDeliver() override;
    void StartDeliverSkill(std::int32_t unitId, const glm::vec3& setpos) override;
    std::optional<std::vector<glm::vec3>> UpdateToSetPoses(const glm::vec3& pos, std::int32_t toSetCount);
    bool ShowSelectUnitAtPos(AUnit* unit, const glm::vec3& pos, ControllerShowUnitFor showUnitFor);
    void ClearSelectUnitPreview();
    bool IsSelectedTroopSettable(const glm::vec3& pos, bool CanBeDenied, const UnitVO* unitVOToSet,
                                 std::int32_t typeToSet, std::int32_t countToSet);
    AUnit* SetSelectUnitAtPos(const glm::vec3& pos, bool HasDenyPreState);
    void CacheSetTroops(std::int32_t type, std::int32_t uid, const UnitList& aUnits, const glm::vec3& pos);

    // ---- Picking, dragging and dropping in Playing state ----
    void PickSelectedUnit() override;
    void DragSelectUnit() override;
    void DropSelectUnit() override;
    void RemoveCachedTroop(engine::GameObject* handle);
    void ShowSetUnit();
    void StartDragComponent(engine::GameObject* stage, const Entry& entry);
    void DragComponent();
    void DropComponent();
    void PlugComponentToCachedTroop(engine::GameObject* stage, std::int32_t componentId, bool direct);
    void MountComponentOnTroop(const UnitList& units, std::int32_t componentId, const Cell& cell);
    void DropCachedTroop();
    void DropFieldTroop();
    void BackToCache();
    void PutBackFieldTroop();
    bool TrySellTroop(bool fromField);
    void MergeOntoFieldTroop(engine::GameObject* target, bool fromField);
    void PlaceCachedTroop(const glm::vec3& point, const Cell& cell, std::deque<engine::GameObject*> handles);
    void MoveFieldTroop(const glm::vec3& point, const Cell& from, const Cell& to,
                        std::deque<engine::GameObject*> handles);
    static std::int32_t TroopSaleValue(std::int32_t starLevel);
    bool PointerOnSellButton() const;

    // ---- Set state: placed buildings and terrain pieces ----
    void PickObject();
    void DragObject();
    void DropObject();

    // ---- Enemy handles, field test, reset ----
    void CreateSetEnemyUnits(const glm::vec3& position, IUnit* unit) override;
    void ReleaseSetUnitCache() override;
    bool isInBattleField() const override;
    void Clear() override;

    // ---- Tap lookups and grid tests ----
    void ShowUnitProperty(engine::GameObject* handle);
    std::deque<engine::GameObject*> LocationHandle(std::int32_t ix, std::int32_t iz) const;
    static bool isHandleConflict(std::int32_t ix, std::int32_t iz, std::int32_t ix1, std::int32_t iz1);

    // ---- Aiming routine of the cannon's gun ----
    bool TryBeginAim();
    bool Aiming() const { return aim_.Aiming(); }
    static glm::vec3 PointerPoint();
    void BeginAim(const glm::vec3& pos);
    void Aim(const glm::vec3& pos);
    void AimUpdate(float deltaTime);
    void EndAim();

    // ---- The fight ----
    // The fight of the manager the controller is taken with; its parts reach the battle
    // through it.
    IBattleBody* Fight() const override { return fight_; }
    void SetFight(IBattleBody* fight);

    // ---- Framework hooks ----
    void OnAwake() override;
    void OnDormancy() override;
    void OnDispose() override;

    // ---- The parts, for the screens, the automatic player and tests ----
    DeployBench& Bench() { return bench_; }
    TroopPlacement& Placement() { return placement_; }
    TroopDrag& Drag() { return drag_; }
    CannonAim& AimRoutine() { return aim_; }
    TroopDrops& Drops() { return drops_; }
    ComponentDrops& Components() { return components_; }
    TroopPicking& Picking() { return picking_; }
    ControllerInput& Input() { return input_; }

    // Read access for the screens and tests.
    engine::GameObject* DeployPlatformGO() const { return bench_.Platform(); }
    std::int32_t PendingBattleStarChange() const { return bench_.PendingBattleStarChange(); }
    RectComponent* BagRect() const { return bagRect; }
    bool IsAssignPopOn() const { return input_.IsAssignPopOn(); }
    bool IsSelectEvaObj() const { return input_.IsSelectEvaObj(); }
    std::int32_t EvaObjPrice() const { return input_.EvaObjPrice(); }
    AUnit* PickUnit() const { return input_.PickUnit(); }
    const TroopHistory& SetTroopsHistory() const { return placement_.SetTroopsHistory(); }
    TroopHistory& SetTroopsHistory() { return placement_.SetTroopsHistory(); }
    const EnemyHandles& SetEnemyUnits() const { return placement_.SetEnemyUnits(); }
    const std::vector<engine::GameObject*>& CachedCombineSigns() const { return bench_.CachedCombineSigns(); }
    const CellMarks& BattleCombineSigns() const { return bench_.BattleCombineSigns(); }

protected:
    void M_update() override;

private:
    // ---- ControllerHost ----
    engine::Ray PointerRay() const override;
    glm::vec3 PointerWorldPosition() const override { return mouse3Dposition; }
    std::function<void()> WhileAlive(std::function<void()> step) override;

    IBattleBody* fight_ = nullptr;
    // The bench rectangle in viewport coordinates (pooled), tested by isInBattleField.
    RectComponent* bagRect = nullptr;
    ControllerMode controllerMode_ = ControllerMode::StandBy;
    // The camera and the bench are on their way to the play view.
    bool playMovePending_ = false;
    // Camera positions.
    glm::vec3 battlePos{0.f};
    glm::vec3 assignPos{0.f};
    engine::Ref<engine::GameObject> evaObjDragSign;
    engine::Ref<engine::GameObject> unitObjDragSign;
    engine::Ref<engine::GameObject> assignTargetSign;

    // The parts, in the order they reach one another.
    TroopPlacement placement_;
    DeployBench bench_{{placement_.MovePreview(), placement_.SetTroopsHistory()}};
    TroopDrag drag_;
    TroopDrops drops_{{*this, bench_, placement_, drag_}};
    ComponentDrops components_{{*this, bench_, placement_, drag_}, drops_};
    TroopPicking picking_{{*this, bench_, placement_, drag_}, drops_, components_};
    CannonAim aim_{*this};
    ControllerInput input_{*this, *this, picking_, aim_};

    // Lives as long as this hand-out: callbacks of tweens check it.
    std::shared_ptr<char> life_;
};

} // namespace KV
