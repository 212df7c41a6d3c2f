/*
 * Runs the main-thread side of a monster target search: it collects arrival points around
 * structures, copies game state for the worker, starts path tests and delivers goals.
 * SetMonsterToCheckTarget queues a monster id and wakes the worker; OnUpdate publishes fresh
 * copies, passes a pending test point to the monster's path agent and turns queued results into
 * SetGoal calls. Results name units by id, and the units are looked up again before use. Init has
 * to run before requests are accepted, and Shutdown puts the queue back into the state where they
 * are ignored.
 */
#include "battle/map/MonsterFindEnemyTaskQueue.h"

#include <algorithm>

#include "contracts/IBattleModel.h"
#include "contracts/ITargetFindMonster.h"
#include "contracts/ITargetFindUnit.h"
#include "contracts/IUnit.h"
#include "core/helpers/VectorExtension.h"
#include "core/hub/SingletonHub.h"
#include "core/hub/ThreadSystem.h"
#include "data/model/Model.h"
#include "data/tables/monster/MonsterObj.h"
#include "data/tables/unit/UnitVO.h"
#include "engine/core/Log.h"
#include "engine/path/PathAgent.h"
#include "engine/path/PathService.h"

namespace KV {

const char* CheckTypeName(CheckType type) {
    switch (type) {
        case CheckType::None: return "None";
        case CheckType::Camp: return "Camp";
        case CheckType::Tower: return "Tower";
        case CheckType::Wall: return "Wall";
        case CheckType::Last: return "Last";
    }
    // Reached only by a value outside the enumerators, since each case above returns.
    return "None";
}

MonsterFindEnemyTaskQueue::MonsterFindEnemyTaskQueue() : AObject("MonsterFindEnemyTaskQueue") {}

// The worker runs Process on this object, so it has to be stopped before the members are
// destroyed.
MonsterFindEnemyTaskQueue::~MonsterFindEnemyTaskQueue() { StopWorker(); }

IBattleManager* MonsterFindEnemyTaskQueue::Battle() const {
    // A source that was set decides alone: if it answers null, the model is not asked.
    if (battleSource_) return battleSource_();
    IBattleModel* model = Model::Battle();
    return model ? model->Manager() : nullptr;
}

IUnit* MonsterFindEnemyTaskQueue::FindLive(std::uint64_t uniqueId) const {
    IBattleManager* battle = Battle();
    // Id 0 stands for no unit throughout the queue, so it is refused before the lookup.
    if (!battle || uniqueId == 0) return nullptr;
    const auto& units = battle->ActiveUnits();
    const auto it = units.find(uniqueId);
    return it == units.end() ? nullptr : it->second;
}

ITargetFindMonster* MonsterFindEnemyTaskQueue::FindMonster(std::uint64_t uniqueId) const {
    auto* monster = dynamic_cast<ITargetFindMonster*>(FindLive(uniqueId));
    // The unit must also report the id it was looked up by; otherwise it counts as gone.
    return monster && monster->FindUniqueID() == uniqueId ? monster : nullptr;
}

ITargetFindUnit* MonsterFindEnemyTaskQueue::FindStructure(std::uint64_t uniqueId) const {
    IBattleManager* battle = Battle();
    if (!battle || uniqueId == 0) return nullptr;
    auto* unit = dynamic_cast<ITargetFindUnit*>(FindLive(uniqueId));
    // The camp is also tried directly, for the case that the active units do not yield it. The id
    // test below keeps it from standing in for another structure.
    if (!unit) unit = dynamic_cast<ITargetFindUnit*>(battle->Camp());
    return unit && unit->FindUniqueID() == uniqueId ? unit : nullptr;
}

TargetFindUnitSnapshot MonsterFindEnemyTaskQueue::TakeSnapshot(const ITargetFindUnit& unit) {
    TargetFindUnitSnapshot s;
    s.UniqueID = unit.FindUniqueID();
    s.Type = unit.FindUnitType();
    s.IsAlive = unit.IsAlive();
    s.State = unit.FindState();
    s.TypeFlags = unit.CurTypeFlags();
    s.ActionLimit = unit.ActionLimit();
    s.Pivot = unit.FindPivotPosition();
    const auto& shape = unit.FindShape();
    s.Columns = static_cast<int>(shape.size());
    // The row count comes from the first column alone: a shape of 3 columns whose first holds 2
    // entries gives 3 and 2, and an empty shape gives 0 and 0.
    s.Rows = shape.empty() ? 0 : static_cast<int>(shape.front().size());
    return s;
}

TargetFindMonsterSnapshot MonsterFindEnemyTaskQueue::TakeSnapshot(const ITargetFindMonster& monster) {
    TargetFindMonsterSnapshot s;
    s.UniqueID = monster.FindUniqueID();
    s.IsAlive = monster.IsAlive();
    s.Active = monster.FindActive();
    s.AutoBornID = monster.AutoBornID();
    s.UnitID = monster.FindUnitID();
    s.SearchSequence = monster.SearchSequence();
    s.Pivot = monster.FindPivotPosition();
    s.SquareRangeMax = monster.SquareRangeMax();
    s.SquareRangeMin = monster.SquareRangeMin();
    s.RangeMax = monster.RangeMax();
    s.MonsterType = monster.MonsterType();
    s.IsRangeMonster = monster.IsRangeMonster();
    s.isSearchingCancel = monster.isSearchingCancel();
    return s;
}

namespace {
// Whether the copy still answers what the search reads of the graph: its grid and
// the tags of its nodes.
bool SameGround(const engine::GridGraph& copy, const engine::GridGraph& live) {
    // Cheap grid values are compared first. The node counts must match before the loop, because it
    // uses one index for both lists.
    if (copy.width() != live.width() || copy.depth() != live.depth() || copy.nodeSize() != live.nodeSize() ||
        copy.settings().center != live.settings().center)
        return false;
    const auto& a = copy.nodes();
    const auto& b = live.nodes();
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (a[i].tag != b[i].tag || a[i].walkable != b[i].walkable) return false;
    return true;
}
} // namespace

void MonsterFindEnemyTaskQueue::RefreshGraphCopy() {
    const engine::PathService* service = engine::PathService::Active();
    const engine::GridGraph* live = service ? service->graph(0) : nullptr;
    if (!live) {
        // Losing the graph counts as a new version once; later calls without a graph leave the
        // number alone.
        if (graphCopy_) ++graphVersion_;
        graphCopy_.reset();
        return;
    }
    if (graphCopy_ && SameGround(*graphCopy_, *live)) return;
    // A changed ground gets a new object instead of an update in place, so a view that still holds
    // the old pointer keeps reading an unchanged graph.
    graphCopy_ = std::make_shared<const engine::GridGraph>(*live);
    ++graphVersion_;
}

TargetFindView MonsterFindEnemyTaskQueue::TakeView() {
    TargetFindView view;
    IBattleManager* battle = Battle();
    // Without a battle the view goes out with its default values, and no unit is looked up.
    if (!battle) return view;
    view.HasBattle = true;
    view.InScanningMap = battle->isInScanningMap();
    const auto* camp = dynamic_cast<const ITargetFindUnit*>(battle->Camp());
    view.CampAlive = camp && camp->IsAlive();
    for (std::uint64_t id : referencedUnits_)
        if (const ITargetFindUnit* unit = FindStructure(id)) view.Units[id] = TakeSnapshot(*unit);
    std::vector<std::uint64_t> monsters(plannedMonsters_.begin(), plannedMonsters_.end());
    // OnUpdate trims plannedMonsters_ to the ids still queued, so the monster now in its search
    // has to be added separately or it would vanish from the view.
    if (const std::uint64_t current = CurCheckMonster.load()) monsters.push_back(current);
    for (std::uint64_t id : monsters)
        if (const ITargetFindMonster* monster = FindMonster(id)) view.Monsters[id] = TakeSnapshot(*monster);
    RefreshGraphCopy();
    view.Graph = graphCopy_;
    view.GraphVersion = graphVersion_;
    return view;
}

void MonsterFindEnemyTaskQueue::PublishView() {
    // The copies are taken before the lock, which then covers only the move and holds up the
    // worker briefly.
    TargetFindView view = TakeView();
    std::lock_guard lock(snapshotLock_);
    published_ = std::move(view);
}

// --- Life cycle ------------------------------------------------------------------

void MonsterFindEnemyTaskQueue::Init() {
    ClearDisposed();
    // A new token makes the weak copies in hooks from an earlier run expire, even if Shutdown did
    // not run in between.
    life_ = std::make_shared<int>(0);
    {
        // This scope must end before ScanPointNode, which takes searchLock_ itself; the mutex is
        // not recursive.
        std::lock_guard search(searchLock_);
        nearCheckNodes.clear();
        farCheckNodes.clear();
        for (CheckType t : {CheckType::Camp, CheckType::Tower, CheckType::Wall, CheckType::Last}) {
            nearCheckNodes[t];
            farCheckNodes[t];
        }
        std::lock_guard planned(plannedLock_);
        // The list has to exist before requests arrive: a null pointer here means the queue is
        // closed.
        PlannedCheckMonsters = std::make_unique<std::deque<std::uint64_t>>();
    }
    initialised_ = true;
    ScanPointNode();
    // Started last, so that the worker's first turn finds the point lists and a published view.
    StartWorker();
}

void MonsterFindEnemyTaskQueue::StartWorker() {
    if (!useWorkerThread_ || HasWorker()) return;
    {
        std::lock_guard lock(workerLock_);
        // A wake-up left over from an earlier worker must not count for the new one.
        wake_ = false;
    }
    if (!worker_.Start([this](std::stop_token stop) { Process(stop); }))
        engine::log::Error(
            "Monster target search: the worker thread was refused (another search worker runs); monsters get no "
            "targets from this queue");
}

bool MonsterFindEnemyTaskQueue::HasWorker() const { return worker_.Running(); }

void MonsterFindEnemyTaskQueue::StopWorker() { worker_.Stop(); }

void MonsterFindEnemyTaskQueue::OnAppPause() {
    appPaused_ = true;
    StopWorker();
}

void MonsterFindEnemyTaskQueue::OnAppContinue() {
    appPaused_ = false;
    // Shutdown clears initialised_, so a parked or disposed queue gets no worker when the
    // application continues.
    if (initialised_ && !IsDisposed()) StartWorker();
}

void MonsterFindEnemyTaskQueue::OnDormancy() { Shutdown(); }

void MonsterFindEnemyTaskQueue::OnDispose() {
    Shutdown();
    AObject::OnDispose();
}

void MonsterFindEnemyTaskQueue::Shutdown() {
    // Stop comes first, so no search step runs while the state below is taken apart. Resetting
    // life_ then disarms the hooks that agents still hold.
    StopWorker();
    life_.reset();
    std::vector<std::uint64_t> monsters;
    {
        std::lock_guard search(searchLock_);
        // Ids are gathered before the state is cleared, since they are needed afterwards to find
        // the agents. Monsters with undelivered results count too, because DeliverResults would
        // have been the one to clear their hooks.
        if (const std::uint64_t current = CurCheckMonster.load()) monsters.push_back(current);
        for (auto& [type, list] : nearCheckNodes) list.clear();
        nearCheckNodes.clear();
        for (auto& [type, lists] : farCheckNodes) lists.clear();
        farCheckNodes.clear();
        {
            std::lock_guard planned(plannedLock_);
            // From here on SetMonsterToCheckTarget turns requests away until Init makes a new
            // list.
            PlannedCheckMonsters.reset();
        }
        ToCheckQueue.reset();
        CurCheckMonster = 0;
        onUpdateBool = false;
        toPathCheckMonster = 0;
        {
            std::lock_guard removal(removeLock_);
            toRemovePathUnits.clear();
        }
        pathCache.clear();
        pathCacheCount.clear();
        std::scoped_lock results(resultMsLock_, resultTsLock_);
        for (std::uint64_t id : resultMs) monsters.push_back(id);
        resultMs.clear();
        resultTs.clear();
    }
    // Agents keep no hook into a queue that is gone.
    for (std::uint64_t id : monsters) ClearHooks(FindMonster(id));
    plannedMonsters_.clear();
    referencedUnits_.clear();
    graphCopy_.reset();
    {
        std::lock_guard lock(snapshotLock_);
        published_ = TargetFindView{};
    }
    initialised_ = false;
}

// --- Arrival points ----------------------------------------------------------------

void MonsterFindEnemyTaskQueue::ScanPointNode() {
    {
        // Released before PublishView, so that taking the copies does not keep the search waiting.
        std::lock_guard search(searchLock_);
        ScanPointNodeLocked();
    }
    // The worker sees the new structures from its next turn.
    PublishView();
}

void MonsterFindEnemyTaskQueue::ScanPointNodeLocked() {
    // Monsters waiting for a target keep waiting: the one in its search and the planned
    // ones are planned again once the points are new. The one in its search lets go of
    // its path agent, whose late answer belongs to the old points.
    std::vector<std::uint64_t> waiting;
    if (const std::uint64_t current = CurCheckMonster.load()) {
        // The monster in its search goes first, ahead of the planned ones in their old order.
        waiting.push_back(current);
        ClearHooks(FindMonster(current));
    }
    {
        std::lock_guard planned(plannedLock_);
        if (PlannedCheckMonsters) waiting.insert(waiting.end(), PlannedCheckMonsters->begin(), PlannedCheckMonsters->end());
    }
    for (auto& [type, list] : nearCheckNodes) list.clear();
    for (auto& [type, lists] : farCheckNodes) {
        for (auto& [id, list] : lists) list.clear();
        lists.clear();
    }
    // Cached answers name points of the old layout, so they go together with the lists.
    pathCache.clear();
    pathCacheCount.clear();
    {
        std::lock_guard planned(plannedLock_);
        if (PlannedCheckMonsters) PlannedCheckMonsters->clear();
        CurCheckMonster = 0;
        ToCheckQueue.reset();
    }
    // A path test that was requested but not yet started aims at an old point and is dropped.
    onUpdateBool = false;
    toPathCheckMonster = 0;
    plannedMonsters_.clear();
    {
        std::lock_guard removal(removeLock_);
        toRemovePathUnits.clear();
    }
    // Results still to deliver stay: the delivery checks the structure again.
    referencedUnits_.clear();

    IBattleManager* battle = Battle();
    // Without a battle there is nothing to register, and the point lists stay empty.
    if (!battle) return;
    const std::vector<MonsterObj>* plan = battle->curPlanMonsterObjs();
    auto registerFar = [&](IUnit* unit) {
        // Without a plan the structures get near points only.
        if (!plan) return;
        std::set<std::int32_t> done;
        for (const MonsterObj& obj : *plan) {
            const UnitVO vo = battle->GetUnitResetVO(obj.UnitID, -1);
            // Far points are made once for each distinct unit id that is not melee. With 11, 12
            // and 11 in the plan and 12 melee, only 11 is registered, and once; a repeat would
            // append the same points again.
            if (vo.isMeleeCreatureUnitVO() || !done.insert(obj.UnitID).second) continue;
            RegisterFar(unit, obj.UnitID, vo.RangeMax);
        }
    };
    if (IUnit* camp = battle->Camp()) {
        RegisterNear(camp);
        registerFar(camp);
    }
    // A copy: the registrations read the units, which must not change the registry.
    const IBattleManager::UnitMap units = battle->ActiveUnits();
    for (const auto& [id, unit] : units) {
        RegisterNear(unit);
        registerFar(unit);
    }
    std::lock_guard planned(plannedLock_);
    if (!PlannedCheckMonsters) return;
    for (std::uint64_t id : waiting) {
        // An id may have been both in its search and planned: 7 followed by 9 and 7 is queued as
        // 7, 9.
        if (std::find(PlannedCheckMonsters->begin(), PlannedCheckMonsters->end(), id) != PlannedCheckMonsters->end())
            continue;
        PlannedCheckMonsters->push_back(id);
        plannedMonsters_.insert(id);
    }
}

void MonsterFindEnemyTaskQueue::RegisterNearTowerArrivalPoint(IUnit* aUnit) {
    // The public forms take the lock and the private ones expect it held. ScanPointNodeLocked must
    // therefore call the private ones, or it would block on its own lock.
    std::lock_guard search(searchLock_);
    RegisterNear(aUnit);
}

void MonsterFindEnemyTaskQueue::RegisterFarTowerArrivalPoint(IUnit* aUnit, std::int32_t masterId, float dis) {
    std::lock_guard search(searchLock_);
    RegisterFar(aUnit, masterId, dis);
}

namespace {
// The list a structure's points go to by its first matching type flag; None for others.
CheckType ListOf(const ITargetFindUnit& unit) {
    // Several flags may be set, and the order of the tests decides: flags 3 give Camp, flags 34
    // give Tower.
    const std::int32_t flags = unit.CurTypeFlags();
    CheckType type = CheckType::None;
    if (flags & 1)
        type = CheckType::Camp;
    else if (flags & 2)
        type = CheckType::Tower;
    else if (flags & 32)
        type = CheckType::Wall;
    // The component moves a camp, tower or wall to the Last list, but does not bring in a
    // structure that matched no flag.
    if (type != CheckType::None && unit.HasComponent(MonsterFindEnemyTaskQueue::LastTargetComponent))
        type = CheckType::Last;
    return type;
}
} // namespace

void MonsterFindEnemyTaskQueue::RegisterNear(IUnit* aUnit) {
    const auto* unit = dynamic_cast<const ITargetFindUnit*>(aUnit);
    if (!unit) return;
    const CheckType type = ListOf(*unit);
    if (type == CheckType::None) return;
    const std::uint64_t id = unit->FindUniqueID();
    const std::vector<glm::vec3> points =
        (unit->CurTypeFlags() & 1) ? unit->WallAtkPos() : unit->PathFindingPointPositions();
    auto& list = nearCheckNodes[type];
    // Points are appended, so registering a structure again without a scan in between repeats
    // them.
    for (const glm::vec3& p : points) list.push_back(CheckNode{id, p});
    referencedUnits_.insert(id);
}

void MonsterFindEnemyTaskQueue::RegisterFar(IUnit* aUnit, std::int32_t masterId, float dis) {
    const auto* unit = dynamic_cast<const ITargetFindUnit*>(aUnit);
    if (!unit) return;
    const CheckType type = ListOf(*unit);
    if (type == CheckType::None) return;
    const std::uint64_t id = unit->FindUniqueID();
    // The entry is created even if every point is dropped below, so FarNodes then answers an empty
    // list, not null.
    auto& list = farCheckNodes[type][masterId];
    if (unit->CurTypeFlags() & 1) {
        // The camp's points are fixed: neither the distance nor the map limits below apply to
        // them.
        for (const glm::vec3& p : unit->WallAtkPos()) list.push_back(CheckNode{id, p});
    } else {
        IBattleManager* battle = Battle();
        for (const glm::vec3& p : VectorExtension::RotateRoundFix(unit->FindPivotPosition(), dis)) {
            std::int32_t x = -1, z = -1;
            if (battle) battle->LocationIndex(p, x, z);
            // Only cells with x from 0 to 13 and z from 0 to 23 are kept: (13, 23) passes and (14,
            // 5) does not. Without a battle the indices stay at -1, and each point is skipped.
            if (x < 0 || x > 13 || z < 0 || z > 23) continue;
            list.push_back(CheckNode{id, p});
        }
    }
    referencedUnits_.insert(id);
}

// --- Requests -------------------------------------------------------------------------

void MonsterFindEnemyTaskQueue::SetMonsterToCheckTarget(IUnit* aMonster) {
    auto* monster = dynamic_cast<ITargetFindMonster*>(aMonster);
    // Requests before Init or after Shutdown are ignored, and the monster is not marked as
    // searching.
    if (!monster || !initialised_) return;
    const std::uint64_t id = monster->FindUniqueID();
    {
        // The worker may take the monster before the next frame's copy.
        std::lock_guard lock(snapshotLock_);
        published_.Monsters[id] = TakeSnapshot(*monster);
    }
    // Keeps the monster in the views of later frames while it waits in the queue.
    plannedMonsters_.insert(id);
    {
        std::lock_guard planned(plannedLock_);
        if (!PlannedCheckMonsters) return;
        PlannedCheckMonsters->push_back(id);
    }
    monster->SetInFindProcess(true);
    {
        std::lock_guard lock(workerLock_);
        // Set under the lock, so a worker that is just about to wait cannot miss the change; the
        // notification follows once the lock is free.
        wake_ = true;
    }
    workerCv_.notify_all();
}

void MonsterFindEnemyTaskQueue::RemoveTargetFindUnit(IUnit* Aunit) {
    const auto* unit = dynamic_cast<const ITargetFindUnit*>(Aunit);
    if (!unit) return;
    const std::uint64_t id = unit->FindUniqueID();
    {
        std::lock_guard removal(removeLock_);
        // The point lists belong to the search, so the id is only noted here and the lists are
        // left untouched.
        toRemovePathUnits.push_back(id);
    }
    // The copies for the worker no longer carry the structure.
    referencedUnits_.erase(id);
    std::lock_guard lock(snapshotLock_);
    // The current view is corrected at once; otherwise the structure would stay visible until the
    // next frame's copy.
    published_.Units.erase(id);
}

// --- Main thread: path tests and delivery ---------------------------------------------

void MonsterFindEnemyTaskQueue::InstallHooks(ITargetFindMonster& monster, std::uint64_t monsterId) {
    engine::PathAgent* agent = monster.AiStar();
    if (!agent) return;
    // Each hook acts only for the search it was installed for.
    std::weak_ptr<int> life = life_;
    // The token is tested first, so that a hook which outlives the queue never reads its members.
    // Once the search has moved from monster 7 to 9, hooks installed for 7 do nothing.
    auto current = [this, life, monsterId] { return !life.expired() && CurCheckMonster.load() == monsterId; };
    agent->reachPredicate = [this, current] { return current() && OnReachAndEffectiveHandle(); };
    agent->onPathFound = [this, current] {
        if (current()) OnAiSetPathTrueCall();
    };
    agent->onPathFailed = [this, current] {
        if (current()) OnAiSetPathFalseCall();
    };
}

void MonsterFindEnemyTaskQueue::ClearHooks(ITargetFindMonster* monster) {
    if (!monster) return;
    if (engine::PathAgent* agent = monster->AiStar()) {
        agent->reachPredicate = nullptr;
        agent->onPathFound = nullptr;
        agent->onPathFailed = nullptr;
    }
}

void MonsterFindEnemyTaskQueue::OnUpdate() {
    if (!initialised_ || IsDisposed()) return;
    // Published before the trimming below, so a monster the worker has just taken is still in this
    // frame's view; from the next frame it comes in through CurCheckMonster.
    PublishView();
    // Monsters no longer planned leave the copies.
    {
        std::lock_guard planned(plannedLock_);
        std::set<std::uint64_t> still;
        if (PlannedCheckMonsters) still.insert(PlannedCheckMonsters->begin(), PlannedCheckMonsters->end());
        plannedMonsters_ = std::move(still);
    }
    if (onUpdateBool.load()) {
        std::uint64_t monsterId = 0;
        glm::vec3 point{0.f};
        {
            std::lock_guard search(searchLock_);
            monsterId = toPathCheckMonster;
            point = toPathCheckPoint;
            // Clearing the id makes sure that one request starts one path search, even though
            // onUpdateBool may stay set over several frames.
            toPathCheckMonster = 0;
        }
        // The test was already started in an earlier frame and its answer is still awaited;
        // finished results wait as well.
        if (monsterId == 0) return;
        ITargetFindMonster* monster = FindMonster(monsterId);
        engine::PathAgent* agent = monster ? monster->AiStar() : nullptr;
        if (agent) {
            InstallHooks(*monster, monsterId);
            agent->SetDestination(point);
            agent->SearchPath();
        } else {
            // No agent to ask: the candidate counts as unreachable.
            OnAiSetPathFalseCall();
        }
    }
    DeliverResults();
}

void MonsterFindEnemyTaskQueue::DeliverResults() {
    std::deque<std::uint64_t> monsters;
    std::deque<Delivery> targets;
    {
        // Both lists are emptied under both locks, so entries with the same index keep belonging
        // together. The goals are then set without holding a lock.
        std::scoped_lock results(resultMsLock_, resultTsLock_);
        monsters.swap(resultMs);
        targets.swap(resultTs);
    }
    const std::uint64_t current = CurCheckMonster.load();
    for (std::size_t i = 0; i < monsters.size() && i < targets.size(); ++i) {
        ITargetFindMonster* monster = FindMonster(monsters[i]);
        if (!monster) continue;
        const Delivery& d = targets[i];
        IUnit* target = FindLive(d.Target);
        const auto* structure = dynamic_cast<const ITargetFindUnit*>(target);
        // The structure may be the camp, which is looked up directly here just as in
        // FindStructure.
        if (!structure && d.Target != 0) {
            IBattleManager* battle = Battle();
            target = battle ? battle->Camp() : nullptr;
            structure = dynamic_cast<const ITargetFindUnit*>(target);
        }
        // The camp fetched above passes only if the result named it. A structure that is gone,
        // replaced or dead leaves a null target, which is still delivered so that the monster gets
        // an answer.
        if (!structure || structure->FindUniqueID() != d.Target || !structure->IsAlive()) target = nullptr;
        // The monster now in its search keeps its hooks, since they may serve a newer request than
        // this result.
        if (monsters[i] != current) ClearHooks(monster);
        // A cached point is passed on only while its target still stands; other results go out
        // with FarAway and false.
        if (d.FromCache && target)
            monster->SetGoal(target, d.Point, true);
        else
            monster->SetGoal(target, glm::vec3(CheckNode::FarAway), false);
    }
}

// --- Tests and debug --------------------------------------------------------------------

const std::vector<CheckNode>& MonsterFindEnemyTaskQueue::NearNodes(CheckType type) const {
    // Gives callers a valid reference for a type without a list, such as None.
    static const std::vector<CheckNode> none;
    // The lock covers the lookup only. The reference leads to the list itself, which the next scan
    // or shutdown empties.
    std::lock_guard search(searchLock_);
    const auto it = nearCheckNodes.find(type);
    return it == nearCheckNodes.end() ? none : it->second;
}

const std::vector<CheckNode>* MonsterFindEnemyTaskQueue::FarNodes(CheckType type, std::int32_t masterId) const {
    std::lock_guard search(searchLock_);
    const auto it = farCheckNodes.find(type);
    if (it == farCheckNodes.end()) return nullptr;
    const auto list = it->second.find(masterId);
    return list == it->second.end() ? nullptr : &list->second;
}

std::optional<CheckNode> MonsterFindEnemyTaskQueue::CachedNode(std::int32_t autoBornId) const {
    std::lock_guard search(searchLock_);
    const auto it = pathCache.find(autoBornId);
    if (it == pathCache.end()) return std::nullopt;
    // Returned by value, so the answer stays valid when a scan clears the cache.
    return it->second;
}

int MonsterFindEnemyTaskQueue::CacheCount(std::int32_t autoBornId) const {
    std::lock_guard search(searchLock_);
    const auto it = pathCacheCount.find(autoBornId);
    return it == pathCacheCount.end() ? 0 : it->second;
}

std::string MonsterFindEnemyTaskQueue::TraceLog() const {
    std::lock_guard search(searchLock_);
    return log;
}

void MonsterFindEnemyTaskQueue::ShowDebug() {
    // Read once, so that the null test and the printed id describe the same moment even if the
    // worker moves on.
    const std::uint64_t current = CurCheckMonster.load();
    std::string text = "app is pause?:" + std::string(appPaused_.load() ? "True" : "False") +
                       "  CurCheckMonster is null:" + (current == 0 ? "True" : "False") + "  ";
    if (current != 0) text += std::to_string(current);
    engine::log::Info("{}{}", text, TraceLog());
}

} // namespace KV
