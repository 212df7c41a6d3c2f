#pragma once
#include <glm/vec2.hpp>

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <random>
#include <vector>

#include "battle/map/FieldNavMesh.h"
#include "battle/map/IntGrid.h"
#include "contracts/IBattleManager.h"
#include "core/collections/DoubleMap.h"
#include "core/hub/qo_Timer.h"

namespace engine {
class GameObject;
class Transform;
} // namespace engine

namespace KV {

class BattleGrid;
class IUnit;
class PresetUnits;
struct FieldKinds;

// The battlefield map as scene objects: a ground object per cell, a terrain-piece
// object at the anchor of each piece, the selection handles of the pieces being
// edited, the terrain-plus units standing on pieces and the corner pieces around
// water. It keeps its own copies of the map service's piece lists, so that they
// outlive the service's release once deployment starts, and it redraws only what
// changed: objects of unchanged cells and plus units of unchanged pieces stay.
// Also the refreshes that belong to the map: the special towers' cell effects and
// the enemy re-path after a weight rescan. Main thread only.
class MapView {
public:
    using EvaPairPtr = IBattleManager::EvaPairPtr;
    using MassifMap = IBattleManager::MassifMap;
    using PlugUnits = DoubleMap<EvaPairPtr, IUnit*>;
    // The four water-corner pieces, in the order 01, 02, 03, 04.
    using Corners = std::array<bool, 4>;
    static constexpr std::int32_t WaterPiece = 2;

    MapView(IBattleManager& manager, BattleGrid& grid, const PresetUnits& presets, const FieldKinds& kinds);
    ~MapView();
    MapView(const MapView&) = delete;
    MapView& operator=(const MapView&) = delete;

    // The stored name of the child whose collider blocks the ground graph under a piece.
    static constexpr const char* ObstacleMaskName = "AstarObscleMask";
    MassifMap& Massifs() { return massifs_; }
    void Massifs(MassifMap massifs) { massifs_ = std::move(massifs); }
    PlugUnits& EvaPlugUnits() { return evaPlugUnits_; }
    const std::vector<IUnit*>& WaterCorners() const { return WaterCorners_; }
    const std::map<EvaPairPtr, std::int32_t>& EvaPlusList() const { return EvaPlusList_; }
    void EvaPlusList(std::map<EvaPairPtr, std::int32_t> list) { EvaPlusList_ = std::move(list); }
    const std::vector<EvaPairPtr>* EvaList() const { return &EvaList_; }
    void EvaList(std::vector<EvaPairPtr> list) { EvaList_ = std::move(list); }
    const std::map<EvaPairPtr, engine::GameObject*>& SelectedHandles() const { return EvaSelectedHandles_; }
    // The parent of the ground objects and handles (scene object "Earth").
    void EarthParent(engine::Transform* parent) { EarthParentTranForm_ = parent; }
    engine::Transform* EarthParent() const { return EarthParentTranForm_; }

    // Copies the linked map service's map and pieces, redraws, and brings the navigation
    // mesh up to the field's ground; nothing while the map is not linked.
    void RefreshView();
    void LinkMapData(std::function<void()> callback);
    // RefreshView, then the map service releases its data.
    void ApplyMapData();
    // Battle teardown: forgets the ground objects, hands back plus units and corners.
    void ClearViewMap();
    // Battle end: hands back every selection handle.
    void ClearSelectedHandles();
    // The four redraw passes: ground and pieces, handles, plus units, water corners.
    void ViewMap(const IntGrid& map);

    IUnit* BuildEvaPlusUnit(const EvaPairPtr& pair, std::int32_t unitId, bool addToRegistry);
    void DestroyEvaPlusUnit(IUnit* unit);
    IUnit* GetEvaPlusUnitByXY(std::int32_t x, std::int32_t y) const;
    EvaPairPtr GetCurEvaPair(std::int32_t x, std::int32_t y) const;

    void ReBuildMapEffectPlusValue();
    void ReScanMapEffectPlusTowers();
    void ReScanMapSetMapAndRePath(std::function<void()> callback);
    // Every live monster of the field searches a new path (after a weight rescan).
    void RePathMonsters();
    void SetMonsterPreviewGOPath();
    void ClearMonsterPreviewGOPath();
    bool isInScanningMap() const;
    // The path obstacles of the water pieces: switched on for the fight, with the path
    // graph updated over them at once; switched off after it, with the graph updated
    // over their boxes on the next tick.
    void MapObstacleSet();
    void MapObstacleUnSet();

    // The cells a walking creature may stand on as the ground lies now (the view map's
    // ground, water left out unless ice covers it, stones and the given walls left out),
    // as the battle's navigation mesh is built from them; none before the first view map.
    std::optional<IntGrid> WalkableGround(const std::vector<FieldNavMesh::Footprint>& walls = {}) const;
    // The navigation mesh anew when the walkable cells changed: the ground and the walls
    // standing now.
    void RefreshNavMesh();

    // Which corners a water piece at `anchor` gets among the other water anchors.
    static Corners WaterCornerFlags(glm::ivec2 anchor, const std::vector<glm::ivec2>& others);

private:
    void DrawCells(const IntGrid& map);
    void DrawHandles();
    void DrawPlusUnits();
    void DrawWaterCorners();
    void BuildNavMesh();

    IBattleManager& manager_;
    BattleGrid& grid_;
    const PresetUnits& presets_;
    const FieldKinds& kinds_;
    MassifMap massifs_;
    std::map<EvaPairPtr, engine::GameObject*> EvaSelectedHandles_;
    std::map<EvaPairPtr, engine::GameObject*> EvaSelectedHandleCache_;
    PlugUnits evaPlugUnits_;
    PlugUnits EvaPlugUnitsCache_;
    std::vector<IUnit*> WaterCorners_;
    std::map<EvaPairPtr, std::int32_t> EvaPlusList_;
    std::vector<EvaPairPtr> EvaList_;
    engine::Transform* EarthParentTranForm_ = nullptr;
    qo_Timer::Handle mapDelaySetHandle_;
    std::unique_ptr<FieldNavMesh> navMesh_;
    // The ground's lift and widening are looks only: drawn from a generator of the
    // view's own, so redraws never shift the battle's random sequence.
    std::minstd_rand jitterEngine_{20260};
    std::uniform_real_distribution<float> jitter_{0.f, 6.f};
};

} // namespace KV
