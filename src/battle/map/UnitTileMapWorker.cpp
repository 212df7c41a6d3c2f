/*
 * Works out which cell effects touch which units, in passes that alternate with the main thread.
 * The main thread publishes unit copies and sets the state to ExecuteEnd; a pass claims it as
 * CheckProcessing, updates the watched units, grids and baskets, and ends in CheckEnd. OnUpdate
 * then applies the results to the real units and views and hands over again. Whoever holds the
 * state owns AllAffectedUnit and the result lists, which is why those are used without a lock,
 * while request lists, baskets, grids and views have locks of their own.
 */
#include <algorithm>
#include <chrono>
#include <exception>
#include <system_error>

#include "contracts/IMapEffectUnit.h"
#include "battle/map/CellEffect.h"
#include "battle/map/UnitTileMapManager.h"
#include "core/helpers/Utils.h"
#include "core/media/GOPool.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace KV {

namespace {
constexpr std::size_t TypeCount = MapCellEffectTypeCount;
MapCellEffectType TypeAt(std::size_t t) { return static_cast<MapCellEffectType>(t); }
} // namespace

// --- Hand-over -------------------------------------------------------------------

MapUnitSnapshot UnitTileMapManager::TakeSnapshot(const IMapEffectUnit& unit) {
    MapUnitSnapshot s;
    TakeSnapshot(unit, s);
    return s;
}

void UnitTileMapManager::TakeSnapshot(const IMapEffectUnit& unit, MapUnitSnapshot& s) {
    s.UniqueID = unit.MapUniqueID();
    s.IsAlive = unit.IsAlive();
    s.Type = unit.MapUnitType();
    s.CombatIdentify = unit.MapCombatIdentify();
    s.CanWalkInWater = unit.MapCanWalkInWater();
    s.CreatureType = unit.CreatureKind();
    s.CanBeFireBorn = unit.CanBeFireBorn();
    s.IsFly = unit.IsFlyCreature();
    unit.GetLocationBodySquare(s.BodyCells);
}

// The copy a watch request carries; a unit that is not among the battle's active
// units is recorded as absent, so the worker drops the request.
MapUnitSnapshot UnitTileMapManager::RequestSnapshot(const IMapEffectUnit& unit) const {
    MapUnitSnapshot s = TakeSnapshot(unit);
    // The pointers are compared, so a different unit found under the same id also counts as
    // absent. Zero is the mark: the request stays filed under its id, and UpdateUnitPosState drops
    // it because the two numbers differ.
    if (FindUnit(s.UniqueID) != &unit) s.UniqueID = 0;
    return s;
}

// Main thread, while the worker waits: copies of every watched unit and of every unit
// asked to be watched. A unit that is not among the battle's active units is handed
// over as absent (a watch request for it is dropped, a watched one counts as dead).
void UnitTileMapManager::PublishSnapshots() {
    // AllAffectedUnit and toAdd2UnitToMap belong to the pass and are read here without a lock, so
    // this must not run while a pass is under way.
    std::vector<std::uint64_t> ids;
    ids.reserve(AllAffectedUnit.size() + toAdd2UnitToMap.size());
    for (const auto& [id, snapshot] : AllAffectedUnit) ids.push_back(id);
    ids.insert(ids.end(), toAdd2UnitToMap.begin(), toAdd2UnitToMap.end());
    {
        std::lock_guard lock(addToMapLockObj);
        ids.insert(ids.end(), toAddUnitToMap.begin(), toAddUnitToMap.end());
    }
    // The walk below needs ascending ids without repeats, and the same id can come from more than
    // one of the three sources.
    std::sort(ids.begin(), ids.end());
    ids.erase(std::unique(ids.begin(), ids.end()), ids.end());
    // The copies are written over those of an earlier hand-over, so that their entries
    // and body cell lists are reused.
    std::map<std::uint64_t, MapUnitSnapshot> snapshots;
    {
        std::lock_guard lock(snapshotLock);
        // The old map is taken out under the lock and filled without it, so the lock is held just
        // for the swap and the final move.
        snapshots.swap(snapshotsToWork_);
    }
    auto at = snapshots.begin();
    // Both sequences are ordered, so one walk merges them. With old keys 3, 5, 9 and ids 5, 7,
    // entry 3 is erased, 5 is written over, 7 is inserted before 9, and 9 falls to the erase after
    // the loop.
    for (std::uint64_t id : ids) {
        while (at != snapshots.end() && at->first < id) at = snapshots.erase(at);
        if (at == snapshots.end() || at->first != id) at = snapshots.emplace_hint(at, id, MapUnitSnapshot{});
        if (const IMapEffectUnit* unit = FindUnit(id)) {
            TakeSnapshot(*unit, at->second);
        } else {
            at->second = MapUnitSnapshot{};  // not among the active units
        }
        ++at;
    }
    snapshots.erase(at, snapshots.end());
    std::lock_guard lock(snapshotLock);
    snapshotsToWork_ = std::move(snapshots);
}

void UnitTileMapManager::StartWorker() {
    // A signal left from an earlier run is cleared first. The new thread needs none for its first
    // pass, since its loop runs a pass before it waits.
    SecondThreadProgressSetEvent.Reset();
    PublishSnapshots();
    // Without the thread the copies are still published, but neither this method nor AwaitPass
    // runs a pass; one happens when RunWorkerPass is called.
    if (!useWorkerThread_) return;
    try {
        if (!worker_.Start([this](std::stop_token stop) { SecondThreadProgress(stop); }))
            engine::log::Error("Cell effect map: the worker thread was refused (another map's worker runs); the "
                               "fight runs without cell effects");
    } catch (const std::system_error& e) {
        engine::log::Error("Cell effect map: the worker thread could not start ({}); the fight runs without cell "
                           "effects",
                           e.what());
    }
    // The first pass belongs to the start, however late the thread comes up.
    AwaitPass();
}

// Main thread: makes sure the pass handed over has ended, so that every pass covers
// the same frame and its results come back at the same frame whatever the thread's
// speed. A pass the worker has not taken yet (a thread the system has not woken) runs
// here instead; one under way is waited for. Nothing to do without a running worker.
void UnitTileMapManager::AwaitPass() {
    if (!useWorkerThread_ || !worker_.Running()) return;
    // True means this thread has just run the pass itself. False means it is under way or already
    // at CheckEnd, and in the second case the wait below returns at once.
    if (RunWorkerPass()) return;
    const auto ended = [this] { return state_.load(std::memory_order_acquire) == CheckProgressState::CheckEnd; };
    std::unique_lock lock(passLock_);
    // The worker ends each pass it takes; the check of the thread only guards against
    // one that is gone.
    while (!passEnded_.wait_for(lock, std::chrono::milliseconds(200), ended))
        if (!worker_.Running()) return;
}

void UnitTileMapManager::StopWorker() { worker_.Stop(); }

void UnitTileMapManager::SecondThreadProgress(std::stop_token stop) {
    while (!stop.stop_requested()) {
        // The answer is ignored: if the main thread took this pass, the worker simply waits for
        // the next signal.
        RunWorkerPass();
        if (!SecondThreadProgressSetEvent.WaitOne(stop)) break;
    }
}

bool UnitTileMapManager::RunWorkerPass() {
    // Whichever thread takes the map first runs the pass, exactly once.
    CheckProgressState s = state_.load(std::memory_order_acquire);
    // Suppose both threads read ExecuteEnd. One exchange succeeds; the other fails, reloads s as
    // CheckProcessing and returns false at the next check. The weak exchange may also fail for no
    // reason, which just repeats the loop.
    do {
        if (s != CheckProgressState::None && s != CheckProgressState::ExecuteEnd) return false;
    } while (!state_.compare_exchange_weak(s, CheckProgressState::CheckProcessing, std::memory_order_acq_rel,
                                           std::memory_order_acquire));
    // No exception may leave this block: it would end the process on the worker thread, and the
    // state would never reach CheckEnd, so AwaitPass would keep waiting. A failed pass is handed
    // back with whatever it had done so far.
    try {
        ExecuteOnePass();
    } catch (const std::exception& e) {
        engine::log::Error("Cell effect map: a worker pass failed: {}", e.what());
    } catch (...) {
        engine::log::Error("Cell effect map: a worker pass failed");
    }
    {
        // The state changes under passLock_ so that it cannot slip between AwaitPass testing the
        // state and going to sleep, which would lose the wake-up.
        std::lock_guard lock(passLock_);
        state_.store(CheckProgressState::CheckEnd, std::memory_order_release);
    }
    passEnded_.notify_all();
    return true;
}

void UnitTileMapManager::ExecuteOnePass() {
    // The watched units have to be current before the baskets are filled from their body cells.
    UpdateUnitPosState();
    UpdateCellBasketExecute();
}

// --- Worker ----------------------------------------------------------------------

void UnitTileMapManager::UpdateUnitPosState() {
    {
        std::lock_guard lock(snapshotLock);
        std::swap(snapshotsToWork_, snapshotsInWork_);
    }
    {
        std::lock_guard lock(addToMapLockObj);
        // Requests that came after the last hand-over wait in toAdd2 for their copy.
        toAdd2UnitToMap.insert(toAdd2UnitToMap.end(), toAddUnitToMap.begin(), toAddUnitToMap.end());
        toAddUnitToMap.clear();
        // A request's own copy is used just where the hand-over brought none; try_emplace leaves
        // an existing entry untouched.
        for (auto& [id, snapshot] : requestSnapshots_) snapshotsInWork_.try_emplace(id, std::move(snapshot));
        requestSnapshots_.clear();
    }
    std::vector<std::uint64_t> waiting;
    for (std::uint64_t id : toAdd2UnitToMap) {
        const auto it = snapshotsInWork_.find(id);
        if (it == snapshotsInWork_.end()) {
            // The id stays in toAdd2UnitToMap, which PublishSnapshots reads, so the next hand-over
            // brings its copy.
            AddUnique(waiting, id);
            continue;
        }
        if (it->second.UniqueID == id && !AllAffectedUnit.contains(id)) AllAffectedUnit.emplace(id, it->second);
    }
    toAdd2UnitToMap = std::move(waiting);
    {
        std::lock_guard lock(removeFromMapLockObj);
        std::swap(toRemoveUnitFromMap, toRemove2UnitFromMap);
    }
    // Removals come after additions, so an id in both lists ends up unwatched, and one still
    // waiting for its copy is forgotten too.
    for (std::uint64_t id : toRemove2UnitFromMap) {
        AllAffectedUnit.erase(id);
        RemoveId(toAdd2UnitToMap, id);
    }
    toRemove2UnitFromMap.clear();
    // Fresh copies of the watched units; one that left the battle counts as dead.
    for (auto& [id, snapshot] : AllAffectedUnit) {
        const auto it = snapshotsInWork_.find(id);
        // The id test also catches copies handed over as absent. Such a unit stays in
        // AllAffectedUnit, just not alive, and enters no cell until a fresh copy arrives.
        if (it != snapshotsInWork_.end() && it->second.UniqueID == id)
            snapshot = it->second;
        else
            snapshot.IsAlive = false;
    }
    // The map goes back to the main thread at the next hand-over, to be written over.
}

void UnitTileMapManager::UpdateCellBasketExecute() {
    {
        // After the swap the first pair of grids shows the previous pass complete, while the
        // second pair, two passes old, is cleared and filled again.
        std::lock_guard lock(unitCellMapObject);
        std::swap(EarthUnitsCellMap, EarthUnitsCellMap2);
        std::swap(AirUnitsCellMap, AirUnitsCellMap2);
    }
    for (auto& column : *EarthUnitsCellMap2) column.fill(false);
    for (auto& column : *AirUnitsCellMap2) column.fill(false);

    for (const auto& [id, unit] : AllAffectedUnit) {
        if (!unit.IsAlive) continue;
        // Only flying creatures go to the air grid; a unit of another type goes to the earth grid
        // even if IsFly is set.
        Grid& grid = unit.Type == UnitType::Creature && unit.IsFly ? *AirUnitsCellMap2 : *EarthUnitsCellMap2;
        for (const glm::ivec2& c : unit.BodyCells) {
            // A body can reach over the edge of the map, and those cells have no place in the
            // grid.
            if (c.x < 0 || c.y < 0 || c.x >= Columns || c.y >= Rows) continue;
            {
                std::lock_guard lock(basketLockObject);
                if (MapCellBasket* basket = LookUp(c.x, c.y)) basket->AddUnit(id);
            }
            grid[static_cast<std::size_t>(c.x)][static_cast<std::size_t>(c.y)] = true;
        }
    }

    for (int x = 0; x < Columns; ++x) {
        for (int y = 0; y < Rows; ++y) {
            // The lock is taken per cell, so other threads can get in between. The view and pool
            // locks are taken inside it, so code holding either of those must not ask for
            // basketLockObject.
            std::lock_guard lock(basketLockObject);
            MapCellBasket* basket = LookUp(x, y);
            if (!basket || ExecuteBasket(*basket)) continue;
            // The id is read and the owner moved out before the erase, since the basket is reached
            // through that entry. It goes to the pool and the cell is marked empty with -1.
            const std::int64_t id = basket->InstanceID();
            auto owned = std::move(AllBaskets[id]);
            AllBaskets.erase(id);
            (*MapCellBaskets)[static_cast<std::size_t>(x)][static_cast<std::size_t>(y)] = -1;
            std::lock_guard pool(poolLock);
            CellBasketPool.push_back(std::move(owned));
        }
    }
}

void UnitTileMapManager::PlanView(MapCellBasket& basket, std::size_t t) {
    // The caller must hold viewLockObject. A change from view 5 to view 8 queues both a destroy
    // and a build under the same basket id, which works because UpdateViews does all destroys
    // before it builds.
    if (basket.viewState[t] != 0) ViewsPlanToDestroy[t].push_back(basket.UniqueID());
    basket.viewState[t] = basket.StatesProperties[t].View;
    if (basket.viewState[t] != 0)
        ViewsPlanToBuild[t].push_back({basket.UniqueID(), basket.pos_x, basket.pos_y, basket.viewState[t]});
}

bool UnitTileMapManager::ExecuteBasket(MapCellBasket& basket) {
    const float now = exTime.load();
    basket.isNeedActive = false;
    // A basket without an earlier pass counts 0.02 as its first interval; otherwise 10.0 followed
    // by 10.05 gives 0.05.
    basket.intervalTime = basket.lastTime > 0.f ? now - basket.lastTime : 0.02f;
    for (std::size_t t = 0; t < TypeCount; ++t) {
        basket.tempType = TypeAt(t);
        // This is tested before the countdown, so a basket whose last timed state runs out now is
        // still reported active in this pass.
        if (basket.States[t] > -2.f || basket.StatesProperties[t].EffectValue > 0) basket.isNeedActive = true;
        std::lock_guard lock(viewLockObject);
        const float s = basket.States[t];
        // Negative states are marks, not times; zero and above is the time left.
        if (s < 0.f) {
            if (Approximately(s, CellStatePermanent)) {
                if (basket.viewState[t] != basket.StatesProperties[t].View) PlanView(basket, t);
            } else if (Approximately(s, CellStateAbsent) && basket.viewState[t] != 0) {
                ViewsPlanToDestroy[t].push_back(basket.UniqueID());
                // Zero records that no view is left, so later passes do not queue the destroy
                // again.
                basket.viewState[t] = 0;
            }
        } else {
            // With an interval of 0.02, a state of 0.05 goes on at 0.03, while 0.01 would become
            // -0.01 and is set to CellStateAbsent instead, so that no leftover lands among the
            // negative marks.
            basket.States[t] = s - basket.intervalTime;
            if (basket.States[t] > 0.f) {
                if (basket.viewState[t] != basket.StatesProperties[t].View) PlanView(basket, t);
            } else {
                basket.States[t] = CellStateAbsent;
                if (basket.viewState[t] != 0) {
                    ViewsPlanToDestroy[t].push_back(basket.UniqueID());
                    basket.viewState[t] = 0;
                }
            }
        }
    }
    basket.lastTime = now;
    for (std::uint64_t id : basket.aUnits) {
        const auto unit = AllAffectedUnit.find(id);
        if (unit == AllAffectedUnit.end()) continue;
        for (std::size_t t = 0; t < TypeCount; ++t) {
            // The first cell that accepts a unit wins for each effect type. Cells are walked by x
            // and then y, so a body on (3,4) and (4,2) is tried at (3,4) first.
            if (basket.States[t] < -2.f || AllUnitsToUpdate[t].contains(id)) continue;
            const CellEffect& effect = AllCellEffects(TypeAt(t));
            if (effect.ExecuteCondition && !effect.ExecuteCondition(unit->second, basket)) continue;
            AllUnitsToUpdate[t].insert(id);
            // The basket is stored as a copy, so the action on the main thread can still read it
            // after the basket has gone to the pool.
            AllUnitsArgsToUpdate[t].insert_or_assign(id, basket);
        }
    }
    // Units are entered anew each pass; without this they would still count in cells they have
    // left.
    basket.aUnits.clear();
    return basket.isNeedActive;
}

// --- Main thread -----------------------------------------------------------------

// The last pass's results reach the units, the map goes to the worker for the next
// pass, and the obstacle step (which touches nothing the pass reads) runs beside it;
// the frame goes on once the pass has ended, so the rest of the frame and the next
// hand-over see the same map however fast the worker was.
void UnitTileMapManager::OnUpdate() {
    // Stored before the hand-over, so the pass measures its intervals with this frame's time.
    exTime.store(engine::Time::time());
    const bool handedOver = state_.load(std::memory_order_acquire) == CheckProgressState::CheckEnd;
    if (handedOver) {
        UpdateEveryUnitExecute();
        UpdateViews();
        PublishSnapshots();
        // The state has to change before the signal: a worker woken earlier would find CheckEnd,
        // skip the pass and wait again. The release order also makes the published data visible to
        // whichever thread claims the pass.
        state_.store(CheckProgressState::ExecuteEnd, std::memory_order_release);
        SecondThreadProgressSetEvent.Set();
    }
    UpdateAbs();
    if (handedOver) AwaitPass();
}

void UnitTileMapManager::UpdateEveryUnitExecute() {
    for (const auto& [id, snapshot] : AllAffectedUnit) {
        IMapEffectUnit* unit = FindUnit(id);
        if (!unit) continue;
        for (std::size_t t = 0; t < TypeCount; ++t) {
            const CellEffect& effect = AllCellEffects(TypeAt(t));
            if (AllUnitsToUpdate[t].contains(id)) {
                const auto cell = AllUnitsArgsToUpdate[t].find(id);
                if (effect.ExecuteEffectAction)
                    effect.ExecuteEffectAction(*unit, cell == AllUnitsArgsToUpdate[t].end() ? nullptr : &cell->second);
            } else if (effect.UnEffectExecuteAction) {
                // This runs at every hand-over where the unit is not affected, not just when it
                // leaves a cell, so the action must bear being repeated.
                effect.UnEffectExecuteAction(*unit, nullptr);
            }
        }
    }
    // Ids left here would make ExecuteBasket skip those units in the next pass.
    for (auto& set : AllUnitsToUpdate) set.clear();
    for (auto& map : AllUnitsArgsToUpdate) map.clear();
}

void UnitTileMapManager::UpdateViews() {
    std::lock_guard lock(viewLockObject);
    for (std::size_t t = 0; t < TypeCount; ++t) {
        for (std::uint64_t id : ViewsPlanToDestroy[t]) {
            const auto it = ViewGOs[t].find(id);
            if (it == ViewGOs[t].end()) continue;
            GOPool::Recycle(it->second);
            ViewGOs[t].erase(it);
        }
        ViewsPlanToDestroy[t].clear();
    }
    IBattleManager* battle = Battle();
    for (std::size_t t = 0; t < TypeCount; ++t) {
        for (const ToAddViewData& data : ViewsPlanToBuild[t]) {
            if (ViewGOs[t].contains(data.UnitUniqueId)) continue;
            // Both 0 and -1 stand for no view.
            if (data.AddViewEffectGameObject == 0 || data.AddViewEffectGameObject == -1) continue;
            const engine::GameObject* prefab = viewTemplates_ ? viewTemplates_(data.AddViewEffectGameObject) : nullptr;
            if (!prefab || !battle) continue;
            engine::GameObject* view = GOPool::Create(prefab, false);
            if (!view) continue;
            view->transform().SetPosition(battle->LocationPositionGridCenter(data.Index_X, data.Index_Y, 1));
            ViewGOs[t][data.UnitUniqueId] = view;
        }
        ViewsPlanToBuild[t].clear();
    }
}

std::size_t UnitTileMapManager::ViewCount(MapCellEffectType type) const {
    return ViewGOs[static_cast<std::size_t>(type)].size();
}

engine::GameObject* UnitTileMapManager::ViewOf(MapCellEffectType type, std::uint64_t basketUniqueId) const {
    const auto& views = ViewGOs[static_cast<std::size_t>(type)];
    const auto it = views.find(basketUniqueId);
    return it == views.end() ? nullptr : it->second;
}

void UnitTileMapManager::DebugCellEffectMap(MapCellEffectType mapCellEffectType) {
    std::vector<std::vector<int>> grid(Columns, std::vector<int>(Rows, 0));
    std::lock_guard lock(basketLockObject);
    for (int x = 0; x < Columns; ++x)
        for (int y = 0; y < Rows; ++y)
            if (const MapCellBasket* basket = LookUp(x, y)) {
                const float s = basket->States[MapCellBasket::Index(mapCellEffectType)];
                // A cell shows 1 while its state has time left or equals -1, and 0 otherwise or
                // when it has no basket.
                grid[static_cast<std::size_t>(x)][static_cast<std::size_t>(y)] = s > 0.f || s == -1.f ? 1 : 0;
            }
    Utils::DebugArray(grid, false);
}

// --- Disposal --------------------------------------------------------------------

void UnitTileMapManager::OnDormancy() { Shutdown(); }

void UnitTileMapManager::OnDispose() {
    Shutdown();
    AObject::OnDispose();
}

void UnitTileMapManager::Shutdown() {
    // The flag comes first so that new obstacle requests are turned away, and the worker is
    // stopped before the data its passes use is cleared.
    isDisposed_ = true;
    StopWorker();
    {
        std::scoped_lock lock(addToMapLockObj, removeFromMapLockObj);
        toAddUnitToMap.clear();
        toAdd2UnitToMap.clear();
        toRemoveUnitFromMap.clear();
        toRemove2UnitFromMap.clear();
        requestSnapshots_.clear();
    }
    {
        std::lock_guard lock(basketLockObject);
        for (auto& [id, basket] : AllBaskets) basket->Release();
        AllBaskets.clear();
        MapCellBaskets.reset();
    }
    for (auto& set : AllUnitsToUpdate) set.clear();
    for (auto& map : AllUnitsArgsToUpdate) map.clear();
    // Units still in the battle lose their effects here, while AllAffectedUnit can still name
    // them.
    for (const auto& [id, snapshot] : AllAffectedUnit)
        if (IMapEffectUnit* unit = FindUnit(id)) unit->ClearAllMapEffect();
    AllAffectedUnit.clear();
    {
        std::lock_guard lock(unitCellMapObject);
        EarthUnitsCellMap.reset();
        EarthUnitsCellMap2.reset();
        AirUnitsCellMap.reset();
        AirUnitsCellMap2.reset();
    }
    {
        std::lock_guard lock(viewLockObject);
        for (auto& views : ViewGOs) {
            for (auto& [id, go] : views) GOPool::Recycle(go);
            views.clear();
        }
    }
    // This must come before UnitAbsCollection is cleared, because it reads the boxes from the
    // colliders.
    PlanToRemoveAll();
    {
        std::scoped_lock lock(addToAbsMapLockObj, removeFromAbsMapLockObj);
        toAddUnitToAbsMap.clear();
        toAdd2UnitToAbsMap.clear();
        toRemoveUnitFromAbsMap.clear();
        toRemove2UnitFromAbsMap.clear();
    }
    // The counts are withdrawn while countedIn_ still points to the service; after the reset
    // Uncount would do nothing.
    for (const auto& [id, collider] : UnitAbsCollection) Uncount(id);
    countedIn_ = nullptr;
    countedLife_.reset();
    UnitAbsCollection.clear();
    UnitAbsPosCollection.clear();
    ToAddObsInstanceIDs.clear();
    ToRemoveObsBounds.clear();
    GOPool::Release(std::string(ObstacleName));
    {
        std::lock_guard pool(poolLock);
        for (auto& basket : CellBasketPool) basket->Release();
        CellBasketPool.clear();
    }
    {
        std::lock_guard lock(viewLockObject);
        for (auto& list : ViewsPlanToBuild) list.clear();
        for (auto& list : ViewsPlanToDestroy) list.clear();
    }
    {
        std::lock_guard lock(snapshotLock);
        snapshotsToWork_.clear();
        snapshotsInWork_.clear();
    }
}

} // namespace KV
