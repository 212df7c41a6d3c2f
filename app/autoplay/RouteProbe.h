#pragma once
#include <cstdint>
#include <optional>
#include <vector>

#include "contracts/IBattleManager.h"
#include "engine/path/GridGraph.h"
#include "engine/scene/Math.h"

namespace KV {

// The monsters' ways across the battlefield as a player reads them off the field: the
// cheapest path on the live path graph from each place monsters come from (the birth
// points, the enemy bases) to the player's base (or main camp). It tells how the walls and stones
// on the field lengthen those ways, and what a wall on given cells would do to them.
// Reads the graph and never changes it; main thread only.
class RouteProbe {
public:
    // The running battle's ways, or none without a path graph, a camp or a place
    // monsters come from.
    static std::optional<RouteProbe> Of(const IBattleManager& manager);
    RouteProbe(const IBattleManager& manager, engine::GridGraph graph, std::vector<glm::vec3> sources, glm::vec3 goal);

    // The cells the walls and stones on the field stand on.
    static std::vector<IBattleManager::Cell> WallAndStoneCells(const IBattleManager& manager);

    // Ways made longer (or cut) by the walls and stones standing on the field: those
    // whose cheapest path on the live graph is dearer than on the same graph with the
    // nodes under the walls and stones open.
    int Lengthened() const;
    // The nodes of the live graph under the walls and stones that are blocked.
    int BlockedNodes() const;

    // What a wall standing on `cells` would add to the ways' cost, summed over them:
    // none when it would cut a way off (the monsters then have no way at all), 0 when it
    // changes no way.
    std::optional<std::uint64_t> GainOfBlocking(const std::vector<IBattleManager::Cell>& cells) const;

    // The cheapest cost from each source to the goal on `graph`; none where cut off.
    std::vector<std::optional<std::uint64_t>> Costs(const engine::GridGraph& graph) const;

private:
    // The node indices whose centres lie on the cells.
    std::vector<int> NodesOn(const std::vector<IBattleManager::Cell>& cells) const;
    // `graph` with the nodes set walkable or not and its links made again.
    static engine::GridGraph With(const engine::GridGraph& graph, const std::vector<int>& nodes, bool walkable);

    const IBattleManager& manager_;
    engine::GridGraph graph_;
    std::vector<glm::vec3> sources_;
    glm::vec3 goal_;
};

} // namespace KV
