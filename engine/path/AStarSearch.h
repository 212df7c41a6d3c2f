#pragma once
#include <cstdint>
#include <vector>

#include "engine/path/GridGraph.h"
#include "engine/path/PathTraversal.h"

namespace engine {

// A* over one grid graph. Moving to a neighbour costs the step length plus the
// neighbour's penalty and its tag's penalty; the heuristic is the exact step cost on
// an open grid, so every answer is a cheapest path.
//
// Deterministic: the open list is ordered by (estimated total, estimate left, node index),
// neighbours are expanded in the graph's fixed direction order, and a node's parent
// changes only on a strictly cheaper route.
class AStarSearch {
public:
    struct Result {
        bool found = false;
        std::vector<int> nodes;  // start first
        std::uint64_t cost = 0;
        int expanded = 0;  // nodes taken off the open list
    };

    // The scratch buffers are kept between searches.
    Result Find(const GridGraph& graph, int start, int goal, const PathTraversal& traversal);

private:
    struct Open {
        std::uint64_t f;
        std::uint64_t h;
        int node;
        bool operator>(const Open& o) const {
            if (f != o.f) return f > o.f;
            if (h != o.h) return h > o.h;
            return node > o.node;
        }
    };
    std::uint64_t Heuristic(const GridGraph& graph, int from, int goal) const;

    std::vector<std::uint64_t> g_;
    std::vector<int> parent_;
    std::vector<std::uint32_t> closedMark_;
    std::vector<std::uint32_t> seenMark_;
    std::vector<Open> heap_;
    std::uint32_t stamp_ = 0;
};

} // namespace engine
