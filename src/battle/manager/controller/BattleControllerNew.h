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

#include "battle/map/IntGrid.h"
#include "contracts/IBattleController.h"
#include "contracts/IBattleManager.h"
#include "core/collections/OrderedMap.h"
#include "core/collections/Pair.h"
#include "core/collections/TripleDictionary.h"
#include "core/ecs/AController.h"
#include "data/tables/unit/UnitVO.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Ray.h"
#include "engine/scene/Math.h"
#include "engine/scene/Ref.h"

namespace engine {
class GameObject;
class Material;
}

namespace KV {

class AUnit;
class RectComponent;
class WQUIPage;

// The input controller of a normal battle. One instance per battle, taken from the
// object pool with the manager and handed back when the battle ends. It owns the
// controller mode and the camera positions of the battle's phases (with the bench
// platform's slide), the per-frame pointer loop that follows the manager's state
// (Set: pick, drag and drop placed buildings and terrain pieces; Playing: troops and
// bench entries), the deploy bench with its call-unit offer and pending battle stars,
// and the troop selection, placement, picking, dragging and dropping. Every scene
// object it clones (platform, markers, handles, merge marks, overflow holders) is its
// own and goes with its dormancy. Main thread only.
class BattleControllerNew : public AController, public IBattleController {
public:
    KV_FRAMEWORK_PARENT(BattleControllerNew, AController)

    using Entry = IBattleController::CachedEntry;
    using EntryPair = Pair<std::int32_t, std::string>;
    using Cell = glm::ivec2;
    using UnitList = std::vector<AUnit*>;
    // One placed troop, under its tap handle: kind 0 building or 1 creature, its unit
    // id, the cell (column, row) of its placement point and the units placed together.
    struct PlacedTroop {
        std::int32_t Kind = 0;
        std::int32_t UnitId = 0;
        glm::ivec2 Cell{0, 0};
        UnitList Units;
    };
    using TroopHistory = OrderedMap<engine::GameObject*, PlacedTroop>;
    // A base or an enemy unit under its tap handle, with the handle's position.
    struct EnemyHandle {
        glm::vec3 Position{0.f};
        AUnit* Unit = nullptr;
    };
    using EnemyHandles = OrderedMap<engine::GameObject*, EnemyHandle>;
    // Merge marks on placed troops: column -> row -> mark.
    using CellMarks = TripleDictionary<std::int32_t, std::int32_t, engine::GameObject*>;

    // Stage colours of the bench highlight.
    static constexpr engine::Vector4 kUnselectColor{0.f, 1.f, 0.f, 0.3f};
    static constexpr engine::Vector4 kSelectColor{1.f, 0.f, 0.f, 0.3f};
    static constexpr std::size_t kStageCount = 14;
    // Length of every pointer ray.
    static constexpr float kRayLength = 100.f;
    // Name of the hidden holders that keep bench entries beyond the 14 stages.
    static constexpr const char* kHolderName = "CanchObject";

    BattleControllerNew();
    ~BattleControllerNew() override;

    // ---- IBattleController: markers and bench data ----
    engine::GameObject* EvaObjDragSign() override;
    engine::GameObject* UnitObjDragSign() override;
    engine::GameObject* AssignTargetSign() override;
    engine::GameObject* DeployPlatformFirstGO() const override;
    CachedDataMap* DeployCachedDataDic() override { return deployCachedDataDic_.get(); }
    CallUnitList* DeployCallUnitsCached() override { return deployCallUnitsCached_.get(); }
    CachedUnitsMap* DeployCachedUnitsDic() override { return deployCachedUnitsDic_.get(); }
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

    // Builds the bench map and the call offer from the save object.
    void ReloadCachedData();
    // Moves entries of overflow holders onto free stages.
    void ReSortDeployCachedDataDic();
    void ClearCachedCanBeCombinedViewSign();
    void ClearCachedDataAndView();
    // Star level of a unit save text ("2,31^SP,40" -> 2); empty or none -> 0.
    static std::int32_t TranslateSaveToLevel(const std::optional<std::string>& unitSave);
    // Plug component ids of a unit save text, or none when it has no "^".
    static std::optional<std::vector<std::int32_t>> GetPlugedComponents(const std::optional<std::string>& unitSave);

    // ---- Selection and placement ----
    void SelectTroopIdToSet(std::int32_t set) override;
    void ShowSelectToSet(const glm::vec3& pos, ControllerShowUnitFor showUnitFor,
                         const std::optional<std::string>& UnitSaveValue) override;
    bool IsSelectTroopSettablePos(const glm::vec3& pos, std::int32_t tosetType, std::int32_t tosetCount,
                                  IUnit* aUnit) override;
    std::optional<std::vector<IUnit*>> SetSelectTroop(const glm::vec3& pos, bool needPermission,
                                                      const std::optional<std::string>& UnitSaveValue) override;
    std::optional<std::vector<IUnit*>> SetPlacedTroop(const glm::vec3& pos, bool needPermission,
                                                      const std::optional<std::string>& UnitSaveValue) override;
    void CancelSelectTroop() override;
    void HeroSkillDeliver() override;
    void StartDeliverSkill(std::int32_t unitId, const glm::vec3& setpos) override;
    // The preview and placement positions of one placement, or none when nothing is selected.
    std::optional<std::vector<glm::vec3>> UpdateToSetPoses(const glm::vec3& pos, std::int32_t toSetCount);
    // Places and colours one preview unit; true when the position lies on the grid.
    bool ShowSelectUnitAtPos(AUnit* unit, const glm::vec3& pos, ControllerShowUnitFor showUnitFor);
    void ClearSelectUnitPreview();
    bool IsSelectedTroopSettable(const glm::vec3& pos, bool CanBeDenied, const UnitVO* tosetUnitVO,
                                 std::int32_t tosettype, std::int32_t tosetCount);
    AUnit* SetSelectUnitAtPos(const glm::vec3& pos, bool HasDenyPreState);
    // Records one placement in the placed-troop history.
    void CacheSetTroops(std::int32_t type, std::int32_t uid, const UnitList& aUnits, const glm::vec3& pos);

    // ---- Picking and dragging in Playing state ----
    void PickSelectedUnit() override;
    void DragSelectUnit() override;
    void DropSelectUnit() override;
    // Destroys a placed troop's units and its handle.
    void RemoveCachedTroop(engine::GameObject* handle);
    // Opens the unit sheet for the handle under the pointer (nothing calls it).
    void ShowSetUnit();

    // ---- Bench components ----
    // Starts dragging the component entry of a stage.
    void StartDragComponent(engine::GameObject* stage, const Entry& entry);
    // Moves the drag card with the pointer.
    void DragComponent();
    // Settles a component drag.
    void DropComponent();
    // Appends the component to a bench troop's save text and confirms.
    void PlugComponentToCachedTroop(engine::GameObject* stage, std::int32_t componentId, bool direct);
    // Mounts the component on each unit of a placed troop and records its new state.
    void MountComponentOnTroop(const UnitList& units, std::int32_t componentId, const Cell& cell);

    // ---- Dropping troops ----
    // Release of a troop dragged from a bench stage.
    void DropCachedTroop();
    // Release of a troop dragged from the field.
    void DropFieldTroop();
    // The dragged bench troop goes back to the stage it came from.
    void BackToCache();
    // The dragged field troop is rebuilt where it stood.
    void PutBackFieldTroop();
    // Sells the dragged troop when the pointer is on the sell button; true when sold.
    bool TrySellTroop(bool fromField);
    // Merges the dragged troop onto the placed troop of `target`; `fromField` frees a place.
    void MergeOntoFieldTroop(engine::GameObject* target, bool fromField);
    // A bench troop placed at `point`; the one troop under it, if any, goes to the bench.
    void PlaceCachedTroop(const glm::vec3& point, const Cell& cell, std::deque<engine::GameObject*> handles);
    // A field troop moved to `point`, swapping with the one troop under it, if any.
    void MoveFieldTroop(const glm::vec3& point, const Cell& from, const Cell& to,
                        std::deque<engine::GameObject*> handles);
    // Sale value of a troop: 6 x 2^star.
    static std::int32_t TroopSaleValue(std::int32_t starLevel);
    // First UI object under the pointer is the deploy page's call-or-sell button.
    bool PointerOnSellButton() const;

    // ---- Enemy handles, field test, reset ----
    void CreateSetEnemyUnits(const glm::vec3& position, IUnit* unit) override;
    void ReleaseSetUnitCache() override;
    bool isInBattleField() const override;
    void Clear() override;

    // ---- Tap lookups and grid tests ----
    void ShowUnitProperty(engine::GameObject* handle);
    // Troop handles whose cell lies in the 3 x 3 block around the cell, in registry order.
    std::deque<engine::GameObject*> LocationHandle(std::int32_t ix, std::int32_t iz) const;
    // True when the two cells are equal or touch (diagonals included).
    static bool isHandleConflict(std::int32_t ix, std::int32_t iz, std::int32_t ix1, std::int32_t iz1);

    // ---- Aiming routine of the cannon's gun ----
    // In the fight a press that picks nothing of the field and lands on the aim plane
    // begins an aim (when the battle has a cannon); every move aims again at the pointer,
    // the release fires when the cooldown allows, and a fight that stops under the finger
    // ends the aim without a shot.
    bool TryBeginAim();
    // A finger aims the cannon now.
    bool Aiming() const { return IsAiming; }
    // The pointer's screen position.
    static glm::vec3 PointerPoint();
    void BeginAim(const glm::vec3& pos);
    void Aim(const glm::vec3& pos);
    void AimUpdate(float deltaTime);
    void EndAim();

    // The current battle's manager, or none.
    static IBattleManager* Manager();

    // ---- Framework hooks ----
    void OnAwake() override;
    void OnDormancy() override;
    void OnDispose() override;

    // Read access for the screens and tests.
    engine::GameObject* DeployPlatformGO() const { return DeployPlatformGO_.get(); }
    std::int32_t PendingBattleStarChange() const { return SellUnitStarChangeCached; }
    RectComponent* BagRect() const { return bagRect; }
    bool IsAssignPopOn() const { return isAssignPopON; }
    bool IsSelectEvaObj() const { return isSelectEvaobj; }
    std::int32_t EvaObjPrice() const { return EvaObjBoxOperatePrice; }
    AUnit* PickUnit() const { return pickUnit; }
    const TroopHistory& SetTroopsHistory() const { return SetedTroopsHistory; }
    TroopHistory& SetTroopsHistory() { return SetedTroopsHistory; }
    const EnemyHandles& SetEnemyUnits() const { return SetedEnemyUnits; }
    const std::vector<engine::GameObject*>& CachedCombineSigns() const { return CanechedUnitsCanBeConbineSign; }
    const CellMarks& BattleCombineSigns() const { return BattleUnitsCanBeConbineSign; }

protected:
    void M_update() override;

    // Set state: pick, drag and drop of placed buildings and terrain pieces.
    void PickObject();
    void DragObject();
    void DropObject();
    void DragBuilding();
    void DragTerrainPiece();
    void DropBuilding();
    void DropTerrainPiece();
    // Pointer ray from the main camera through the pointer's screen position.
    engine::Ray PointerRay() const;
    // A 100-long cast of `ray` against `mask`.
    static bool Cast(const engine::Ray& ray, engine::RaycastHit& hit, std::uint32_t mask);
    // The stage or holder position where a bench unit stands.
    static glm::vec3 PlacePosition(engine::GameObject* place);
    static bool IsHolder(const engine::GameObject* place);
    // Stage highlight: child 1 of a stage.
    static void SetStageHighlight(engine::GameObject* stage, const engine::Vector4& color, bool shown);
    // The first empty place of the bench takes the entry, else a new holder.
    void PutOnBench(const Entry& entry);
    // A new hidden overflow holder, added to the bench map with `entry`.
    engine::GameObject* AddHolder(const Entry& entry);
    // Draws one place of the bench; false when the place's display was removed.
    void RefreshPlace(engine::GameObject* place, const Entry& entry);
    void MarkCachedPlace(engine::GameObject* place);
    void MarkPlacedTroop(engine::GameObject* handle);
    // Marks from clone templates of the battle resources; none when the template is missing.
    static engine::GameObject* CloneAssign(const char* templateName);
    engine::GameObject* Marker(engine::Ref<engine::GameObject>& marker, const char* templateName);
    // Grid cell of a world position and world position of a cell, through the manager's
    // grid (the default grid without a manager).
    static void LocationIndexOf(const glm::vec3& position, std::int32_t& x, std::int32_t& z);
    static glm::vec3 LocationPositionOf(std::int32_t x, std::int32_t z);
    // The battle star record's tag of the current battle.
    static std::int32_t BattleTag();
    // A callback that runs only while this controller is still handed out.
    std::function<void()> WhileAlive(std::function<void()> step);

    // ---- Selection, picking and drops: shared steps ----
    // The selection ends: nothing selected.
    void EndSelection();
    // The bench stage under the pointer (the hit object or its parent), or none.
    engine::GameObject* CastStage();
    // The parent of the troop or enemy handle under the pointer, or none.
    engine::GameObject* CastTroopHandle();
    Entry EntryOf(engine::GameObject* stage) const;
    // A stage or holder of the bench map.
    bool IsBenchPlace(engine::GameObject* place) const;
    void SetEntry(engine::GameObject* stage, Entry entry);
    // A bench troop, or the pressed placed troop, becomes the dragged selection.
    void StartDragCachedTroop(engine::GameObject* stage, const Entry& entry);
    void StartDragFieldTroop();
    // Asks whether to plug a component into units without its slot; `plug` runs on yes.
    void AskToPlug(std::function<void()> plug);
    void RefreshCallPageIfShown();
    // The info panel of the component a merge rolled, at a position.
    void ShowMergeResult(const std::string& merged, const glm::vec3& position);
    void ShowTutorialMerge();
    // Puts a troop on the first free stage, or a new holder when none is free.
    void KeepOnBench(std::int32_t unitId, const std::string& save);
    // Builds the troop at `point`; the build takes one permission. `giveBack`: one is
    // given back for it first (and taken again when nothing is built). `charge`: it
    // comes from the bench and pays its cost; a troop moved on the field pays nothing.
    std::vector<IUnit*> PlaceAgain(std::int32_t unitId, const glm::vec3& point, const std::string& save,
                                   bool giveBack, bool charge);
    // SetSelectTroop and SetPlacedTroop: `charge` checks and pays the cost.
    std::optional<std::vector<IUnit*>> PlaceSelection(const glm::vec3& pos, bool needPermission,
                                                      const std::optional<std::string>& UnitSaveValue, bool charge);
    void DropFieldTroopOnStage(engine::GameObject* stage);
    // The dragged troop merged with the like troop of a bench stage.
    void MergeIntoStage(engine::GameObject* stage, const Entry& there);
    AUnit* FirstUnitOf(engine::GameObject* handle) const;
    Cell CellOfHandle(engine::GameObject* handle) const;
    std::int32_t TroopIdOfHandle(engine::GameObject* handle) const;

    // ---- Data model ----
    // The bench rectangle in viewport coordinates (pooled), tested by isInBattleField.
    RectComponent* bagRect = nullptr;
    ControllerMode controllerMode_ = ControllerMode::StandBy;
    // The camera and the bench are on their way to the play view.
    bool playMovePending_ = false;
    // Bench: stage or holder -> entry (none = empty place), in save order.
    std::unique_ptr<CachedDataMap> deployCachedDataDic_;
    std::unique_ptr<CachedUnitsMap> deployCachedUnitsDic_;
    std::unique_ptr<CallUnitList> deployCallUnitsCached_;
    engine::Ref<engine::GameObject> DeployPlatformGO_;
    glm::vec3 DeployPlatformPosition{-8.17f, 7.19f, -29.96331f};
    // Battle stars earned by sales minus those spent on summons, kept until confirmed.
    std::int32_t SellUnitStarChangeCached = 0;
    // Overflow holders made during this controller's life (destroyed at dormancy).
    std::vector<engine::Ref<engine::GameObject>> holders_;

    // Selection and placement preview.
    std::int32_t toSetCount = 1;
    std::int32_t toSetUnitID = -1;
    UnitList toShowSetUnits;
    UnitList toShowMovedUnits;
    engine::Ref<engine::GameObject> toShowMovedUnitsSign;
    std::optional<UnitVO> toSetUnitVO;
    WQUIPage* toSetUnitUIDrag = nullptr;
    // 0 troop, 1 building, 2 skill deliverer, -1 none.
    std::int32_t toSetType = -1;

    // Merge marks.
    std::vector<engine::GameObject*> CanechedUnitsCanBeConbineSign;
    CellMarks BattleUnitsCanBeConbineSign;
    // The entry pushed last (arrival effect on its first draw).
    Entry NewData;

    // Picking and dragging in Playing state.
    std::uint32_t SelecUnittHandle = 0;
    std::uint32_t ControllerCacheHandle = 0;
    engine::GameObject* pickUnitSelectHandle = nullptr;
    glm::vec3 PickUnitSelectPosition{0.f};
    std::optional<std::string> PickUnitSave;
    std::int32_t PickUnitStarLevel = 0;
    // Unit id of the troop being dragged.
    std::int32_t pickUnitId_ = -1;
    engine::GameObject* pickEnemySelectHandle = nullptr;
    bool isDragUnitInBattle = false;
    engine::GameObject* dragFromCachedStageGO = nullptr;
    engine::GameObject* dragOnCacheStageGO = nullptr;
    engine::Vector4 unselectColor = kUnselectColor;
    engine::Vector4 selectColor = kSelectColor;
    bool isDragUnitFromCachedStage = false;
    std::int32_t pickComponent = 0;
    bool isDragComponentFromCached = false;
    TroopHistory SetedTroopsHistory;
    EnemyHandles SetedEnemyUnits;

    // Camera positions.
    glm::vec3 battlePos{0.f};
    glm::vec3 assignPos{0.f};

    // Set state picking.
    AUnit* pickUnit = nullptr;
    engine::Ray pickRay;
    engine::RaycastHit pickHit;
    engine::RaycastHit pickHitUnit;
    std::uint32_t PickLayer = 0;
    std::uint32_t EarthLayer = 0;
    std::optional<std::string> curPickLayer;
    glm::vec3 pickObjOreginPos{0.f};
    IBattleManager::EvaPairPtr SelectEvaPair;
    std::int32_t EvaObjBoxOperateOX = 0;
    std::int32_t EvaObjBoxOperateOY = 0;
    std::int32_t EvaObjBoxOperateOType = 0;
    std::int32_t EvaObjBoxOperatePlusType = -1;
    bool isSelectEvaobj = false;
    std::optional<IntGrid> EvaObjBoxOperateOMap;
    std::unique_ptr<std::vector<IBattleManager::EvaPairPtr>> EvaObjBoxOperateOEvaList;
    std::int32_t EvaObjBoxOperatePrice = 0;
    // Battle stars charged for the held terrain piece during the current touch, refunded
    // when the drop is refused.
    std::int32_t evaObjChargedStars_ = 0;
    engine::Ref<engine::GameObject> evaObjDragSign;
    glm::vec3 unitObjDragSignScale{1.f, 1.f, 1.f};
    engine::Ref<engine::GameObject> unitObjDragSign;
    engine::Ref<engine::GameObject> asignTargetSign;
    bool isPickObjectkDrag = false;
    WQUIPage* uIBattle = nullptr;
    bool isAssignPopON = false;

    // Aiming state.
    bool IsAiming = false;
    bool isAttackable = false;
    glm::vec3 aimPos{0.f};
    glm::vec3 aimGoal{0.f};
    engine::Ray aimRay;
    engine::RaycastHit aimHit;
    std::uint32_t AmiLayer = 0;
    float AimAttackableTime = 0.f;
    float AimTime = 0.f;
    float AimSignShowLimit = 0.25f;
    bool isCancelShow = false;
    bool AimUnableAttackableToAimAttackable = false;
    bool isAimMoved = false;
    bool aimGuideRaised_ = false;

    // Lives as long as this hand-out: callbacks of tweens check it.
    std::shared_ptr<char> life_;
};

} // namespace KV
