/*
 * Answers a path search's questions about a grid: which cells can be entered from a cell and what
 * the step costs. Both answers read the same wall set, and costs also read the weight table, where
 * cells without an entry weigh 1.
 */
#include "battle/map/SquareGrid.h"

#include <cstddef>

namespace KV {

SquareGrid::SquareGrid(int width_, int height_) : width(width_), height(height_) {}

void SquareGrid::AddOrChangeLocationWeight(const Location& location, int weight) {
    if (locationXYWeights.ContainMainKeyAndSubKey(location.x, location.y))
        locationXYWeights[location.x].insert_or_assign(location.y, weight);
    else
        locationXYWeights.TryAdd(location.x, location.y, weight);
}

int SquareGrid::Weight(const Location& id) const {
    std::int32_t weight = 1;
    if (locationXYWeights.TryGetByTKey(id.x, id.y, weight)) return weight;
    // Returns a literal 1, so a failed lookup cannot leak through the local variable.
    return 1;
}

double SquareGrid::Cost(const Location& a, const Location& b) const {
    if (a.x == b.x || a.y == b.y) return Weight(b);
    const Location c1{a.x, b.y};
    const Location c2{b.x, a.y};
    if (!Passable(c1) || !Passable(c2)) return BlockedDiagonalCost;
    // Each inner call is a side step, so the recursion stops after one level. With a target weight
    // of 3 and corners of 1, both ways give 0.7 * (1 + 3) = 2.8, and so does the mean.
    return (0.7 * (Cost(a, c1) + Cost(c1, b)) + 0.7 * (Cost(a, c2) + Cost(c2, b))) * 0.5;
}

LazySequence<Location> SquareGrid::Neighbors(const Location& id) const {
    // The lambda keeps a pointer to this grid, which must outlive the sequence; walls are tested
    // as each neighbour is pulled.
    return LazySequence<Location>([this, id, next = std::size_t{0}](Location& out) mutable {
        while (next < DIRS.size()) {
            const Location candidate = id + DIRS[next++];
            if (InBounds(candidate) && Passable(candidate)) {
                out = candidate;
                return true;
            }
        }
        return false;
    });
}

} // namespace KV
