/*
 * Keeps a grid of cells on which timed or lasting effects lie, and answers which cells a point, an
 * area or a unit's footprint covers. Coordinates, unit footprints, areas and terrain shapes are
 * first turned into single cells, and every write then ends in SetOne, which changes one basket
 * under the basket lock. Reads go through the same lock and hand out copies or plain answers, so a
 * worker thread can run beside them. Requests to watch units are only queued here, under locks of
 * their own. OnAwake must run before cells can be set, since it creates the grid, marks the
 * starting field and starts the worker last.
 */
#include "battle/map/UnitTileMapManager.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>

#include "contracts/IBattleModel.h"
#include "contracts/IEvaPlusUnit.h"
#include "contracts/IMapEffectUnit.h"
#include "battle/map/CellEffectMapAdapter.h"
#include "battle/map/MapData.h"
#include "core/hub/SingletonHub.h"
#include "data/model/Model.h"
#include "engine/core/Time.h"

namespace KV {

namespace {

// The lasting effect an environment piece gives the cell it covers; none for other
// units and for water corners.
std::optional<MapCellEffectType> EvaPlusEffect(const IUnit* unit) {
    // A null unit also ends here, because dynamic_cast of a null pointer gives null. Callers can
    // therefore pass a unit without checking it first.
    const auto* plus = dynamic_cast<const IEvaPlusUnit*>(unit);
    if (!plus) return std::nullopt;
    switch (plus->EvaPlusType()) {
    case EvaPlusType::Stone: return MapCellEffectType::Obstacle;
    case EvaPlusType::Grass: return MapCellEffectType::Grass;
    case EvaPlusType::Ice: return MapCellEffectType::Ice;
    default: return std::nullopt;
    }
}

} // namespace

// The adapter receives this map while the map is still being built. The locks and baskets are
// declared after combatMap_ and do not exist yet, so the adapter's constructor must not call back
// into the map.
UnitTileMapManager::UnitTileMapManager()
    : AObject("UnitTileMapManager"), combatMap_(std::make_unique<CellEffectMapAdapter>(*this)) {}

// Members are destroyed in reverse order of declaration, so the locks and baskets would go before
// worker_. Stopping the worker first keeps a running pass from touching them.
UnitTileMapManager::~UnitTileMapManager() { StopWorker(); }

ICellEffectMap& UnitTileMapManager::CombatMap() { return *combatMap_; }

// An injected source has the final word: if it answers null, there is no fallback to the model.
// Callers have to handle a null battle.
IBattleManager* UnitTileMapManager::Battle() const {
    if (battleSource_) return battleSource_();
    IBattleModel* model = Model::Battle();
    return model ? model->Manager() : nullptr;
}

IMapEffectUnit* UnitTileMapManager::FindUnit(std::uint64_t uniqueId) const {
    IBattleManager* battle = Battle();
    if (!battle) return nullptr;
    const auto& units = battle->ActiveUnits();
    const auto it = units.find(uniqueId);
    if (it == units.end() || !it->second) return nullptr;
    auto* unit = dynamic_cast<IMapEffectUnit*>(it->second);
    // The id is compared again on the unit itself, because the object stored under this key may by
    // now carry another id. A mismatch counts as not found.
    return unit && unit->MapUniqueID() == uniqueId ? unit : nullptr;
}

// Keeps request order and ignores an id already queued. RemoveId relies on this, since it erases
// just the first match.
void UnitTileMapManager::AddUnique(std::vector<std::uint64_t>& list, std::uint64_t id) {
    if (std::find(list.begin(), list.end(), id) == list.end()) list.push_back(id);
}

void UnitTileMapManager::RemoveId(std::vector<std::uint64_t>& list, std::uint64_t id) {
    const auto it = std::find(list.begin(), list.end(), id);
    if (it != list.end()) list.erase(it);
}

// --- Baskets ---------------------------------------------------------------------

MapCellBasket* UnitTileMapManager::LookUp(int x, int y) {
    // Also answers null before OnAwake has created the grid. The returned pointer is good only
    // while the caller holds basketLockObject.
    if (x < 0 || y < 0 || x >= Columns || y >= Rows || !MapCellBaskets) return nullptr;
    const std::int64_t id = (*MapCellBaskets)[static_cast<std::size_t>(x)][static_cast<std::size_t>(y)];
    // -1 marks a cell that has no basket yet; any other number is a key into AllBaskets.
    if (id == -1) return nullptr;
    const auto it = AllBaskets.find(id);
    return it == AllBaskets.end() ? nullptr : it->second.get();
}

// Returns the cell's basket, creating it on first use. The caller must hold the basket lock and
// have checked both the range and the grid: LookUp answers null for a bad coordinate too, and the
// write to the grid below would then go out of bounds.
MapCellBasket& UnitTileMapManager::Provide(int x, int y) {
    if (MapCellBasket* basket = LookUp(x, y)) return *basket;
    std::unique_ptr<MapCellBasket> basket;
    {
        // Taken while SetOne already holds the basket lock, so the order is basket lock, then pool
        // lock. Taking them the other way round elsewhere could deadlock.
        std::lock_guard pool(poolLock);
        if (!CellBasketPool.empty()) {
            basket = std::move(CellBasketPool.back());
            CellBasketPool.pop_back();
        }
    }
    if (basket)
        basket->SetXY(x, y);
    else
        basket = std::make_unique<MapCellBasket>(x, y);
    // The reference is taken before ownership moves into AllBaskets. Moving a unique_ptr does not
    // move the object, so the reference stays valid after the local pointer is empty.
    MapCellBasket& ref = *basket;
    (*MapCellBaskets)[static_cast<std::size_t>(x)][static_cast<std::size_t>(y)] = ref.InstanceID();
    AllBaskets[ref.InstanceID()] = std::move(basket);
    return ref;
}

// The single write path for a cell. With setTime false the stored time stays as it is, and -1
// leaves value, identify or camp alone; 0 is a real value and is written. For example, value 0,
// identify -1, camp 7 changes value and camp only.
void UnitTileMapManager::SetOne(int x, int y, MapCellEffectType type, bool setTime, float time,
                                std::int32_t value, std::int32_t identify, std::int32_t camp,
                                const Condition& condition, const Callback& callback) {
    // Cells off the grid are dropped silently, so the footprint and shape setters may pass cells
    // that hang over the edge.
    if (x < 0 || y < 0 || x >= Columns || y >= Rows) return;
    std::optional<MapCellBasket> after;
    {
        std::lock_guard lock(basketLockObject);
        if (!MapCellBaskets) return;
        MapCellBasket& basket = Provide(x, y);
        // The basket already exists at this point, so the condition has a cell to read even where
        // nothing was set before. A refusal returns before any write and also skips the callback.
        if (condition && !condition(x, y, basket)) return;
        if (setTime) basket.States[MapCellBasket::Index(type)] = time;
        if (value != -1) basket.SetEffectStatePropertyEffectValue(type, value);
        if (identify != -1) basket.SetEffectStatePropertyCombatIdentify(type, identify);
        if (camp != -1) basket.SetEffectStatePropertyCombatTargetCamp(type, camp);
        // The copy is made under the lock and only when a callback will use it, so setters without
        // one do not pay for it.
        if (callback) after.emplace(basket);
    }
    // Outside the lock with a copy, so the callback may set further cells while the
    // worker goes on with its pass.
    if (callback) callback(x, y, *after);
}

void UnitTileMapManager::SetCellState(int x, int y, MapCellEffectType effectType, float time,
                                      std::int32_t EffectValue, std::int32_t EffectIdentify,
                                      std::int32_t EffectTargetCamp, const Condition& OnInitCallBackCondition,
                                      const Callback& OnInitCallBack) {
    SetOne(x, y, effectType, true, time, EffectValue, EffectIdentify, EffectTargetCamp, OnInitCallBackCondition,
           OnInitCallBack);
}

void UnitTileMapManager::SetCellStateProperty(int x, int y, MapCellEffectType effectType, std::int32_t EffectValue,
                                              std::int32_t EffectIdentify, std::int32_t EffectTargetCamp,
                                              const Condition& OnInitCallBackCondition,
                                              const Callback& OnInitCallBack) {
    // The 0 passed as time is never stored, because setTime is false.
    SetOne(x, y, effectType, false, 0.f, EffectValue, EffectIdentify, EffectTargetCamp, OnInitCallBackCondition,
           OnInitCallBack);
}

std::vector<glm::ivec2> UnitTileMapManager::AreaCellsOf(const glm::vec3& pos, float radius, Shape shape,
                                                        const glm::vec3& angleDir, float angle) const {
    std::vector<glm::ivec2> cells;
    AreaCells(pos, radius, shape, angleDir, angle, cells);
    return cells;
}

// Maps the unit's shape grid onto map cells: the first shape index runs along x, the second along
// y. With the origin at (3, 5), a 1 at shape[1][0] gives cell (4, 5). Cells are not clipped here;
// SetOne and LookUp reject those outside. Without a battle the list is empty.
void UnitTileMapManager::FootprintCells(const IMapEffectUnit& unit, std::vector<glm::ivec2>& cells) const {
    cells.clear();
    IBattleManager* battle = Battle();
    if (!battle) return;
    int ox = 0, oy = 0;
    battle->LocationIndex(unit.Position() + glm::vec3(0.1f, 0.f, 0.1f), ox, oy);
    const auto& shape = unit.MapShape();
    for (std::size_t i = 0; i < shape.size(); ++i)
        for (std::size_t j = 0; j < shape[i].size(); ++j)
            if (shape[i][j] == 1) cells.emplace_back(ox + static_cast<int>(i), oy + static_cast<int>(j));
}

void UnitTileMapManager::SetCellState(const IMapEffectUnit* aUnit, MapCellEffectType effectType, float time,
                                      std::int32_t EffectValue, std::int32_t EffectIdentify,
                                      std::int32_t EffectTargetCamp, const Condition& OnInitCallBackCondition,
                                      const Callback& OnInitCallBack) {
    if (!aUnit) return;
    std::vector<glm::ivec2> cells;
    FootprintCells(*aUnit, cells);
    for (const glm::ivec2& c : cells)
        SetCellState(c.x, c.y, effectType, time, EffectValue, EffectIdentify, EffectTargetCamp,
                     OnInitCallBackCondition, OnInitCallBack);
}

// Lays the shape over the map from the anchor cell: with the anchor at (4, 10), a 1 at (1, 2)
// marks (5, 12). Entries other than 1 are skipped.
void UnitTileMapManager::SetCellState(const IBattleManager::EvaPair* evaPair, const IntGrid* evaShape,
                                      MapCellEffectType effectType, std::int32_t EffectValue,
                                      std::int32_t EffectIdentify, std::int32_t EffectTargetCamp,
                                      const Condition& OnInitCallBackCondition, const Callback& OnInitCallBack) {
    if (!evaPair || !evaShape) return;
    for (int i = 0; i < evaShape->Length(0); ++i)
        for (int j = 0; j < evaShape->Length(1); ++j)
            if ((*evaShape)(i, j) == 1)
                SetCellState(evaPair->Key.x + i, evaPair->Key.y + j, effectType, CellStatePermanent, EffectValue,
                             EffectIdentify, EffectTargetCamp, OnInitCallBackCondition, OnInitCallBack);
}

// Collects the cells of a square, circle or cone, column by column. The input list is cleared
// first, so it stays empty when there is no battle.
void UnitTileMapManager::AreaCells(const glm::vec3& pos, float radius, Shape shape, const glm::vec3& angleDir,
                                   float angle, std::vector<glm::ivec2>& cells) const {
    cells.clear();
    IBattleManager* battle = Battle();
    if (!battle) return;
    // Turns the radius into whole cells around the centre cell: 0.5 gives 0, 1.5 gives 1 and 1.6
    // gives 2.
    const int r = static_cast<int>(std::ceil(radius - 0.5f));
    int cx = 0, cy = 0;
    battle->LocationIndex(pos, cx, cy);
    // Both ends are clamped to the grid, so the loops need no range checks. With cx = 1 and r = 2
    // the columns run from 0 to 3.
    const int x0 = std::max(0, std::min(cx - r, Columns - 1)), x1 = std::max(0, std::min(cx + r, Columns - 1));
    const int y0 = std::max(0, std::min(cy - r, Rows - 1)), y1 = std::max(0, std::min(cy + r, Rows - 1));
    const glm::vec3 c = battle->LocationPositionGridCenter(cx, cy, 1);
    // A full circle skips the direction test. At 360 degrees cosHalf is about -1, and the strict
    // comparison could drop a cell lying exactly opposite to angleDir.
    const bool cone = !Approximately(angle, 360.f);
    const float cosHalf = std::cos(angle * 0.5f * 0.017453292f);
    // Squared, to compare without a square root. The extra 0.1 keeps cells exactly r away inside
    // the strict comparison: r = 2 gives 4.41, and a distance of 2 gives 4.
    const float reach = (static_cast<float>(r) + 0.1f) * (static_cast<float>(r) + 0.1f);
    for (int x = x0; x <= x1; ++x) {
        for (int y = y0; y <= y1; ++y) {
            if (shape == Shape::Square) {
                cells.emplace_back(x, y);
                continue;
            }
            if (shape != Shape::Circle) continue;
            const glm::vec3 p = battle->LocationPositionGridCenter(x, y, 1);
            // Depth along z is scaled by about two thirds before measuring, so an offset of 3 in z
            // counts as roughly 2. The circle is therefore longer along z in world space.
            const float dx = p.x - c.x, dz = (p.z - c.z) * 0.6667f;
            if (!(reach > dx * dx + dz * dz)) continue;
            if (cone) {
                const glm::vec3 d = p - c;
                const float len = glm::length(d);
                // The centre cell has no direction and gets a zero vector, whose dot product is 0.
                // It passes only when cosHalf is negative, that is for cones wider than 180
                // degrees.
                const glm::vec3 n = len > 1e-5f ? d / len : glm::vec3(0.f);
                // angleDir is used as given, so it needs unit length for this to compare angles. A
                // 90 degree cone has cosHalf near 0.707 and keeps directions within 45 degrees on
                // either side.
                if (!(glm::dot(n, angleDir) > cosHalf)) continue;
            }
            cells.emplace_back(x, y);
        }
    }
}

// The cell list is complete before the first write, so callbacks that set further cells cannot
// change which cells are visited. Each cell takes the lock separately, so the area is not written
// as one atomic step.
void UnitTileMapManager::SetCellState(const glm::vec3& pos, float radius, float angle, const glm::vec3& angleDir,
                                      MapCellEffectType effectType, float time, std::int32_t EffectValue,
                                      std::int32_t EffectIdentify, std::int32_t EffectTargetCamp,
                                      const Condition& OnInitCallBackCondition, const Callback& OnInitCallBack,
                                      Shape shape) {
    std::vector<glm::ivec2> cells;
    AreaCells(pos, radius, shape, angleDir, angle, cells);
    for (const glm::ivec2& c : cells)
        SetCellState(c.x, c.y, effectType, time, EffectValue, EffectIdentify, EffectTargetCamp,
                     OnInitCallBackCondition, OnInitCallBack);
}

std::optional<MapCellBasket> UnitTileMapManager::GetCell(int x, int y) {
    std::lock_guard lock(basketLockObject);
    // The copy is finished before the lock is released, so the caller never holds a reference into
    // the registry.
    if (const MapCellBasket* basket = LookUp(x, y)) return *basket;
    return std::nullopt;
}

std::optional<MapCellBasket> UnitTileMapManager::GetCell(const glm::vec3& pos) {
    IBattleManager* battle = Battle();
    if (!battle) return std::nullopt;
    int x = 0, y = 0;
    battle->LocationIndex(pos, x, y);
    return GetCell(x, y);
}

bool UnitTileMapManager::HasCellState(int x, int y, MapCellEffectType type) {
    std::lock_guard lock(basketLockObject);
    const MapCellBasket* basket = LookUp(x, y);
    return basket && basket->Has(type);
}

// The result has one entry per footprint cell, in the same order, with an empty entry where a cell
// has no basket or lies off the grid. Each cell is read under its own lock, so the entries need
// not come from one moment.
std::vector<std::optional<MapCellBasket>> UnitTileMapManager::GetCellStates(const IMapEffectUnit* aUnit) {
    std::vector<std::optional<MapCellBasket>> list;
    if (!aUnit) return list;
    std::vector<glm::ivec2> cells;
    FootprintCells(*aUnit, cells);
    for (const glm::ivec2& c : cells) list.push_back(GetCell(c.x, c.y));
    return list;
}

std::vector<std::optional<MapCellBasket>> UnitTileMapManager::GetCellStates(const glm::vec3& pos, float radius,
                                                                            Shape shape, const glm::vec3& angleDir,
                                                                            float angle) {
    std::vector<glm::ivec2> cells;
    AreaCells(pos, radius, shape, angleDir, angle, cells);
    std::vector<std::optional<MapCellBasket>> list;
    for (const glm::ivec2& c : cells) list.push_back(GetCell(c.x, c.y));
    return list;
}

bool UnitTileMapManager::IsConflictExistUnit(const IMapEffectUnit* unit) {
    if (!unit) return false;
    // conflictUnit is a shared member filled before the lock is taken, so calls to this method
    // must not overlap.
    unit->GetLocationBodySquare(conflictUnit);
    const bool fly = unit->MapUnitType() == UnitType::Creature && unit->IsFlyCreature();
    std::lock_guard lock(unitCellMapObject);
    // Flying creatures are tested against the air grid and everything else against the ground
    // grid, so a flyer does not conflict with units on the ground.
    const Grid* grid = fly ? AirUnitsCellMap.get() : EarthUnitsCellMap.get();
    if (!grid) return false;
    for (const glm::ivec2& c : conflictUnit) {
        if (c.x < 0 || c.y < 0 || c.x >= Columns || c.y >= Rows) continue;
        if ((*grid)[static_cast<std::size_t>(c.x)][static_cast<std::size_t>(c.y)]) return true;
    }
    return false;
}

// --- Requests --------------------------------------------------------------------

void UnitTileMapManager::RegisterUnitToCheckCell(const IMapEffectUnit* aUnit) {
    // Requests are ignored while the map is disposed, which is also its state before the first
    // OnAwake.
    if (!aUnit || isDisposed_.load()) return;
    const std::uint64_t id = aUnit->MapUniqueID();
    // The unit is copied on the calling thread, before the lock, which keeps the locked section
    // short.
    MapUnitSnapshot snapshot = RequestSnapshot(*aUnit);
    {
        std::lock_guard lock(addToMapLockObj);
        // A repeated request keeps a single queue entry, while the copy stored with it is replaced
        // by the newest one.
        AddUnique(toAddUnitToMap, id);
        requestSnapshots_[id] = std::move(snapshot);
    }
    std::lock_guard lock(removeFromMapLockObj);
    // Cancelling the opposite request is what makes the last one win: add then remove leaves the
    // id only in the remove list. The add lock is already released here, so the two locks are
    // never held together.
    RemoveId(toRemoveUnitFromMap, id);
}

void UnitTileMapManager::RemoveUnitFormCheckCell(const IMapEffectUnit* aUnit) {
    if (!aUnit || isDisposed_.load()) return;
    const std::uint64_t id = aUnit->MapUniqueID();
    {
        std::lock_guard lock(addToMapLockObj);
        RemoveId(toAddUnitToMap, id);
    }
    std::lock_guard lock(removeFromMapLockObj);
    AddUnique(toRemoveUnitFromMap, id);
}

// --- Start -----------------------------------------------------------------------

void UnitTileMapManager::OnAwake() {
    // A map started again without being parked first keeps one worker.
    StopWorker();
    // Accepts watch requests again; until this is false they return at once.
    isDisposed_ = false;
    state_.store(CheckProgressState::None);
    for (auto& list : ViewsPlanToBuild) list.clear();
    for (auto& list : ViewsPlanToDestroy) list.clear();
    for (auto& views : ViewGOs) views.clear();
    for (auto& set : AllUnitsToUpdate) set.clear();
    for (auto& map : AllUnitsArgsToUpdate) map.clear();
    AllBaskets.clear();
    MapCellBaskets = std::make_unique<std::array<std::array<std::int64_t, Rows>, Columns>>();
    // The new grid starts out as zeros, which LookUp would take for basket ids, so each cell needs
    // the explicit -1.
    for (auto& column : *MapCellBaskets) column.fill(-1);
    EarthUnitsCellMap = std::make_unique<Grid>();
    EarthUnitsCellMap2 = std::make_unique<Grid>();
    AirUnitsCellMap = std::make_unique<Grid>();
    AirUnitsCellMap2 = std::make_unique<Grid>();
    AllAffectedUnit.clear();
    exTime.store(engine::Time::time());
    // Has to follow the creation of the grid, because SetOne returns without effect when there is
    // none. It also precedes StartWorker, so the worker starts on a fully marked field.
    MarkFieldAtStart();
    StartWorker();
}

// Only the anchor cell is marked, with value 0, identify 2 and camp 7, the same numbers as the
// starting field gets.
void UnitTileMapManager::MarkEvaPlus(const IBattleManager::EvaPair& piece, const IUnit* unit) {
    if (const auto effect = EvaPlusEffect(unit)) SetCellState(piece.Key.x, piece.Key.y, *effect, -1.f, 0, 2, 7);
}

void UnitTileMapManager::MarkFieldAtStart() {
    IBattleManager* battle = Battle();
    if (!battle) return;
    if (const auto* pieces = battle->EvaList()) {
        const auto& shapes = Singleton<MapData>::Dock().Tiles().evTypeShapes;
        for (const auto& piece : *pieces) {
            // Only pieces of type 2 are marked as water. Shapes are stored from index 0 while
            // types count from 1, so type 2 uses shapes[1]; a shorter shape list leaves the piece
            // unmarked.
            if (!piece || piece->Value != 2) continue;
            const std::size_t index = static_cast<std::size_t>(piece->Value - 1);
            if (index >= shapes.size()) continue;
            SetCellState(piece.get(), &shapes[index], MapCellEffectType::Water, 0, 2, 7);
        }
    }
    // Where each piece stands.
    battle->EvaPlugUnits().ForEach([this](const IBattleManager::EvaPairPtr&, IUnit* unit) {
        const auto effect = EvaPlusEffect(unit);
        // Needs both an effect and a unit with a map footprint. Here the whole footprint is
        // marked, unlike MarkEvaPlus with its single cell.
        if (const auto* mapUnit = dynamic_cast<const IMapEffectUnit*>(unit); effect && mapUnit)
            SetCellState(mapUnit, *effect, -1.f, 0, 2, 7);
    });
    // Buildings already on the field become obstacles under their whole footprint. Times are
    // stored per effect type, so an obstacle on a cell does not overwrite the time of another
    // effect there.
    for (const auto& [id, unit] : battle->ActiveUnits()) {
        const auto* mapUnit = dynamic_cast<const IMapEffectUnit*>(unit);
        if (!mapUnit) continue;
        const UnitType type = mapUnit->MapUnitType();
        if (type == UnitType::Camp || type == UnitType::Tower || type == UnitType::Wall)
            SetCellState(mapUnit, MapCellEffectType::Obstacle, -1.f, 0, 2, 7);
    }
}

} // namespace KV
