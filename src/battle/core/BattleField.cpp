/*
 * Joins the units, waves, presets and map view of one battlefield and answers questions that need
 * several of them at once. The constructor connects the unit hooks to the wave count and the
 * navigation mesh. The availability maps are rebuilt by gathering unit and map data and handing it
 * to the grid, while the path check runs its own search over the walkable cells.
 */
#include "battle/core/BattleField.h"

#include <algorithm>
#include <deque>
#include <utility>

#include "battle/map/FieldNavMesh.h"
#include "battle/map/MapData.h"
#include "battle/units/base/AUnit.h"
#include "contracts/ICombatUnit.h"
#include "core/hub/SingletonHub.h"
#include "engine/scene/Transform.h"

namespace KV {

// Members are initialised in the order the class declares them, which the list relies on: presets
// reads units, and view reads both presets and units.
BattleField::BattleField(IBattleManager& manager, BattleGrid& grid, SaveAccess save, FieldUnits::Hooks hooks)
    : units(manager, std::move(hooks)),
      waves(manager, grid, std::move(save)),
      presets(manager, units.Born()),
      view(manager, grid, presets, units.GetHooks().kinds),
      grid_(grid) {
    // The hooks capture this, so the object has to stay at one address; copying is deleted for the
    // class.
    units.GetHooks().spawnCounted = [this](std::int32_t point) { waves.CountSpawn(point); };
    units.GetHooks().buildingsChanged = [this] { view.RefreshNavMesh(); };
}

BattleField::~BattleField() { units.GetHooks().buildingsChanged = nullptr; }

void BattleField::ReBuildUnitBuildAvailableWeightMap() {
    std::vector<BattleGrid::PlacedUnit> placed;
    for (const auto& [id, cell] : units.BuildingPositions()) {
        auto* unit = dynamic_cast<ICombatUnit*>(units.GetActiveUnitByUniqueID(id));
        // Ids with no active combat unit behind them are skipped and cover no ground.
        if (!unit) continue;
        placed.push_back({grid_.LocationPosition(cell.x, cell.y), unit->UnitShape()});
    }
    std::vector<IntGrid> shapes;
    // Without a map service the shape list stays empty and the rebuild still goes ahead.
    if (MapData* map = SingletonHub::Instance().Find<MapData>()) shapes = map->Tiles().evTypeShapes;
    grid_.ReBuildUnitBuildAvailableWeightMap(view.EvaPlusList(), shapes, placed);
}

std::vector<BattleGrid::DenyArea> BattleField::ReBuildDynamicBuildAvailableWeight(std::int32_t denyCells) {
    std::vector<std::pair<std::uint64_t, glm::vec3>> enemyBases;
    // Where each base stands now: its cached position follows only on the next update.
    for (std::uint64_t id : units.enemyBases())
        if (auto* unit = dynamic_cast<AUnit*>(units.GetActiveUnitByUniqueID(id)))
            enemyBases.push_back({id, unit->TF() ? unit->TF()->position() : unit->Position()});
    return grid_.ReBuildDynamicBuildAvailableWeight(enemyBases, denyCells);
}

namespace {

// Marks the footprint anchored at the cell closed, the cells of it on the grid.
void Close(IntGrid& open, glm::ivec2 anchor, const BattleGrid::Shape& shape) {
    // The first index runs along x and the second along z. Shape {{1,0},{1,1}} at (4,7) closes
    // (4,7), (5,7) and (5,8), while (4,8) stays as it was.
    for (std::size_t i = 0; i < shape.size(); ++i)
        for (std::size_t j = 0; j < shape[i].size(); ++j) {
            const int x = anchor.x + static_cast<int>(i), z = anchor.y + static_cast<int>(j);
            if (shape[i][j] == 1 && open.InBounds(x, z)) open(x, z) = FieldNavMesh::NotWalkable;
        }
}

// A side-step search over the open cells from the starts; true once a goal is reached.
bool Reaches(const IntGrid& open, const std::vector<glm::ivec2>& starts, const IntGrid& goals) {
    // Cells are marked when queued, not when taken out, so each enters the queue at most once and
    // the search ends.
    IntGrid seen(open.Length(0), open.Length(1), 0);
    std::deque<glm::ivec2> queue;
    for (glm::ivec2 s : starts)
        if (open.InBounds(s.x, s.y) && open(s.x, s.y) == FieldNavMesh::Walkable && !seen(s.x, s.y)) {
            seen(s.x, s.y) = 1;
            queue.push_back(s);
        }
    // There are no diagonal steps, so two closed cells touching at a corner leave no gap between
    // them.
    constexpr glm::ivec2 steps[] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
    while (!queue.empty()) {
        const glm::ivec2 c = queue.front();
        queue.pop_front();
        // Tested as a cell leaves the queue, so a start that is itself a goal counts. A closed
        // goal cell is never queued and cannot be reached.
        if (goals(c.x, c.y)) return true;
        for (glm::ivec2 d : steps) {
            const glm::ivec2 n = c + d;
            if (!open.InBounds(n.x, n.y) || seen(n.x, n.y) || open(n.x, n.y) != FieldNavMesh::Walkable) continue;
            seen(n.x, n.y) = 1;
            queue.push_back(n);
        }
    }
    return false;
}

} // namespace

// Searches twice over the same ground, first with the buildings already standing and then with the
// new footprint added, so only a footprint that cuts the last way is refused.
bool BattleField::LeavesMonstersAWay(const glm::vec3& position, const BattleGrid::Shape& shape) const {
    std::optional<IntGrid> open = view.WalkableGround();
    if (!open) return true;
    const int columns = open->Length(0), rows = open->Length(1);
    // Each born area adds a two by two block: anchor (3,10) gives (3,10), (3,11), (4,10) and
    // (4,11).
    std::vector<glm::ivec2> starts;
    for (const auto& [point, anchor] : units.Born().Areas())
        for (int i = 0; i < 2; ++i)
            for (int j = 0; j < 2; ++j) starts.push_back(anchor + glm::ivec2(i, j));
    if (starts.empty()) return true;
    // The player's end: its first row and the cells beside each of its bases.
    IntGrid goals(columns, rows, 0);
    for (int x = 0; x < columns; ++x) goals(x, 0) = 1;
    const IBattleManager::IdList& bases = units.bases();
    for (const auto& [id, cell] : units.BuildingPositions()) {
        const auto* unit = dynamic_cast<const ICombatUnit*>(units.GetActiveUnitByUniqueID(id));
        if (!unit) continue;
        if (std::find(bases.begin(), bases.end(), id) != bases.end()) {
            const BattleGrid::Shape& base = unit->UnitShape();
            // The width comes from the number of rows in the shape and the depth from its first
            // row, so an empty shape has a depth of 0.
            const int w = static_cast<int>(base.size()), h = base.empty() ? 0 : static_cast<int>(base.front().size());
            // The range reaches one cell past the base on every side. A two by two base at (2,0)
            // marks x 1 to 4 and z 0 to 2, with z -1 dropped as off the grid.
            for (int x = cell.x - 1; x <= cell.x + w; ++x)
                for (int z = cell.y - 1; z <= cell.y + h; ++z)
                    if (goals.InBounds(x, z)) goals(x, z) = 1;
        }
        // Bases are closed like other buildings, so their own covered cells cannot be walked and
        // it is the cells around them that serve as goals.
        Close(*open, cell, unit->UnitShape());
    }
    // This search must come before the new footprint is closed, otherwise a field that was already
    // blocked would be blamed on it.
    if (!Reaches(*open, starts, goals)) return true;
    std::int32_t x = 0, z = 0;
    // The small shift keeps a float error from placing a position on a cell's edge into the cell
    // before it.
    grid_.LocationIndex(position + glm::vec3(0.01f, 0.f, 0.01f), x, z);
    Close(*open, {x, z}, shape);
    // Starts that the footprint now covers drop out inside Reaches, so one open start with a way
    // through is enough.
    return Reaches(*open, starts, goals);
}

} // namespace KV
