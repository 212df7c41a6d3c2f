/*
 * Finds a target for one monster at a time, split between a worker thread and the main thread. The
 * worker pops an id, works on its own copy of the battle snapshot and goes through target types in
 * the monster's order until a candidate needs a path test. It then raises onUpdateBool and leaves
 * CurCheckMonster set, which holds back further searches until a path hook accepts the candidate
 * or resumes with the next one. SetResult sets CurCheckMonster back to 0. searchLock_ guards the
 * search state that both threads use.
 */
#include <algorithm>
#include <cmath>
#include <exception>

#include "contracts/ITargetFindMonster.h"
#include "contracts/ITargetFindUnit.h"
#include "contracts/IUnit.h"
#include "battle/map/MonsterFindEnemyTaskQueue.h"
#include "core/helpers/VectorExtension.h"
#include "engine/core/Log.h"
#include "engine/path/PathAgent.h"
#include "engine/path/PathService.h"

namespace KV {
namespace {
constexpr std::int32_t Protected = 4;
std::string B(bool v) { return v ? "True" : "False"; }
} // namespace

// --- The worker's loop -------------------------------------------------------------

void MonsterFindEnemyTaskQueue::Process(std::stop_token stop) {
    while (!stop.stop_requested()) {
        const auto next = RunWorkerTurn();
        {
            // Taken so that a waiter of WaitWorkerIdle between its test and its wait
            // cannot miss the notice.
            std::lock_guard lock(workerLock_);
        }
        workerCv_.notify_all();
        if (!next) break;
        if (next->count() > 0) SleepFor(*next, stop);
    }
}

// A wake_ set before the wait begins still counts, because it is tested before sleeping. Clearing
// it afterwards lets one wake end only one sleep.
void MonsterFindEnemyTaskQueue::SleepFor(std::chrono::milliseconds time, const std::stop_token& stop) {
    std::unique_lock lock(workerLock_);
    workerCv_.wait_for(lock, stop, time, [&] { return wake_; });
    wake_ = false;
}

// Idle means that no id is queued and the current search is over or waiting for its path test.
// Gives false if the limit passes first. plannedLock_ is taken inside workerLock_, so code holding
// plannedLock_ must not go on to take workerLock_.
bool MonsterFindEnemyTaskQueue::WaitWorkerIdle(std::chrono::milliseconds limit) {
    std::unique_lock lock(workerLock_);
    return workerCv_.wait_for(lock, limit, [this] {
        {
            std::lock_guard planned(plannedLock_);
            if (PlannedCheckMonsters && !PlannedCheckMonsters->empty()) return false;
        }
        return CurCheckMonster.load() == 0 || onUpdateBool.load();
    });
}

// Starts at most one search and returns how long Process should sleep. No value ends the worker,
// which happens once the planned queue itself is gone; an empty queue only gives IdleSleep.
std::optional<std::chrono::milliseconds> MonsterFindEnemyTaskQueue::RunWorkerTurn() {
    if (appPaused_.load()) return PauseSleep;
    if (CurCheckMonster.load() != 0) return BusySleep;
    TargetFindView view;
    {
        std::lock_guard lock(snapshotLock_);
        if (published_.InScanningMap) return BusySleep;
        view = published_;
    }
    std::lock_guard search(searchLock_);
    std::uint64_t id = 0;
    {
        std::lock_guard planned(plannedLock_);
        if (!PlannedCheckMonsters) return std::nullopt;
        if (!view.HasBattle) return IdleSleep;
        if (!PlannedCheckMonsters->empty()) {
            id = PlannedCheckMonsters->front();
            PlannedCheckMonsters->pop_front();
            // Set under the same lock as the pop, so WaitWorkerIdle cannot see an empty queue and
            // a 0 here while an id has just been taken.
            CurCheckMonster = id;
        }
    }
    if (id == 0) return IdleSleep;
    view_ = std::move(view);
    const TargetFindMonsterSnapshot* monster = view_.Monster(id);
    if (!monster || !monster->IsAlive) {
        CurCheckMonster = 0;
        return IdleSleep;
    }
    loopTime = 0;
    log = std::to_string(id);
    try {
        StartFindingProcess();
    } catch (const std::exception& e) {
        engine::log::Error("Monster target search: a search failed: {}", e.what());
        // Without this reset CurCheckMonster could stay set, and later turns would return
        // BusySleep without taking another id.
        ToCheckQueue.reset();
        onUpdateBool = false;
        CurCheckMonster = 0;
    }
    return CurCheckMonster.load() != 0 ? std::chrono::milliseconds(0) : IdleSleep;
}

// --- The search --------------------------------------------------------------------

void MonsterFindEnemyTaskQueue::StartFindingProcess() {
    bool removals = false;
    {
        std::lock_guard removal(removeLock_);
        removals = !toRemovePathUnits.empty();
    }
    // One removed structure empties the whole path cache, since entries may point to it.
    if (removals || IsNeedRefreshCache.load()) {
        IsNeedRefreshCache = false;
        pathCache.clear();
        engine::log::Info("remove");
    }
    {
        std::lock_guard removal(removeLock_);
        Trace("remove dead tower count = " + std::to_string(toRemovePathUnits.size()) + " || ");
        // Every arrival point of a removed structure goes.
        auto drop = [](std::vector<CheckNode>& list, std::uint64_t unit) {
            std::erase_if(list, [&](const CheckNode& n) { return n.Unit == unit; });
        };
        while (!toRemovePathUnits.empty()) {
            const std::uint64_t unit = toRemovePathUnits.front();
            toRemovePathUnits.pop_front();
            for (auto& [type, list] : nearCheckNodes) drop(list, unit);
            for (auto& [type, lists] : farCheckNodes)
                for (auto& [id, list] : lists) drop(list, unit);
        }
    }
    const TargetFindMonsterSnapshot& monster = *view_.Monster(CurCheckMonster.load());
    const std::int32_t k = monster.AutoBornID;
    // Monsters with the same AutoBornID share a stored node for a limited number of hits. With a
    // count of 2, two monsters use it and the third erases it and searches anew.
    const auto cached = pathCache.find(k);
    if (cached != pathCache.end()) {
        if (pathCacheCount[k] >= 1) {
            Trace("from cache");
            --pathCacheCount[k];
            const CheckNode node = cached->second;
            const TargetFindUnitSnapshot* unit = view_.Unit(node.Unit);
            if (unit && unit->IsAlive) {
                // A cache hit skips the path test, so its delivery carries the node's arrival
                // point, where SetResult sends a far-away one. Holding both locks keeps the
                // entries of the two lists paired.
                if (monster.Active) {
                    {
                        std::scoped_lock results(resultMsLock_, resultTsLock_);
                        resultMs.push_back(monster.UniqueID);
                        resultTs.push_back(Delivery{node.Unit, true, node.TargetPoint});
                    }
                    onUpdateBool = false;
                    CurCheckMonster = 0;
                    return;
                }
            } else {
                pathCache.clear();
            }
        } else {
            pathCache.erase(cached);
        }
    }
    pathCacheCount[k] = CacheReuses;
    curCheckTargetTypeQueue = monster.SearchSequence;
    StartFindProcessNode(0);
}

// Maps step x of the monster's sequence to a target type, with one extra Last pass after its end.
// For {2, 4}, x = 0 searches Tower, 1 Wall and 2 Last, while 3 ends with result 0. CheckLoop
// receives x + 1 and calls back with it when a type has no usable candidate.
void MonsterFindEnemyTaskQueue::StartFindProcessNode(int x) {
    const int n = static_cast<int>(curCheckTargetTypeQueue.size());
    if (x > n) {
        Trace("out11 -> " + std::to_string(CurCheckMonster.load()));
        SetResult(0, true);
        ToCheckQueue.reset();
        return;
    }
    // An absent queue makes CheckLoop build one for the new type; a leftover one would be taken
    // for the rest of that type.
    ToCheckQueue.reset();
    CheckType type = CheckType::Last;
    if (x < n) {
        switch (curCheckTargetTypeQueue[static_cast<std::size_t>(x)]) {
            case 1: type = CheckType::Camp; break;
            case 2: type = CheckType::Tower; break;
            case 4: type = CheckType::Wall; break;
            case 1024: type = CheckType::Last; break;
            default:
                Trace("out12 -> " + std::to_string(CurCheckMonster.load()));
                ToCheckQueue.reset();
                SetResult(0, true);
                return;
        }
    }
    CheckLoop(type, [this](int next) { StartFindProcessNode(next); }, x + 1);
}

// True when type shares a bit with an entry: 6 against {1, 4} matches, since 6 & 4 is 4. An empty
// list matches nothing.
bool MonsterFindEnemyTaskQueue::CompareType(std::int32_t type, const std::vector<std::int32_t>& compareTypes) {
    return std::any_of(compareTypes.begin(), compareTypes.end(), [&](std::int32_t t) { return (type & t) > 0; });
}

bool MonsterFindEnemyTaskQueue::GroundTagFree(const glm::vec3& point) const {
    if (!view_.Graph) return true;
    return view_.Graph->node(view_.Graph->NearestNodeIndex(point)).tag == 0;
}

void MonsterFindEnemyTaskQueue::EndWithoutTarget() {
    ToCheckQueue.reset();
    SetResult(0, true);
}

// Offers the next candidate of one type for a path test, or leaves the type through fallOff. An
// absent ToCheckQueue means a fresh type; a present one holds candidates not yet tried, which lets
// PathHook call in again with the saved arguments. Both the worker and PathHook hold searchLock_
// during this call.
void MonsterFindEnemyTaskQueue::CheckLoop(CheckType checkType, FallOff fallOff, int funInIndex) {
    const TargetFindMonsterSnapshot* monster = view_.Monster(CurCheckMonster.load());
    if (!monster || !monster->IsAlive || monster->isSearchingCancel) {
        EndWithoutTarget();
        return;
    }
    curCheckType = checkType;
    CurFallOff = fallOff;
    CurCheckTargetQueueIndex = funInIndex;
    CurCheckDisType = monster->IsRangeMonster ? 1 : 0;
    CurCheckNode = CheckNode::Null();
    ++loopTime;
    const std::string lt = std::to_string(loopTime);
    Trace(lt + "--->" + CheckTypeName(checkType) + ",");
    auto fall = [&](const std::string& falloffText, const std::string& outText) {
        onUpdateBool = false;
        ToCheckQueue.reset();
        if (fallOff) {
            Trace(lt + falloffText);
            fallOff(funInIndex);
        } else {
            Trace(lt + outText);
            SetResult(0, true);
        }
    };

    if (!ToCheckQueue) {
        const std::vector<CheckNode>* list = nullptr;
        // Ranged monsters have lists by type and UnitID, the others by type alone. A missing list
        // and an empty one both leave the type.
        if (CurCheckDisType == 1) {
            const auto far = farCheckNodes.find(checkType);
            if (far != farCheckNodes.end()) {
                const auto kind = far->second.find(monster->UnitID);
                if (kind != far->second.end()) list = &kind->second;
            }
        } else {
            const auto near = nearCheckNodes.find(checkType);
            if (near != nearCheckNodes.end()) list = &near->second;
        }
        Trace(lt + " que->" + B(list == nullptr) + ",");
        if (!list || list->empty()) {
            fall(" no queue falloff -> 4,", " no queue out-> p2,");
            return;
        }
        Trace(lt + " queCt->" + std::to_string(list->size()) + ",");
        float h = 10000000.f;
        for (const CheckNode& node : *list) {
            const TargetFindUnitSnapshot* unit = view_.Unit(node.Unit);
            if (!unit || unit->State == UnitState::None || !unit->IsAlive ||
                !CompareType(unit->TypeFlags, monster->SearchSequence))
                continue;
            const float d = VectorExtension::NormalSquareDistance(monster->Pivot, unit->Pivot);
            if (d < h && d < monster->SquareRangeMax && d > monster->SquareRangeMin) {
                Trace(lt + " out-> p1:" + std::to_string(unit->UniqueID));
                ToCheckQueue.reset();
                // No path test is needed, as the distance already lies strictly between the
                // monster's range limits.
                SetResult(unit->UniqueID, true);
                return;
            }
            h = d;
        }
        // Sorting a copy leaves the shared list as it was. Nodes are tried nearest arrival point
        // first, and equal distances keep their list order.
        std::vector<CheckNode> sorted = *list;
        const glm::vec3 from = monster->Pivot;
        std::stable_sort(sorted.begin(), sorted.end(), [&](const CheckNode& a, const CheckNode& b) {
            return VectorExtension::NormalSquareDistance(a.TargetPoint, from) <
                   VectorExtension::NormalSquareDistance(b.TargetPoint, from);
        });
        ToCheckQueue.emplace(sorted.begin(), sorted.end());
    }
    if (ToCheckQueue->empty()) {
        fall(" falloff -> 0,", " out-> p3,");
        return;
    }
    const bool flying = monster->MonsterType == ITargetFindMonster::FlyMelee ||
                        monster->MonsterType == ITargetFindMonster::FlyRange;
    std::optional<CheckNode> picked;
    // Nodes passed over are popped for good, so resuming this type does not meet them again.
    // Protected units are open only to the Last pass, and the ground tag matters only to monsters
    // that do not fly.
    while (!ToCheckQueue->empty()) {
        CheckNode node = ToCheckQueue->front();
        ToCheckQueue->pop_front();
        const TargetFindUnitSnapshot* unit = view_.Unit(node.Unit);
        if (unit && (unit->ActionLimit & Protected) && checkType != CheckType::Last) continue;
        if (!flying && !GroundTagFree(node.TargetPoint)) continue;
        picked = node;
        break;
    }
    if (!picked) {
        fall(" falloff -> 1,", " out-> p4,");
        return;
    }
    Trace(lt + " checkNodeUnit-> " + std::to_string(picked->Unit) + ",");
    const TargetFindUnitSnapshot* unit = view_.Unit(picked->Unit);
    if (unit && unit->State != UnitState::None && unit->IsAlive &&
        CompareType(unit->TypeFlags, monster->SearchSequence)) {
        CurCheckNode = *picked;
        // The main thread sets the destination and starts the path test.
        toPathCheckPoint = picked->TargetPoint;
        toPathCheckMonster = monster->UniqueID;
        // Raised last, once the node, point and monster id are in place. The search now rests
        // until one of the path hooks runs.
        onUpdateBool = true;
        return;
    }
    if (monster->IsAlive && !monster->isSearchingCancel) {
        Trace(lt + " nx -> 2,");
        // The unit is gone or no longer matches, so the rest of the queue is tried. The recursion
        // ends because each round pops at least one node.
        CheckLoop(checkType, fallOff, funInIndex);
    } else {
        Trace(lt + " out-> p10,");
        EndWithoutTarget();
    }
}

// Delivers aUnit, or 0 for no target, and closes the search. A monster that is dead in the view
// gets no delivery, but its search is still closed.
void MonsterFindEnemyTaskQueue::SetResult(std::uint64_t aUnit, bool isCache) {
    const std::uint64_t current = CurCheckMonster.load();
    const TargetFindMonsterSnapshot* monster = view_.Monster(current);
    if (current == 0 || !monster) {
        onUpdateBool = false;
        CurCheckMonster = 0;
        return;
    }
    if (isCache) {
        if (aUnit != 0) {
            const TargetFindUnitSnapshot* unit = view_.Unit(aUnit);
            Trace("---> " + B(unit && unit->IsAlive));
            pathCache[monster->AutoBornID] = CurCheckNode;
        } else {
            pathCache[monster->AutoBornID] = CheckNode::Null();
        }
    }
    if (monster->IsAlive) {
        std::scoped_lock results(resultMsLock_, resultTsLock_);
        resultMs.push_back(current);
        resultTs.push_back(Delivery{aUnit, false, glm::vec3(CheckNode::FarAway)});
    }
    onUpdateBool = false;
    // Cleared after the delivery, because WaitWorkerIdle takes 0 as finished and the result must
    // be in the lists by then.
    CurCheckMonster = 0;
}

// --- Main thread: the path hooks and the predicate -------------------------------------

void MonsterFindEnemyTaskQueue::OnAiSetPathTrueCall() {
    ITargetFindMonster* live = FindMonster(CurCheckMonster.load());
    engine::PathAgent* agent = live ? live->AiStar() : nullptr;
    const bool reachable = agent && agent->hasPath() && agent->canReach();
    PathHook(true, reachable);
}

void MonsterFindEnemyTaskQueue::OnAiSetPathFalseCall() { PathHook(false, false); }

void MonsterFindEnemyTaskQueue::PathHook(bool found, bool reachable) {
    onUpdateBool = false;
    std::lock_guard search(searchLock_);
    const std::uint64_t current = CurCheckMonster.load();
    if (current == 0) return;
    // The main thread reads the battle afresh before it goes on with the search.
    referencedUnits_.insert(CurCheckNode.Unit);
    // This replaces the view, so pointers into the old one must not be used afterwards.
    view_ = TakeView();
    const TargetFindMonsterSnapshot* monster = view_.Monster(current);
    const std::string lt = std::to_string(loopTime);
    if (!monster || !monster->IsAlive || monster->isSearchingCancel || (found && view_.InScanningMap)) {
        Trace(lt + (found ? " out-> p7," : " out-> p5,"));
        EndWithoutTarget();
        return;
    }
    if (found && reachable) {
        Trace(lt + " out-> p8 " + std::to_string(current) + ":" +
              std::to_string(current) + ":" + std::to_string(CurCheckNode.Unit));
        ToCheckQueue.reset();
        SetResult(CurCheckNode.Unit, true);
        return;
    }
    // The remaining nodes of the same type come first; the next type is tried only when they are
    // used up.
    if (ToCheckQueue && !ToCheckQueue->empty()) {
        Trace(lt + (found ? " nx -> 1," : " nx -> 0,"));
        CheckLoop(curCheckType, CurFallOff, CurCheckTargetQueueIndex);
        return;
    }
    ToCheckQueue.reset();
    if (CurFallOff) {
        Trace(lt + (found ? " falloff -> 3," : " falloff -> 2,"));
        // Copied because the call can lead back into CheckLoop, which assigns CurFallOff while the
        // function is still running.
        FallOff fallOff = CurFallOff;
        fallOff(CurCheckTargetQueueIndex);
    } else {
        Trace(lt + (found ? " out-> p9," : " out-> p6,"));
        SetResult(0, true);
    }
}

// Checks the end of the agent's path against the current target. The search state is copied under
// searchLock_, and the live objects are read after it is released.
bool MonsterFindEnemyTaskQueue::OnReachAndEffectiveHandle() {
    std::uint64_t current = 0, unitId = 0;
    int disType = 0;
    glm::vec3 targetPoint{0.f};
    {
        std::lock_guard search(searchLock_);
        current = CurCheckMonster.load();
        unitId = CurCheckNode.Unit;
        disType = CurCheckDisType;
        targetPoint = CurCheckNode.TargetPoint;
    }
    ITargetFindMonster* monster = FindMonster(current);
    if (!monster) return false;
    engine::PathAgent* agent = monster->AiStar();
    if (!agent) return false;
    const glm::vec3 e = agent->endOfPath();
    bool freeTag = true;
    if (engine::PathService* service = engine::PathService::Active()) {
        const engine::NearestNode g = service->GetNearest(e);
        if (g.found()) freeTag = g.node()->tag == 0;
    }
    const ITargetFindUnit* unit = FindStructure(unitId);
    // A camp is judged by closeness to the chosen arrival point, without regard to range or ground
    // tag.
    if (unit && unit->FindUnitType() == UnitType::Camp) {
        IBattleManager* battle = Battle();
        const auto* camp = battle ? dynamic_cast<const ITargetFindUnit*>(battle->Camp()) : nullptr;
        return camp && camp->IsAlive() && std::fabs(e.x - targetPoint.x) < 1.0f &&
               std::fabs(e.z - targetPoint.z) < 1.5f;
    }
    const float rangeMax = monster->RangeMax();
    if (disType == 1)
        return freeTag && unit && unit->IsAlive() &&
               VectorExtension::InDistance(e, unit->FindPivotPosition(), rangeMax, -1) == -1;
    if (!freeTag || !unit || !unit->IsAlive()) return false;
    const glm::vec3 pivot = unit->FindPivotPosition();
    const auto& shape = unit->FindShape();
    const float columns = static_cast<float>(shape.size());
    const float rows = shape.empty() ? 0.f : static_cast<float>(shape.front().size());
    // The allowed box grows with the structure's shape and the monster's range. For a 2 by 2 shape
    // and range 1, x may differ by less than 1 + 1 + 0.2 = 2.2 and z by less than 1.5 + 1.5 + 0.3
    // = 3.3.
    return std::fabs(e.x - pivot.x) < columns * 0.5f + rangeMax + 0.2f &&
           std::fabs(e.z - pivot.z) < rows * 0.75f + rangeMax * 1.5f + 0.3f;
}

} // namespace KV
