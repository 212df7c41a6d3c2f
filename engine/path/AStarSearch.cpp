/*
 * Searches a grid graph for the cheapest route between two node indices. Find keeps open entries
 * in a heap ordered by cost so far plus Heuristic, closes one node per useful pop, and follows
 * parent links back from the goal to list the route. An improved node is pushed again instead of
 * being moved in the heap, so old entries are skipped when they surface. The scratch buffers
 * belong to the object, so one instance can run only one search at a time.
 */
#include "engine/path/AStarSearch.h"

#include <algorithm>
#include <cstdlib>
#include <functional>

namespace engine {

// Takes as many diagonal steps as the shorter side allows and straight ones for the rest. With
// costs 1000 and 1414, dx 5 and dz 2 give 3 * 1000 + 2 * 1414 = 5828. Penalties are not counted.
std::uint64_t AStarSearch::Heuristic(const GridGraph& graph, int from, int goal) const {
    const std::uint64_t dx = static_cast<std::uint64_t>(std::abs(graph.XOf(from) - graph.XOf(goal)));
    const std::uint64_t dz = static_cast<std::uint64_t>(std::abs(graph.ZOf(from) - graph.ZOf(goal)));
    const std::uint64_t a = graph.axisCost();
    if (graph.directionCount() == 4) return (dx + dz) * a;
    const std::uint64_t lo = std::min(dx, dz), hi = std::max(dx, dz);
    return (hi - lo) * a + lo * graph.diagonalCost();
}

AStarSearch::Result AStarSearch::Find(const GridGraph& graph, int start, int goal, const PathTraversal& traversal) {
    Result result;
    const int n = graph.nodeCount();
    if (start < 0 || goal < 0 || start >= n || goal >= n) return result;
    if (!traversal.CanTraverse(graph.node(start)) || !traversal.CanTraverse(graph.node(goal))) return result;

    // Graphs with equal node counts can share the buffers even if their shapes differ, because an
    // entry counts only when its mark equals the current stamp.
    if (static_cast<int>(g_.size()) != n) {
        g_.assign(static_cast<std::size_t>(n), 0);
        parent_.assign(static_cast<std::size_t>(n), -1);
        closedMark_.assign(static_cast<std::size_t>(n), 0);
        seenMark_.assign(static_cast<std::size_t>(n), 0);
        stamp_ = 0;
    }
    if (++stamp_ == 0) {  // wrapped: forget every old mark
        std::fill(closedMark_.begin(), closedMark_.end(), 0);
        std::fill(seenMark_.begin(), seenMark_.end(), 0);
        // Cleared marks hold 0, so a live stamp must never be 0.
        stamp_ = 1;
    }
    heap_.clear();
    // The standard heap functions keep the largest element on top; comparing with greater puts the
    // smallest there.
    const auto greater = std::greater<Open>();

    auto push = [&](int node, std::uint64_t g, int parent) {
        const auto i = static_cast<std::size_t>(node);
        g_[i] = g;
        parent_[i] = parent;
        seenMark_[i] = stamp_;
        const std::uint64_t h = Heuristic(graph, node, goal);
        heap_.push_back(Open{g + h, h, node});
        std::push_heap(heap_.begin(), heap_.end(), greater);
    };
    push(start, 0, -1);

    const int dirs = graph.directionCount();
    while (!heap_.empty()) {
        std::pop_heap(heap_.begin(), heap_.end(), greater);
        const Open top = heap_.back();
        heap_.pop_back();
        const auto ti = static_cast<std::size_t>(top.node);
        if (closedMark_[ti] == stamp_) continue;  // a stale entry
        closedMark_[ti] = stamp_;
        ++result.expanded;
        // The goal is accepted when popped, not when first reached, since a cheaper route to it
        // may still be waiting in the heap.
        if (top.node == goal) break;

        const GridNode& here = graph.node(top.node);
        for (int d = 0; d < dirs; ++d) {
            if (!here.HasConnection(d)) continue;
            const int next = graph.Neighbour(top.node, d);
            if (next < 0) continue;
            const auto ni = static_cast<std::size_t>(next);
            if (closedMark_[ni] == stamp_) continue;
            const GridNode& there = graph.node(next);
            if (!traversal.CanTraverse(there)) continue;
            const std::uint64_t g = g_[ti] + graph.StepCost(d) + traversal.EnterCost(there);
            // g_ may hold a value from an earlier search, so it is compared only when the seen
            // mark is current.
            if (seenMark_[ni] == stamp_ && g >= g_[ni]) continue;
            push(next, g, top.node);
        }
    }

    const auto gi = static_cast<std::size_t>(goal);
    // An emptied heap also ends the loop, so only the goal's closed mark proves a route. Without
    // one, expanded still reports the work done.
    if (closedMark_[gi] != stamp_) return result;
    result.found = true;
    result.cost = g_[gi];
    for (int at = goal; at >= 0; at = parent_[static_cast<std::size_t>(at)]) result.nodes.push_back(at);
    std::reverse(result.nodes.begin(), result.nodes.end());
    return result;
}

} // namespace engine
