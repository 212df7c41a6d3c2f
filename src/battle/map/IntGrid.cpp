/*
 * Finds walk costs with Dijkstra's algorithm: a cheapest-first queue hands out cells, and an
 * improved cell is written to the result grid and queued again.
 */
#include "battle/map/IntGrid.h"

#include <queue>
#include <utility>

namespace KV {
namespace {
// The ratio 14 to 10 approximates the square root of two, so diagonal distances stay whole
// numbers.
constexpr int SideStep = 10;
constexpr int CornerStep = 14;
} // namespace

IntGrid IntGrid::WalkCosts(int fromX, int fromY) const {
    IntGrid cost(columns_, rows_, -1);
    // Only the bounds of the start are tested: a walk may begin on a zero cell.
    if (!InBounds(fromX, fromY)) return cost;
    auto open = [this](int x, int y) { return InBounds(x, y) && (*this)(x, y) != 0; };
    using Entry = std::pair<int, std::pair<int, int>>;
    // priority_queue puts the largest entry on top, so the comparison is reversed to get the
    // cheapest.
    auto later = [](const Entry& a, const Entry& b) { return a.first > b.first; };
    std::priority_queue<Entry, std::vector<Entry>, decltype(later)> queue(later);
    cost(fromX, fromY) = 0;
    queue.push({0, {fromX, fromY}});
    while (!queue.empty()) {
        const auto [at, cell] = queue.top();
        queue.pop();
        const auto [cx, cy] = cell;
        // A cell improved after it was queued leaves its dearer entry behind; this skips it.
        if (at > cost(cx, cy)) continue;
        for (int dx = -1; dx <= 1; ++dx)
            for (int dy = -1; dy <= 1; ++dy) {
                const int x = cx + dx, y = cy + dy;
                if ((dx == 0 && dy == 0) || !open(x, y)) continue;
                const bool corner = dx != 0 && dy != 0;
                if (corner && (!open(cx + dx, cy) || !open(cx, cy + dy))) continue;
                const int next = at + (corner ? CornerStep : SideStep);
                // -1 is smaller than any cost, so unreached cells must be told apart before
                // comparing.
                if (cost(x, y) >= 0 && cost(x, y) <= next) continue;
                cost(x, y) = next;
                queue.push({next, {x, y}});
            }
    }
    return cost;
}

} // namespace KV
