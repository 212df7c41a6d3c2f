/*
 * Turns the linked map data into the visible field: ground tiles, edit handles, extra pieces and
 * water corners, plus the navigation mesh built from the same cells. RefreshView copies the layout
 * into the grid and the piece lists, then runs the draw passes and builds the mesh last. The
 * passes for tiles, handles and extra pieces keep what still fits and recycle the rest, while
 * water corners are rebuilt each time. Extra pieces can also be added or removed singly, which
 * during play keeps the map weights in step. The remaining methods look pieces up by cell, switch
 * water obstacles, and refresh tower effects and monster paths.
 */
#include "battle/core/MapView.h"

#include <algorithm>

#include "battle/combat/BattleSignals.h"
#include "battle/core/BattleGrid.h"
#include "battle/core/FieldKinds.h"
#include "battle/core/PresetUnits.h"
#include "battle/map/FieldNavMesh.h"
#include "battle/map/MapData.h"
#include "battle/map/MapWeightModifier.h"
#include "battle/units/base/AUnit.h"
#include "battle/units/base/UnitFactory.h"
#include "contracts/IEvaPlusUnit.h"
#include "core/hub/SingletonHub.h"
#include "core/hub/Source.h"
#include "core/media/GOPool.h"
#include "data/model/Model.h"
#include "data/tables/unit/UnitVODictionary.h"
#include "engine/core/Log.h"
#include "engine/path/PathService.h"
#include "engine/physics/Colliders.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace KV {
namespace {

// A cell of this value shows the first earth template. It needs its own test ahead of the massif
// lookup, which would otherwise take it as a value of 2 or more.
constexpr std::int32_t EraserCell = 9999;
constexpr const char* HandleTemplate = "SelectMassifHandle";
// The water-corner records are made here, not read from the unit table; they carry
// an id of their own so that the factory takes them.
constexpr std::int32_t WaterCornerRecordId = -1;
constexpr std::int32_t TerrainPieceFunction = 200;
constexpr std::int32_t WaterCornerSubclass = 3;
// The index matches the flags of WaterCornerFlags: 0 is left/below, 1 right/below, 2 right/above,
// 3 left/above. Reordering one without the other puts the wrong look on a corner.
constexpr const char* WaterCornerLooks[] = {"Terrain_WaterCorner01", "Terrain_WaterCorner02",
                                            "Terrain_WaterCorner03", "Terrain_WaterCorner04"};

// An out-of-range variant falls back to the first template: with three templates, variant 5 or -1
// gives index 0. Null only when no earth templates are loaded or the first slot is empty.
const engine::GameObject* EarthTemplate(std::int32_t variant) {
    const auto& earth = Source::Battle::EarthPrefs;
    if (!earth || earth->empty()) return nullptr;
    if (variant < 0 || variant >= static_cast<std::int32_t>(earth->size())) variant = 0;
    return (*earth)[static_cast<std::size_t>(variant)].get();
}

const engine::GameObject* MassifTemplate(std::int32_t appearance) {
    const auto& massifs = Source::Battle::MassifPrefs;
    if (!massifs) return nullptr;
    auto it = massifs->find(appearance);
    return it == massifs->end() ? nullptr : it->second.get();
}

const engine::GameObject* MarkerTemplate(const char* name) {
    const auto& markers = Source::Battle::AssignPrefabs;
    if (!markers) return nullptr;
    auto it = markers->find(name);
    return it == markers->end() ? nullptr : it->second.get();
}

// The box collider of a water piece's obstacle mask, or none.
engine::BoxCollider* ObstacleCollider(engine::GameObject* piece) {
    if (!piece) return nullptr;
    engine::Transform* mask = piece->transform().Find(MapView::ObstacleMaskName);
    return mask ? mask->gameObject().GetComponent<engine::BoxCollider>() : nullptr;
}

// An ice piece may have switched the obstacle mask of the ground below off.
void EnableObstacleMask(engine::GameObject* go) {
    if (!go) return;
    if (engine::Transform* mask = go->transform().FindDeep(MapView::ObstacleMaskName))
        if (auto* collider = mask->gameObject().GetComponent<engine::Collider>()) collider->SetEnabled(true);
}

// Asks through a cross-cast, so a null unit or one without the extra-piece interface simply counts
// as no weight piece.
bool IsMapWeightPiece(IUnit* unit) {
    const auto* piece = dynamic_cast<const IEvaPlusUnit*>(unit);
    return piece && piece->isMapWeightUnit();
}

} // namespace

MapView::MapView(IBattleManager& manager, BattleGrid& grid, const PresetUnits& presets, const FieldKinds& kinds)
    : manager_(manager), grid_(grid), presets_(presets), kinds_(kinds), navMesh_(std::make_unique<FieldNavMesh>()) {}

// Drops a path-graph refresh still waiting for the next frame, so none started by this view runs
// after it is gone.
MapView::~MapView() { mapDelaySetHandle_.Cancel(); }

// Closes the water pieces for path finding. Each collider is switched on before its bounds go to
// the path graph, so that the update sees the obstacle; one flush after the loop covers all
// pieces. Without a path service the colliders are still switched on.
void MapView::MapObstacleSet() {
    engine::PathService* paths = engine::PathService::Active();
    massifs_.ForeachValue([paths](const std::int32_t&, const std::int32_t&, auto& entry) {
        if (!entry || entry->Key != WaterPiece) return;
        engine::BoxCollider* collider = ObstacleCollider(entry->Value);
        if (!collider) return;
        collider->SetEnabled(true);
        if (paths) paths->UpdateGraphs(collider->bounds());
    });
    if (paths) paths->FlushGraphUpdates();
}

// Opens the water pieces again. The colliders go off at once, but the path graph is refreshed a
// frame later; cancelling first leaves at most one such refresh pending.
void MapView::MapObstacleUnSet() {
    mapDelaySetHandle_.Cancel();
    std::vector<engine::Bounds> mapDelaySetCols;
    massifs_.ForeachValue([&mapDelaySetCols](const std::int32_t&, const std::int32_t&, auto& entry) {
        if (!entry || entry->Key != WaterPiece) return;
        engine::BoxCollider* collider = ObstacleCollider(entry->Value);
        if (!collider) return;
        // The bounds are read while the collider is still enabled, because they are the area the
        // later refresh has to cover.
        mapDelaySetCols.push_back(collider->bounds());
        collider->SetEnabled(false);
    });
    // The callback owns the bounds and touches no member of the view. It looks the path service up
    // again when it runs, since the service may have gone in the meantime.
    qo_Timer::NextFrameExecute(qo_Timer::Callback(
                                   [bounds = std::move(mapDelaySetCols)] {
                                       engine::PathService* paths = engine::PathService::Active();
                                       if (!paths) return;
                                       for (const engine::Bounds& box : bounds) paths->UpdateGraphs(box);
                                       paths->FlushGraphUpdates();
                                   },
                                   "BattleManagerNew.DelayObstacleUnSet"),
                               &mapDelaySetHandle_);
}

// Changes nothing unless the map data is linked and has a current view map. The grid and the piece
// lists must be filled before ViewMap, which draws from them.
void MapView::RefreshView() {
    if (!Model::IsMapLinked()) return;
    const MapData& data = Singleton<MapData>::Dock();
    if (!data.Layout().CurViewMap) return;
    grid_.SetMap(*data.Layout().CurViewMap);
    EvaList_ = data.Layout().CurEvaList;
    // The piece being held counts as laid only while its spot is available; it then takes part in
    // the water corners and in GetCurEvaPair.
    if (data.Edit().HoldEvaPair && data.Edit().HoldEvaAvailable) EvaList_.push_back(data.Edit().HoldEvaPair);
    EvaPlusList_.clear();
    for (const auto& [pair, unitId] : data.Layout().CurEvaPlusUnits) EvaPlusList_[pair] = unitId;
    manager_.ReBuildUnitBuildAvailableWeightMap();
    ViewMap(*grid_.Map());
    // Comes after ViewMap because the walkable ground reads the extra pieces that DrawPlusUnits
    // has just put into evaPlugUnits_.
    BuildNavMesh();
}

// Joins the grid, the water shape, the extra pieces and the given wall footprints into one
// walkable grid. Empty when the grid has no map yet; extra pieces that report no kind are left
// out.
std::optional<IntGrid> MapView::WalkableGround(const std::vector<FieldNavMesh::Footprint>& walls) const {
    const IntGrid* map = grid_.Map();
    if (!map) return std::nullopt;
    std::vector<FieldNavMesh::PlusPiece> plus;
    evaPlugUnits_.ForEach([&plus](const EvaPairPtr& pair, IUnit* const& unit) {
        const auto* u = dynamic_cast<const AUnit*>(unit);
        const std::optional<EvaPlusType> kind = u ? u->EvaPlusKind() : std::nullopt;
        if (pair && kind) plus.push_back({pair->Key, u->UnitShape(), *kind});
    });
    const IntGrid* water = Singleton<MapData>::Dock().Shape(WaterPiece);
    return FieldNavMesh::WalkableCells(*map, WaterPiece, water, plus, walls);
}

// Without a grid origin or a map the mesh stays as it was.
void MapView::BuildNavMesh() {
    if (!grid_.Origin()) return;
    // The walls standing close their cells, as their obstacle boxes close the grid's.
    std::vector<FieldNavMesh::Footprint> walls;
    for (const auto& [id, unit] : manager_.ActiveUnits()) {
        const auto* wall = dynamic_cast<const AUnit*>(unit);
        if (!wall || wall->UType() != UnitType::Wall || !wall->TF()) continue;
        glm::ivec2 anchor{0};
        // The nudge of 0.1 on both ground axes moves a position on a cell border clearly into its
        // own cell, so a tiny float error cannot pick the neighbour as anchor.
        grid_.LocationIndex(wall->Position() + glm::vec3(0.1f, 0.f, 0.1f), anchor.x, anchor.y);
        walls.push_back({anchor, wall->UnitShape()});
    }
    if (const std::optional<IntGrid> ground = WalkableGround(walls)) navMesh_->Build(*ground, *grid_.Origin());
}

void MapView::RefreshNavMesh() { BuildNavMesh(); }

// Empties the piece lists at once, so GetCurEvaPair finds nothing until the next RefreshView. The
// callback runs whatever flag the link reports. Each call takes one draw from the battle's random
// stream, so an additional call shifts the draws that follow.
void MapView::LinkMapData(std::function<void()> callback) {
    EvaPlusList_.clear();
    EvaList_.clear();
    Singleton<MapData>::Dock().Link(
        [callback = std::move(callback)](bool) {
            if (callback) callback();
        },
        manager_.Body().Random().RandUInt64());
}

// The order matters: the refresh reads the layout, edit and ground data from MapData, so the
// release may only follow it.
void MapView::ApplyMapData() {
    RefreshView();
    Singleton<MapData>::Dock().Release();
}

// Removes the drawn objects only. EvaList_ and EvaPlusList_ keep their entries, and the edit
// handles stay until ClearSelectedHandles or a later DrawHandles.
void MapView::ClearViewMap() {
    // The tiles go back to the scene-object pool with the view: parked, their colliders
    // leave the physics world and the path scans, and the next battle's view reuses them
    // instead of standing a new field beside the old one.
    massifs_.ForeachValue([](const std::int32_t&, const std::int32_t&, auto& entry) {
        if (!entry || !entry->Value) return;
        // Must precede the recycling: a pooled tile that kept its mask switched off would come
        // back later as water without an obstacle.
        EnableObstacleMask(entry->Value);
        GOPool::Recycle(entry->Value);
        entry->Value = nullptr;
    });
    massifs_.Clear();
    for (IUnit* unit : evaPlugUnits_.Values()) UnitFactory::Recycle(dynamic_cast<AUnit*>(unit));
    evaPlugUnits_.Clear();
    for (IUnit* unit : WaterCorners_) UnitFactory::Recycle(dynamic_cast<AUnit*>(unit));
    WaterCorners_.clear();
}

void MapView::ClearSelectedHandles() {
    for (auto& [pair, handle] : EvaSelectedHandles_) GOPool::Recycle(handle);
    EvaSelectedHandles_.clear();
}

// The cells come from the argument, handles and extra pieces from MapData, and the corners from
// EvaList_, which therefore has to match the map passed in.
void MapView::ViewMap(const IntGrid& map) {
    DrawCells(map);
    DrawHandles();
    DrawPlusUnits();
    DrawWaterCorners();
}

void MapView::DrawCells(const IntGrid& map) {
    const std::int32_t columns = map.Length(0);
    const std::int32_t rows = map.Length(1);
    const std::vector<std::vector<bool>> preset = presets_.GetPreSetUnitDelayArea(columns, rows);
    const std::optional<IntGrid>& ground = Singleton<MapData>::Dock().Ground().Base_Ground;
    for (std::int32_t x = 0; x < columns; ++x) {
        for (std::int32_t z = 0; z < rows; ++z) {
            const std::int32_t v = map(x, z);
            const engine::GameObject* look = nullptr;
            // Plain ground normally takes its variant from the base ground grid, but cells inside
            // a preset unit's area, or all cells when there is no base ground, use variant 0.
            if (v == EraserCell)
                look = EarthTemplate(0);
            else if (v == 1)
                look = EarthTemplate(preset[static_cast<std::size_t>(x)][static_cast<std::size_t>(z)] || !ground
                                         ? 0
                                         : ground->Get(x, z, 0));
            else if (v >= 2)
                look = MassifTemplate(v);

            std::shared_ptr<Pair<std::int32_t, engine::GameObject*>> entry;
            massifs_.TryGetByTKey(x, z, entry);
            // Only the cell value is compared. A plain ground tile therefore keeps the earth
            // variant it was first drawn with until its value changes or the view is cleared.
            if (entry && entry->Key == v) continue;
            if (entry) {
                EnableObstacleMask(entry->Value);
                GOPool::Recycle(entry->Value);
                entry->Value = nullptr;
            }
            // Values below 1 show nothing, so an old entry goes too. Its tile was already recycled
            // above.
            if (v < 1) {
                if (entry) massifs_.TryRemove(x, z);
                continue;
            }
            // A missing template leaves the cell without an entry, so the next refresh tries it
            // again.
            if (!look) {
                engine::log::Warning("Map view: no template for cell {},{} of value {}", x, z, v);
                if (entry) massifs_.TryRemove(x, z);
                continue;
            }
            engine::GameObject* go = GOPool::Create(look, EarthParentTranForm_);
            // A slight random lift and widening keeps neighbouring tiles from lying in exactly the
            // same plane: draws of 0.5 and 0.5 give a height of 0.01 and an x scale of 1.005. The
            // numbers come from the view's own engine, leaving the battle's random stream
            // untouched.
            const float lift = jitter_(jitterEngine_) * 0.02f;
            const float widen = jitter_(jitterEngine_) * 0.01f;
            go->transform().SetPosition(manager_.LocationPosition(x, z) + glm::vec3(0.f, lift, 0.f));
            // Sets the whole scale rather than multiplying it, so a tile reused from the pool does
            // not widen further each time.
            go->transform().SetLocalScale(glm::vec3(1.f + widen, 1.f, 1.f));
            if (entry) {
                entry->Key = v;
                entry->Value = go;
            } else {
                massifs_.TryAdd(x, z, std::make_shared<Pair<std::int32_t, engine::GameObject*>>(v, go));
            }
        }
    }
}

// Handles still needed move to the cache, and what remains in the old map is surplus. With handles
// for A and B and a list of B and C, B moves, C is created and A is recycled.
void MapView::DrawHandles() {
    const engine::GameObject* look = MarkerTemplate(HandleTemplate);
    for (const EvaPairPtr& pair : Singleton<MapData>::Dock().Edit().EvaModifyList) {
        engine::GameObject* handle = nullptr;
        if (auto it = EvaSelectedHandles_.find(pair); it != EvaSelectedHandles_.end()) {
            handle = it->second;
            EvaSelectedHandles_.erase(it);
        } else if (look) {
            handle = GOPool::Create(look, EarthParentTranForm_);
        }
        if (!handle) continue;
        EvaSelectedHandleCache_[pair] = handle;
        handle->transform().SetPosition(manager_.LocationPosition(pair->Key.x, pair->Key.y));
    }
    ClearSelectedHandles();
    // The old map is empty by now, so the swap also leaves the cache empty for the next pass.
    std::swap(EvaSelectedHandles_, EvaSelectedHandleCache_);
}

// Works like DrawHandles: a pair that already has a unit keeps it and only has it moved, new pairs
// get one built, and units whose pair has left the layout are recycled.
void MapView::DrawPlusUnits() {
    for (const auto& [pair, unitId] : Singleton<MapData>::Dock().Layout().CurEvaPlusUnits) {
        IUnit* unit = nullptr;
        if (evaPlugUnits_.TryGetValueByKey(pair, unit)) {
            evaPlugUnits_.RemoveByKey(pair);
            if (auto* u = dynamic_cast<AUnit*>(unit)) u->SetActorPosition(manager_.LocationPosition(pair->Key.x, pair->Key.y));
        } else {
            // Not registered here: added to evaPlugUnits_, the new unit would be recycled with the
            // leftovers below. It enters through the cache and the swap instead.
            unit = BuildEvaPlusUnit(pair, unitId, false);
        }
        if (unit) EvaPlugUnitsCache_.Add(pair, unit);
    }
    for (IUnit* left : evaPlugUnits_.Values()) UnitFactory::Recycle(dynamic_cast<AUnit*>(left));
    evaPlugUnits_.Clear();
    std::swap(evaPlugUnits_, EvaPlugUnitsCache_);
}

// A corner is kept only when neither of its two sides touches another water piece; diagonal
// neighbours do not count. For a at (4,4) and another at (5,4), the right side is taken, so
// corners 1 and 2 go and 0 and 3 stay.
MapView::Corners MapView::WaterCornerFlags(glm::ivec2 a, const std::vector<glm::ivec2>& others) {
    Corners corners{true, true, true, true};
    for (const glm::ivec2& b : others) {
        const bool left = b == a - glm::ivec2(1, 0);
        const bool right = b == a + glm::ivec2(1, 0);
        const bool below = b == a - glm::ivec2(0, 1);
        const bool above = b == a + glm::ivec2(0, 1);
        if (left || below) corners[0] = false;
        if (right || below) corners[1] = false;
        if (right || above) corners[2] = false;
        if (left || above) corners[3] = false;
        if (!corners[0] && !corners[1] && !corners[2] && !corners[3]) break;
    }
    return corners;
}

// Corners depend on the neighbours, so moving one piece can change several others; all are
// recycled and built anew from EvaList_.
void MapView::DrawWaterCorners() {
    for (IUnit* unit : WaterCorners_) UnitFactory::Recycle(dynamic_cast<AUnit*>(unit));
    WaterCorners_.clear();
    for (const EvaPairPtr& a : EvaList_) {
        if (!a || a->Value != WaterPiece) continue;
        std::vector<glm::ivec2> others;
        for (const EvaPairPtr& b : EvaList_)
            if (b && b != a && b->Value == WaterPiece) others.push_back(b->Key);
        const Corners corners = WaterCornerFlags(a->Key, others);
        for (std::size_t i = 0; i < corners.size(); ++i) {
            if (!corners[i]) continue;
            UnitVO vo;
            vo.ID = WaterCornerRecordId;
            vo.FunctionType = TerrainPieceFunction;
            vo.Subclass = WaterCornerSubclass;
            vo.CombaterIdentity = 0;
            vo.Appearance = WaterCornerLooks[i];
            AUnit* corner = UnitFactory::BuildUnit(manager_.Body(), vo);
            if (!corner) continue;
            // The two upper corners sit slightly lower, so they never share a height with the two
            // lower ones of the same piece.
            const float drop = i >= 2 ? -0.002f : 0.f;
            corner->SetActorPosition(manager_.LocationPosition(a->Key.x, a->Key.y) + glm::vec3(0.f, drop, 0.f));
            WaterCorners_.push_back(corner);
        }
    }
}

// Null when the pair is null or the factory builds nothing. With addToRegistry false the caller
// has to keep the unit, as the cell lookup and DestroyEvaPlusUnit work from evaPlugUnits_.
IUnit* MapView::BuildEvaPlusUnit(const EvaPairPtr& pair, std::int32_t unitId, bool addToRegistry) {
    if (!pair) return nullptr;
    const UnitVO vo = Singleton<UnitVODictionary>::Dock().GetUnitVOByID(unitId);
    AUnit* unit = UnitFactory::BuildUnit(manager_.Body(), vo);
    if (!unit) return nullptr;
    unit->SetActorPosition(manager_.LocationPosition(pair->Key.x, pair->Key.y));
    // Raised after placing, so listeners get a unit at its final position, but before it is in
    // evaPlugUnits_.
    BattleSignals::Raise(&BattleSignals::UnitPlaced, BattleSignals::Of(*unit));
    if (addToRegistry) evaPlugUnits_.Add(pair, unit);
    // A pair already listed keeps its recorded id, which is the usual case during a refresh, where
    // the list is filled before the units are built.
    EvaPlusList_.try_emplace(pair, unitId);
    // Weights are registered here only during play; a piece built in another state is not added at
    // this point.
    if (manager_.State() == BattleManagerMode::Playing && IsMapWeightPiece(unit))
        MapWeightModifier::RegisterMapWeightEvaPlus(unit);
    return unit;
}

void MapView::DestroyEvaPlusUnit(IUnit* unit) {
    EvaPairPtr pair;
    // Ignores null and any unit not in evaPlugUnits_. The pair is fetched first because
    // EvaPlusList_ can only be erased by it.
    if (!unit || !evaPlugUnits_.TryGetKeyByValue(unit, pair)) return;
    // The weight has to go while the unit is still live, hence before the recycling.
    if (manager_.State() == BattleManagerMode::Playing && IsMapWeightPiece(unit))
        MapWeightModifier::RemoveMapWeightEvaPlusUnit(unit);
    UnitFactory::Recycle(dynamic_cast<AUnit*>(unit));
    EvaPlusList_.erase(pair);
    evaPlugUnits_.RemoveByValue(unit);
}

// Every slot of the shape counts, whatever it holds: a 2 by 1 shape at (2,3) covers (2,3) and
// (3,3). Where pieces overlap, the last one visited wins.
IUnit* MapView::GetEvaPlusUnitByXY(std::int32_t x, std::int32_t y) const {
    IUnit* found = nullptr;
    evaPlugUnits_.ForEach([&](const EvaPairPtr& pair, IUnit* const& unit) {
        const auto* u = dynamic_cast<const AUnit*>(unit);
        if (!u || !pair) return;
        const AUnit::Shape& shape = u->UnitShape();
        for (std::size_t i = 0; i < shape.size(); ++i)
            for (std::size_t j = 0; j < shape[i].size(); ++j)
                if (pair->Key + glm::ivec2(static_cast<int>(i), static_cast<int>(j)) == glm::ivec2(x, y)) found = unit;
    });
    return found;
}

// Piece values count from 1, so value 3 uses shapes[2]; values outside the table are skipped.
// Unlike GetEvaPlusUnitByXY, only shape cells equal to 1 match, and the first hit in list order is
// returned.
IBattleManager::EvaPairPtr MapView::GetCurEvaPair(std::int32_t x, std::int32_t z) const {
    const std::vector<IntGrid>& shapes = Singleton<MapData>::Dock().Tiles().evTypeShapes;
    for (const EvaPairPtr& pair : EvaList_) {
        if (!pair || pair->Value < 1 || pair->Value > static_cast<std::int32_t>(shapes.size())) continue;
        const IntGrid& shape = shapes[static_cast<std::size_t>(pair->Value - 1)];
        for (int i = 0; i < shape.Length(0); ++i)
            for (int j = 0; j < shape.Length(1); ++j)
                if (shape(i, j) == 1 && pair->Key + glm::ivec2(i, j) == glm::ivec2(x, z)) return pair;
    }
    return nullptr;
}

// Applies the special towers' effects in ascending attack: attacks 30, 10, 20 run as 10, 20, 30.
// Equal attacks keep their registry order.
void MapView::ReBuildMapEffectPlusValue() {
    std::vector<AUnit*> towers;
    for (const auto& [id, unit] : manager_.ActiveUnits()) {
        auto* u = dynamic_cast<AUnit*>(unit);
        if (u && u->UType() == UnitType::Tower && kinds_.IsSpecialTower(*u)) towers.push_back(u);
    }
    if (towers.empty()) return;
    // The strongest tower goes last, so that its effect holds on shared cells.
    std::stable_sort(towers.begin(), towers.end(),
                     [](AUnit* a, AUnit* b) { return a->CurAttr().Atk() < b->CurAttr().Atk(); });
    for (AUnit* tower : towers) kinds_.EffectSpecialTower(*tower);
}

// Rescans each special tower without applying effects, so the towers need no sorting here.
void MapView::ReScanMapEffectPlusTowers() {
    for (const auto& [id, unit] : manager_.ActiveUnits()) {
        auto* u = dynamic_cast<AUnit*>(unit);
        if (u && u->UType() == UnitType::Tower && kinds_.IsSpecialTower(*u)) kinds_.ScanSpecialTower(*u);
    }
}

// The monsters search again only once the scan has finished, so their paths use the new weights.
// The completion uses this view, which must outlive the scan. With no active modifier nothing
// happens, and the callback is not called.
void MapView::ReScanMapSetMapAndRePath(std::function<void()> callback) {
    if (!MapWeightModifier::Active()) return;
    MapWeightModifier::ReScanAllWeight([this, callback = std::move(callback)] {
        RePathMonsters();
        if (callback) callback();
    });
}

// Ids whose unit is no longer active are skipped.
void MapView::RePathMonsters() {
    for (std::uint64_t id : manager_.enemyWarriors()) {
        IUnit* unit = manager_.GetActiveUnitByUniqueID(id);
        if (auto* monster = dynamic_cast<AUnit*>(unit)) kinds_.SearchPath(*monster);
    }
}

void MapView::SetMonsterPreviewGOPath() {
    // The normal battle has no monster target search, so a preview has no paths to show.
}

void MapView::ClearMonsterPreviewGOPath() {
    // Preview creatures keep no path marks.
}

bool MapView::isInScanningMap() const { return MapWeightModifier::Active() && MapWeightModifier::IsInScanning(); }

} // namespace KV
