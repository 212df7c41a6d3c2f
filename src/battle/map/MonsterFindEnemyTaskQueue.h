#pragma once
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <stop_token>
#include <string>
#include <vector>

#include "contracts/IBattleManager.h"
#include "battle/map/CheckNode.h"
#include "battle/map/TargetFindSnapshot.h"
#include "core/hub/AObject.h"
#include "core/hub/TaskWorker.h"

namespace KV {

class ITargetFindMonster;
class ITargetFindUnit;

// Decides which player structure a monster marches on and to which arrival point
// beside it. Arrival points lie around the camp, the towers, the walls and the
// last-target structures; a search walks them in the order of the monster's search
// sequence, nearest first, lets the monster's path agent test whether a point can be
// reached, and caches the answer per spawner group for six more monsters.
//
// The search runs on a worker thread (task kind MonsterFindingTower). The worker never
// touches a unit, an agent or a scene object: it works on copies that the main thread
// takes each frame, names units by unique id, and hands everything that acts on a
// monster (path tests, goals, hooks) back to the main thread, which finds the units
// again by unique id. Pausing the application and parking the queue in its pool stop
// and join the worker; continuing or handing the queue out again starts a new one.
class MonsterFindEnemyTaskQueue : public AObject {
public:
    using BattleSource = std::function<IBattleManager*()>;
    using FallOff = std::function<void(int)>;

    static constexpr std::int32_t LastTargetComponent = 2002;
    static constexpr int CacheReuses = 6;
    static constexpr std::chrono::milliseconds PauseSleep{300};
    static constexpr std::chrono::milliseconds BusySleep{5};
    static constexpr std::chrono::milliseconds IdleSleep{30};

    MonsterFindEnemyTaskQueue();
    ~MonsterFindEnemyTaskQueue() override;

    bool Active() const { return active_; }
    void SetActive(bool active) { active_ = active; }

    // Set-up before Init. The battle defaults to Model::Battle()->Manager().
    void SetBattleSource(BattleSource source) { battleSource_ = std::move(source); }
    // Without a worker thread the worker's turns run only through RunWorkerTurn (tests).
    void UseWorkerThread(bool use) { useWorkerThread_ = use; }

    void Init();
    void OnAwake() { Init(); }
    void ScanPointNode();
    void RegisterNearTowerArrivalPoint(IUnit* aUnit);
    void RegisterFarTowerArrivalPoint(IUnit* aUnit, std::int32_t masterId, float dis);
    void SetMonsterToCheckTarget(IUnit* aMonster);
    void RemoveTargetFindUnit(IUnit* Aunit);
    void RefreshCache() { IsNeedRefreshCache = true; }
    void OnUpdate();
    bool OnReachAndEffectiveHandle();
    void OnAiSetPathTrueCall();
    void OnAiSetPathFalseCall();
    void OnAppPause();
    void OnAppContinue();
    // Parked by its pool: the worker stops and the search state goes.
    void OnDormancy();
    void OnDispose() override;
    void ShowDebug();

    // One turn of the worker's loop without sleeping; answers how long the worker would
    // sleep next (zero: go on at once; none: the worker ends).
    std::optional<std::chrono::milliseconds> RunWorkerTurn();
    bool HasWorker() const;
    // Waits (up to the limit) until the worker has taken every planned monster and has
    // either handed a path test to the main thread or ended the search.
    bool WaitWorkerIdle(std::chrono::milliseconds limit);

    // State for tests and debug (main thread).
    const std::vector<CheckNode>& NearNodes(CheckType type) const;
    const std::vector<CheckNode>* FarNodes(CheckType type, std::int32_t masterId) const;
    std::optional<CheckNode> CachedNode(std::int32_t autoBornId) const;
    int CacheCount(std::int32_t autoBornId) const;
    bool PathTestPending() const { return onUpdateBool.load(); }
    // How many times the ground graph was copied for the worker (main thread).
    std::uint64_t GraphVersion() const { return graphVersion_; }
    bool Searching() const { return CurCheckMonster.load() != 0; }
    std::string TraceLog() const;

private:
    struct Delivery {
        std::uint64_t Target = 0;
        bool FromCache = false;
        glm::vec3 Point{CheckNode::FarAway};
    };

    IBattleManager* Battle() const;
    IUnit* FindLive(std::uint64_t uniqueId) const;
    ITargetFindMonster* FindMonster(std::uint64_t uniqueId) const;
    ITargetFindUnit* FindStructure(std::uint64_t uniqueId) const;
    static TargetFindUnitSnapshot TakeSnapshot(const ITargetFindUnit& unit);
    static TargetFindMonsterSnapshot TakeSnapshot(const ITargetFindMonster& monster);
    TargetFindView TakeView();
    void RefreshGraphCopy();
    void PublishView();

    // Worker thread.
    void StartWorker();
    void StopWorker();
    void Shutdown();
    void Process(std::stop_token stop);
    void SleepFor(std::chrono::milliseconds time, const std::stop_token& stop);

    // The search; callers hold searchLock_.
    void ScanPointNodeLocked();
    void RegisterNear(IUnit* aUnit);
    void RegisterFar(IUnit* aUnit, std::int32_t masterId, float dis);
    void StartFindingProcess();
    void StartFindProcessNode(int x);
    void CheckLoop(CheckType checkType, FallOff fallOff, int funInIndex);
    static bool CompareType(std::int32_t type, const std::vector<std::int32_t>& compareTypes);
    void SetResult(std::uint64_t aUnit, bool isCache);
    void EndWithoutTarget();
    bool GroundTagFree(const glm::vec3& point) const;
    void PathHook(bool found, bool reachable);
    void Trace(const std::string& text) { log += text; }

    void InstallHooks(ITargetFindMonster& monster, std::uint64_t monsterId);
    static void ClearHooks(ITargetFindMonster* monster);
    void DeliverResults();

    bool active_ = false;
    bool useWorkerThread_ = true;
    bool initialised_ = false;
    BattleSource battleSource_;
    // Hooks handed to path agents hold a weak copy; they do nothing once the queue is gone.
    std::shared_ptr<int> life_ = std::make_shared<int>(0);

    // Locks: searchLock_ guards the search state below and is taken first; the planned,
    // removal and result locks guard their lists and are taken inside it, never the
    // other way round; the result locks always in the order Ms, Ts.
    mutable std::mutex searchLock_, plannedLock_, removeLock_, resultMsLock_, resultTsLock_, snapshotLock_;

    // Search state (searchLock_).
    std::map<CheckType, std::vector<CheckNode>> nearCheckNodes;
    std::map<CheckType, std::map<std::int32_t, std::vector<CheckNode>>> farCheckNodes;
    std::map<std::int32_t, CheckNode> pathCache;
    std::map<std::int32_t, int> pathCacheCount;
    std::optional<std::deque<CheckNode>> ToCheckQueue;
    int loopTime = 0;
    std::string log;
    CheckType curCheckType = CheckType::None;
    FallOff CurFallOff;
    int CurCheckTargetQueueIndex = -1;
    std::vector<std::int32_t> curCheckTargetTypeQueue;
    int CurCheckDisType = -1;
    CheckNode CurCheckNode;
    std::uint64_t toPathCheckMonster = 0;
    glm::vec3 toPathCheckPoint{0.f};
    TargetFindView view_;

    // Hand-over between the threads.
    std::atomic<std::uint64_t> CurCheckMonster{0};
    std::atomic<bool> onUpdateBool{false};
    std::atomic<bool> IsNeedRefreshCache{false};

    std::unique_ptr<std::deque<std::uint64_t>> PlannedCheckMonsters;  // plannedLock_
    std::deque<std::uint64_t> toRemovePathUnits;                     // removeLock_
    std::deque<std::uint64_t> resultMs;                              // resultMsLock_
    std::deque<Delivery> resultTs;                                   // resultTsLock_
    TargetFindView published_;                                       // snapshotLock_

    // Main thread: the structures the lists name, the view's sources.
    std::set<std::uint64_t> referencedUnits_;
    std::set<std::uint64_t> plannedMonsters_;
    std::shared_ptr<const engine::GridGraph> graphCopy_;
    std::uint64_t graphVersion_ = 0;

    // Worker control: wake_ under workerLock_.
    mutable std::mutex workerLock_;
    std::condition_variable_any workerCv_;
    bool wake_ = false;
    std::atomic<bool> appPaused_{false};
    TaskWorker worker_{TaskThreadType::MonsterFindingTower};
};

} // namespace KV
