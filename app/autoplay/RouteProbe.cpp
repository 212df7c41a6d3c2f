/*
 * Measures what walls and stones do to the monsters' ways by running the same A* searches on two
 * versions of a grid graph and comparing the costs. Of collects the start points, the goal and a
 * copy of the live graph. NodesOn turns battlefield cells into graph nodes, With makes a changed
 * copy of the graph, and Costs searches a graph once per source. Lengthened and GainOfBlocking
 * compare two cost lists index by index, so both lists must keep the order of sources_.
 */
#include "app/autoplay/RouteProbe.h"

#include <algorithm>
#include <utility>

#include "battle/core/BornPointsText.h"
#include "battle/units/base/AUnit.h"
#include "contracts/IEvaPlusUnit.h"
#include "data/model/Model.h"
#include "data/store/SaveObject.h"
#include "engine/path/AStarSearch.h"
#include "engine/path/PathService.h"
#include "engine/path/PathTraversal.h"

namespace KV {
namespace {

// The battlefield's cells, as the placement knows them.
constexpr std::int32_t Columns = 14;
constexpr std::int32_t Rows = 24;

// A null unit gives false, since dynamic_cast passes null through; the cell scan below relies on
// this for cells without a piece.
bool IsStone(const IUnit* unit) {
    const auto* piece = dynamic_cast<const IEvaPlusUnit*>(unit);
    return piece && piece->EvaPlusType() == EvaPlusType::Stone;
}

// The cells a unit stands on: its shape from the cell of its placement corner.
void AddFootprint(const IBattleManager& manager, const AUnit& unit, std::vector<IBattleManager::Cell>& cells) {
    std::int32_t ox = 0, oy = 0;
    // The small shift moves the point off the cell's corner into its inside, so rounding at the
    // border cannot pick the neighbouring cell.
    manager.LocationIndex(unit.Position() + glm::vec3(0.1f, 0.f, 0.1f), ox, oy);
    const AUnit::Shape& shape = unit.UnitShape();
    bool any = false;
    // The first index of the shape runs along x, the second along y: a shape {{1,1},{0,1}} at cell
    // (3,5) gives (3,5), (3,6) and (4,6).
    for (std::size_t i = 0; i < shape.size(); ++i)
        for (std::size_t j = 0; j < shape[i].size(); ++j)
            if (shape[i][j] == 1) {
                cells.push_back({ox + static_cast<std::int32_t>(i), oy + static_cast<std::int32_t>(j)});
                any = true;
            }
    // A shape without a filled square still takes up the cell the unit is placed on.
    if (!any) cells.push_back({ox, oy});
}

} // namespace

// The graph is held by value and the manager by reference: the manager must outlive the probe, and
// a probe kept while the field changes would set new wall cells against an old graph.
RouteProbe::RouteProbe(const IBattleManager& manager, engine::GridGraph graph, std::vector<glm::vec3> sources,
                       glm::vec3 goal)
    : manager_(manager), graph_(std::move(graph)), sources_(std::move(sources)), goal_(goal) {}

std::optional<RouteProbe> RouteProbe::Of(const IBattleManager& manager) {
    engine::PathService* paths = engine::PathService::Active();
    const engine::GridGraph* graph = paths && paths->graphCount() > 0 ? paths->graph(0) : nullptr;
    // Where the monsters go: the player's base, or the main camp on a field without one.
    const AUnit* camp = nullptr;
    // Stops at the first base id that resolves to an AUnit; ids that don't resolve leave camp
    // null, so the main camp is tried next.
    for (std::uint64_t id : manager.bases())
        if ((camp = dynamic_cast<const AUnit*>(manager.GetActiveUnitByUniqueID(id)))) break;
    if (!camp) camp = dynamic_cast<const AUnit*>(manager.Camp());
    if (!graph || !camp) return std::nullopt;
    std::vector<glm::vec3> sources;
    // The birth points the battle spawns its monsters at, as the save keeps them.
    for (const glm::ivec2& cell : BornPointsText::Read(Model::SaveObject().BornPoints))
        sources.push_back(manager.LocationPositionGridCenter(cell.x, cell.y, 1));
    // The enemy bases, which send monsters of their own.
    for (std::uint64_t id : manager.enemyBases())
        if (const auto* base = dynamic_cast<const AUnit*>(manager.GetActiveUnitByUniqueID(id)))
            sources.push_back(base->PivotPosition());
    if (sources.empty()) return std::nullopt;
    return RouteProbe(manager, *graph, std::move(sources), camp->PivotPosition());
}

std::vector<IBattleManager::Cell> RouteProbe::WallAndStoneCells(const IBattleManager& manager) {
    std::vector<IBattleManager::Cell> cells;
    for (const auto& [id, unit] : manager.ActiveUnits())
        if (const auto* u = dynamic_cast<const AUnit*>(unit); u && u->UType() == UnitType::Wall)
            AddFootprint(manager, *u, cells);
    // Stones are looked up cell by cell, so one that answers for several cells adds its footprint
    // several times.
    for (std::int32_t x = 0; x < Columns; ++x)
        for (std::int32_t y = 0; y < Rows; ++y)
            if (IUnit* piece = manager.GetEvaPlusUnitByXY(x, y); IsStone(piece))
                if (const auto* u = dynamic_cast<const AUnit*>(piece)) AddFootprint(manager, *u, cells);
    // unique drops only neighbouring duplicates, so the cells must be sorted first.
    std::sort(cells.begin(), cells.end(),
              [](const auto& a, const auto& b) { return std::pair(a.x, a.y) < std::pair(b.x, b.y); });
    cells.erase(std::unique(cells.begin(), cells.end()), cells.end());
    return cells;
}

std::vector<int> RouteProbe::NodesOn(const std::vector<IBattleManager::Cell>& cells) const {
    std::vector<int> nodes;
    for (const IBattleManager::Cell& cell : cells) {
        // The cell's ground between its placement corner and the next cell's corner.
        const glm::vec3 a = manager_.LocationPosition(cell.x, cell.y);
        const glm::vec3 b = manager_.LocationPosition(cell.x + 1, cell.y + 1);
        // Takes the smaller and larger coordinate because the cell index may run against the world
        // axis.
        const float x0 = std::min(a.x, b.x), x1 = std::max(a.x, b.x);
        const float z0 = std::min(a.z, b.z), z1 = std::max(a.z, b.z);
        for (int i = 0; i < graph_.nodeCount(); ++i) {
            const glm::vec3 p = graph_.NodePosition(i);
            // The lower border counts and the upper does not, so a node exactly on the line
            // between two cells belongs to one of them only.
            if (p.x >= x0 && p.x < x1 && p.z >= z0 && p.z < z1) nodes.push_back(i);
        }
    }
    std::sort(nodes.begin(), nodes.end());
    nodes.erase(std::unique(nodes.begin(), nodes.end()), nodes.end());
    return nodes;
}

engine::GridGraph RouteProbe::With(const engine::GridGraph& graph, const std::vector<int>& nodes, bool walkable) {
    engine::GridGraph changed = graph;
    for (int index : nodes) changed.node(index).walkable = walkable;
    // Links between nodes depend on which nodes are walkable; without this the search would still
    // follow the links copied from the old graph.
    changed.RecalculateAllConnections();
    return changed;
}

std::vector<std::optional<std::uint64_t>> RouteProbe::Costs(const engine::GridGraph& graph) const {
    const engine::PathTraversal traversal;
    engine::AStarSearch search;
    std::vector<std::optional<std::uint64_t>> costs;
    // The goal is looked up anew on each graph, because the node nearest to it may be blocked in
    // one and open in the other.
    const int goal = graph.NearestTraversableIndex(goal_, traversal);
    for (const glm::vec3& source : sources_) {
        const int start = graph.NearestTraversableIndex(source, traversal);
        if (start < 0 || goal < 0) {
            // An empty entry keeps the list in step with sources_.
            costs.emplace_back();
            continue;
        }
        engine::AStarSearch::Result found = search.Find(graph, start, goal, traversal);
        costs.push_back(found.found ? std::optional<std::uint64_t>(found.cost) : std::nullopt);
    }
    return costs;
}

int RouteProbe::Lengthened() const {
    std::vector<int> nodes = NodesOn(WallAndStoneCells(manager_));
    // Only nodes that are blocked now can make a difference when opened; if none are left, both
    // graphs would be equal and the searches are skipped.
    std::erase_if(nodes, [this](int index) { return graph_.node(index).walkable; });
    if (nodes.empty()) return 0;
    const auto live = Costs(graph_);
    const auto open = Costs(With(graph_, nodes, true));
    // A way counts if it is cut now but open without the walls, or dearer now: 5000 against 4200
    // counts, 4200 against 4200 does not. A way that is cut in both graphs is not counted.
    int lengthened = 0;
    for (std::size_t i = 0; i < live.size(); ++i)
        if (open[i] && (!live[i] || *live[i] > *open[i])) ++lengthened;
    return lengthened;
}

int RouteProbe::BlockedNodes() const {
    const std::vector<int> nodes = NodesOn(WallAndStoneCells(manager_));
    return static_cast<int>(
        std::count_if(nodes.begin(), nodes.end(), [this](int index) { return !graph_.node(index).walkable; }));
}

std::optional<std::uint64_t> RouteProbe::GainOfBlocking(const std::vector<IBattleManager::Cell>& cells) const {
    const auto live = Costs(graph_);
    const auto blocked = Costs(With(graph_, NodesOn(cells), false));
    std::uint64_t gain = 0;
    for (std::size_t i = 0; i < live.size(); ++i) {
        // A way that is already cut off has no cost to compare and adds nothing.
        if (!live[i]) continue;
        if (!blocked[i]) return std::nullopt;
        // The costs are unsigned, so the subtraction is held at zero: 1200 blocked against 1000
        // live adds 200, while 900 against 1000 adds 900 - 900 = 0 instead of wrapping round.
        gain += *blocked[i] - std::min(*blocked[i], *live[i]);
    }
    return gain;
}

} // namespace KV
