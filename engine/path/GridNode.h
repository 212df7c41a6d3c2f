#pragma once
#include <cstdint>

namespace engine {

// One node of a grid graph. `connections` has bit d set when the node links to its
// neighbour in direction d (see GridGraph::kNeighbourX / kNeighbourZ).
struct GridNode {
    bool walkable = true;
    std::uint32_t tag = 0;      // 0..31
    std::uint32_t penalty = 0;  // extra cost of entering the node
    std::uint8_t connections = 0;

    bool HasConnection(int direction) const { return (connections >> direction) & 1u; }
};

} // namespace engine
