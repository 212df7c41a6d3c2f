#pragma once
#include <array>
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <stop_token>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "contracts/IBattleManager.h"
#include "battle/map/AutoResetEvent.h"
#include "battle/map/IntGrid.h"
#include "battle/map/MapCellBasket.h"
#include "battle/map/MapCellEffectType.h"
#include "battle/map/MapUnitSnapshot.h"
#include "core/hub/AObject.h"
#include "core/hub/TaskWorker.h"
#include "engine/scene/Bounds.h"

namespace engine {
class CapsuleCollider;
class GameObject;
class PathService;
} // namespace engine

namespace KV {

class CellEffectMapAdapter;
class ICellEffectMap;
class IMapEffectUnit;

// The cell-effect map of one fight: which effects lie on which cells of the 14 x 24
// grid, for how long, how strong and whose; which units stand on them; and the
// creatures that stand as path obstacles. One map is alive at a time; the battle
// manager takes it from the object pool when deployment starts and releases it when
// it clears the battle's temporary state.
//
// A worker thread (the thread service's MapEffectWatch task) counts the effects down
// and finds the units on them; the main thread applies each finished pass in OnUpdate.
// The two hand the map back and forth through a four-state flag and an auto-reset
// event; each pass ends within the frame that handed it over (the worker runs beside
// the obstacle step; the main thread runs a pass the worker has not taken by then and
// waits for one under way), so a pass always covers the same frame and the fight plays
// the same whatever the thread's speed. The worker works on copies of the watched units that the main thread takes
// at each hand-over, and the main thread finds each unit again by its unique id before
// it applies an effect, so a unit that left the battle or was reused meanwhile is
// never touched. Parked in its pool, the map keeps no thread.
//
// The baskets never leave the basket lock: queries answer copies, a setter's
// condition reads the cell under the lock (it may ask the map again, the lock lets the
// same thread in), and its callback gets a copy of the cell as the setter left it,
// after the lock is released, so it may set further cells.
class UnitTileMapManager : public AObject {
public:
    using MapCellEffectType = KV::MapCellEffectType;
    using MapCellEffectGameObject = KV::MapCellEffectGameObject;
    using MapCellBasket = KV::MapCellBasket;
    enum class Shape : std::int32_t { Square = 0, Circle = 1 };
    enum class CheckProgressState : std::int32_t { None = 0, CheckProcessing = 1, CheckEnd = 2, ExecuteEnd = 3 };

    // Whether cell (x, y) may take the state; `cell` is read under the basket lock.
    using Condition = std::function<bool(int x, int y, const MapCellBasket& cell)>;
    // Run after a cell took the state, outside the lock, with a copy of the cell.
    using Callback = std::function<void(int x, int y, const MapCellBasket& cell)>;
    using ViewTemplateSource = std::function<const engine::GameObject*(std::int32_t view)>;
    using BattleSource = std::function<IBattleManager*()>;

    static constexpr int Columns = 14;
    static constexpr int Rows = 24;
    static constexpr const char* ObstacleName = "ASterObsGameObject";

    UnitTileMapManager();
    ~UnitTileMapManager() override;

    // The map as combat's skills ask for it; lives as long as the map.
    ICellEffectMap& CombatMap();

    // Pool flag.
    bool Active() const { return active_; }
    void SetActive(bool active) { active_ = active; }
    bool IsDisposed() const { return isDisposed_.load(); }

    // Set-up before OnAwake. The battle defaults to Model::Battle()->Manager(); the
    // view templates (the battle resources' cell-effect views) default to none.
    void SetBattleSource(BattleSource source) { battleSource_ = std::move(source); }
    void SetViewTemplateSource(ViewTemplateSource source) { viewTemplates_ = std::move(source); }
    // Without a worker thread the passes run only through RunWorkerPass (tests).
    void UseWorkerThread(bool use) { useWorkerThread_ = use; }

    // The lasting effect an environment piece gives its one cell, the piece's anchor
    // (stone: obstacle, grass, ice); other units and water corners mark nothing. The map
    // marks the pieces on the field when it starts; a piece built after that is marked
    // through this.
    void MarkEvaPlus(const IBattleManager::EvaPair& piece, const IUnit* unit);

    // Setters. -1 for value, identity or target camp leaves that property unchanged;
    // a condition that answers false leaves the basket unchanged; the callback runs last.
    void SetCellState(int x, int y, MapCellEffectType effectType, float time, std::int32_t EffectValue = -1,
                      std::int32_t EffectIdentify = -1, std::int32_t EffectTargetCamp = -1,
                      const Condition& OnInitCallBackCondition = {}, const Callback& OnInitCallBack = {});
    void SetCellState(const IMapEffectUnit* aUnit, MapCellEffectType effectType, float time,
                      std::int32_t EffectValue = -1, std::int32_t EffectIdentify = -1,
                      std::int32_t EffectTargetCamp = -1, const Condition& OnInitCallBackCondition = {},
                      const Callback& OnInitCallBack = {});
    // A terrain piece (anchor cell, type) with its shape grid: permanent.
    void SetCellState(const IBattleManager::EvaPair* evaPair, const IntGrid* evaShape, MapCellEffectType effectType,
                      std::int32_t EffectValue = -1, std::int32_t EffectIdentify = -1,
                      std::int32_t EffectTargetCamp = -1, const Condition& OnInitCallBackCondition = {},
                      const Callback& OnInitCallBack = {});
    void SetCellState(const glm::vec3& pos, float radius, float angle, const glm::vec3& angleDir,
                      MapCellEffectType effectType, float time, std::int32_t EffectValue = -1,
                      std::int32_t EffectIdentify = -1, std::int32_t EffectTargetCamp = -1,
                      const Condition& OnInitCallBackCondition = {}, const Callback& OnInitCallBack = {},
                      Shape shape = Shape::Circle);
    void SetCellStateProperty(int x, int y, MapCellEffectType effectType, std::int32_t EffectValue,
                              std::int32_t EffectIdentify, std::int32_t EffectTargetCamp,
                              const Condition& OnInitCallBackCondition = {}, const Callback& OnInitCallBack = {});

    // Queries: copies of the cells taken under the lock, safe while the worker runs.
    // No value for a cell without a basket.
    std::optional<MapCellBasket> GetCell(int x, int y);
    std::optional<MapCellBasket> GetCell(const glm::vec3& pos);
    bool HasCellState(int x, int y, MapCellEffectType type);
    // The cells under the unit's footprint (none for a null unit).
    std::vector<std::optional<MapCellBasket>> GetCellStates(const IMapEffectUnit* aUnit);
    std::vector<std::optional<MapCellBasket>> GetCellStates(const glm::vec3& pos, float radius, Shape shape,
                                                            const glm::vec3& angleDir, float angle);
    // The coordinates of the cells of the area, in the order the setters visit them.
    std::vector<glm::ivec2> AreaCellsOf(const glm::vec3& pos, float radius, Shape shape, const glm::vec3& angleDir,
                                        float angle) const;
    // Whether the unit's body covers a cell taken by a watched unit in the last pass.
    bool IsConflictExistUnit(const IMapEffectUnit* unit);

    // Watching requests; the last request in a frame wins.
    void RegisterUnitToCheckCell(const IMapEffectUnit* aUnit);
    void RemoveUnitFormCheckCell(const IMapEffectUnit* aUnit);
    // Obstacle requests; the last request in a frame wins.
    void RegisterUnitToAbs(const IMapEffectUnit* aUnit);
    void RemoveUnitFromAbs(const IMapEffectUnit* aUnit);

    void OnAwake();
    void OnUpdate();
    // Parked by its pool: the worker stops and the fight's state goes.
    void OnDormancy();
    void OnDispose() override;

    // One turn of the worker's loop without waiting: a pass when the map is handed to
    // the worker; false when there was none to take. What the worker thread runs
    // between its waits.
    bool RunWorkerPass();
    CheckProgressState EffectExecuteProgressState() const { return state_.load(std::memory_order_acquire); }
    bool HasWorker() const { return worker_.Running(); }

    // Debug view: writes the cells where the type is timed or permanent to the log.
    void DebugCellEffectMap(MapCellEffectType mapCellEffectType);

    // Obstacles: the obstacle step, run by OnUpdate every frame.
    void UpdateAbs();
    void PlanToRemoveAll();
    static void RemoveAllObsFun(std::vector<engine::Bounds>& boundsList);
    engine::CapsuleCollider* ObstacleOf(std::uint64_t uniqueId) const;
    std::size_t ObstacleCount() const { return UnitAbsCollection.size(); }

    // Views shown, by effect type (tests and debug).
    std::size_t ViewCount(MapCellEffectType type) const;
    engine::GameObject* ViewOf(MapCellEffectType type, std::uint64_t basketUniqueId) const;
    std::size_t WatchedCount() const { return AllAffectedUnit.size(); }

private:
    using Grid = std::array<std::array<bool, Rows>, Columns>;
    struct ToAddViewData {
        std::uint64_t UnitUniqueId = 0;
        int Index_X = 0;
        int Index_Y = 0;
        std::int32_t AddViewEffectGameObject = 0;
    };

    IBattleManager* Battle() const;
    IMapEffectUnit* FindUnit(std::uint64_t uniqueId) const;
    static MapUnitSnapshot TakeSnapshot(const IMapEffectUnit& unit);
    static void TakeSnapshot(const IMapEffectUnit& unit, MapUnitSnapshot& into);
    MapUnitSnapshot RequestSnapshot(const IMapEffectUnit& unit) const;
    void PublishSnapshots();
    void StartWorker();
    void StopWorker();
    void AwaitPass();
    void SecondThreadProgress(std::stop_token stop);
    void Shutdown();
    void ExecuteOnePass();

    // Registry access under basketLockObject.
    MapCellBasket* LookUp(int x, int y);
    MapCellBasket& Provide(int x, int y);
    void SetOne(int x, int y, MapCellEffectType type, bool setTime, float time, std::int32_t value,
                std::int32_t identify, std::int32_t camp, const Condition& condition, const Callback& callback);
    void FootprintCells(const IMapEffectUnit& unit, std::vector<glm::ivec2>& cells) const;
    void AreaCells(const glm::vec3& pos, float radius, Shape shape, const glm::vec3& angleDir, float angle,
                   std::vector<glm::ivec2>& cells) const;
    void MarkFieldAtStart();

    // Worker side.
    void UpdateUnitPosState();
    void UpdateCellBasketExecute();
    bool ExecuteBasket(MapCellBasket& basket);
    void PlanView(MapCellBasket& basket, std::size_t t);

    // Main side.
    void UpdateEveryUnitExecute();
    void UpdateViews();

    // The service the obstacles are counted in: the active one (they move over when another
    // becomes active).
    engine::PathService* CountingService(engine::PathService* active);
    static void Count(engine::PathService* path, std::uint64_t id, const engine::CapsuleCollider* collider);
    void Uncount(std::uint64_t id);

    static void AddUnique(std::vector<std::uint64_t>& list, std::uint64_t id);
    static void RemoveId(std::vector<std::uint64_t>& list, std::uint64_t id);

    bool active_ = false;
    std::atomic<bool> isDisposed_{true};
    bool useWorkerThread_ = true;
    BattleSource battleSource_;
    ViewTemplateSource viewTemplates_;

    // Hand-over.
    std::atomic<CheckProgressState> state_{CheckProgressState::None};
    AutoResetEvent SecondThreadProgressSetEvent;
    // The worker's end of a pass (state_ becomes CheckEnd under passLock_).
    std::mutex passLock_;
    std::condition_variable passEnded_;
    std::atomic<float> exTime{0.f};
    TaskWorker worker_{TaskThreadType::MapEffectWatch};
    std::unique_ptr<CellEffectMapAdapter> combatMap_;

    // Locks. The basket lock lets its holder in again: a setter's condition may query.
    std::recursive_mutex basketLockObject;
    std::mutex poolLock, unitCellMapObject, addToMapLockObj, removeFromMapLockObj, viewLockObject,
        snapshotLock, addToAbsMapLockObj, removeFromAbsMapLockObj;

    // Watching requests (double buffers).
    std::vector<std::uint64_t> toAddUnitToMap, toAdd2UnitToMap, toRemoveUnitFromMap, toRemove2UnitFromMap;
    // Unit copies the main thread hands to the worker (double buffer under snapshotLock).
    std::map<std::uint64_t, MapUnitSnapshot> snapshotsToWork_, snapshotsInWork_;
    // The copy taken with each watch request (under addToMapLockObj).
    std::map<std::uint64_t, MapUnitSnapshot> requestSnapshots_;

    // Baskets.
    std::unique_ptr<std::array<std::array<std::int64_t, Rows>, Columns>> MapCellBaskets;
    std::map<std::int64_t, std::unique_ptr<MapCellBasket>> AllBaskets;
    std::vector<std::unique_ptr<MapCellBasket>> CellBasketPool;

    // Occupancy: front grids for readers, back grids the worker fills.
    std::unique_ptr<Grid> EarthUnitsCellMap, EarthUnitsCellMap2, AirUnitsCellMap, AirUnitsCellMap2;

    // Results of a pass (worker during CheckProcessing, main during CheckEnd).
    std::map<std::uint64_t, MapUnitSnapshot> AllAffectedUnit;
    std::array<std::set<std::uint64_t>, MapCellEffectTypeCount> AllUnitsToUpdate;
    std::array<std::map<std::uint64_t, MapCellBasket>, MapCellEffectTypeCount> AllUnitsArgsToUpdate;

    // Views (under viewLockObject).
    std::array<std::vector<ToAddViewData>, MapCellEffectTypeCount> ViewsPlanToBuild;
    std::array<std::vector<std::uint64_t>, MapCellEffectTypeCount> ViewsPlanToDestroy;
    std::array<std::map<std::uint64_t, engine::GameObject*>, MapCellEffectTypeCount> ViewGOs;

    std::vector<glm::ivec2> conflictUnit;
    std::vector<glm::ivec2> workCells_;

    // Obstacles (main thread; request lists under their locks).
    std::vector<std::uint64_t> toAddUnitToAbsMap, toAdd2UnitToAbsMap, toRemoveUnitFromAbsMap, toRemove2UnitFromAbsMap;
    std::map<std::uint64_t, engine::CapsuleCollider*> UnitAbsCollection;
    std::map<std::uint64_t, glm::vec3> UnitAbsPosCollection;
    std::vector<std::uint64_t> ToAddObsInstanceIDs;
    std::vector<engine::Bounds> ToRemoveObsBounds;
    engine::PathService* countedIn_ = nullptr;
    std::weak_ptr<void> countedLife_;
};

} // namespace KV
