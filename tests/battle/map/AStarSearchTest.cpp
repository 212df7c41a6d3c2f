/*
 * Checks the grid's costs and neighbour lists first, since the search builds on them, and then
 * whole searches. A search runs as AStarSearch is constructed, so walls and weights must be in the
 * grid before that; afterwards the tests read cameFrom and costSoFar. Walk turns cameFrom into a
 * path, while Oracle works out the costs separately, without a heuristic. The random test compares
 * the two costs and then adds up the path's own steps.
 */
#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <queue>
#include <random>
#include <vector>

#include "battle/map/AStarSearch.h"
#include "battle/map/SquareGrid.h"

using namespace KV;

namespace {

// The path the search found, start first; empty when the goal was not reached.
std::vector<Location> Walk(const AStarSearch& search, Location start, Location goal) {
    std::vector<Location> path;
    if (!search.cameFrom.count(goal)) return path;
    // The start is its own predecessor in cameFrom, so the loop has to stop by comparing with
    // start; it would otherwise circle there forever. Inserting at the front turns the
    // goal-to-start chain round.
    for (Location at = goal; !(at == start); at = search.cameFrom.at(at)) path.insert(path.begin(), at);
    path.insert(path.begin(), start);
    return path;
}

TEST(AStarSearchTest, LocationsAndCosts) {
    EXPECT_TRUE(Location::Null.IsNull());
    EXPECT_FALSE(Location(-10000, 0).IsNull());
    EXPECT_TRUE(Location(3, 4).EqualAnother(Location(3, 4)));
    EXPECT_FALSE(Location(3, 4) == Location(4, 3));

    SquareGrid grid(6, 6);
    grid.AddOrChangeLocationWeight({2, 2}, 5);
    EXPECT_EQ(grid.Cost({1, 2}, {2, 2}), 5);  // into the weighted cell
    EXPECT_EQ(grid.Cost({2, 2}, {3, 2}), 1);  // out of it: the target's weight
    grid.AddOrChangeLocationWeight({2, 2}, 7);
    EXPECT_EQ(grid.Cost({2, 3}, {2, 2}), 7);  // the second weight replaces the first
    EXPECT_DOUBLE_EQ(grid.Cost({4, 4}, {5, 5}), 1.4);
    grid.AddWall({4, 5});
    // One wall beside the diagonal is enough: (4, 5) touches both cells, while (5, 5) itself stays
    // open.
    EXPECT_EQ(grid.Cost({4, 4}, {5, 5}), SquareGrid::BlockedDiagonalCost);
}

TEST(AStarSearchTest, NeighboursInDirectionOrderWithinBoundsAndPastWalls) {
    SquareGrid grid(3, 3);
    grid.AddWall({1, 2});
    std::vector<Location> seen;
    for (const Location& n : grid.Neighbors({1, 1})) seen.push_back(n);
    // The comparison is sensitive to order, and the tie case in SearchCases depends on this order.
    // The walled (1, 2) is left out.
    EXPECT_EQ(seen, (std::vector<Location>{{2, 1}, {1, 0}, {0, 1}}));

    SquareGrid single(1, 1);
    auto none = single.Neighbors({0, 0});
    EXPECT_TRUE(none.begin() == none.end());
}

TEST(AStarSearchTest, SearchCases) {
    {
        SquareGrid grid(4, 4);
        AStarSearch same(grid, {2, 2}, {2, 2});
        // With start equal to goal the one entry is the start pointing at itself, the rule Walk
        // relies on to stop.
        EXPECT_EQ(same.cameFrom.size(), 1u);
        EXPECT_EQ(same.cameFrom.at({2, 2}), Location(2, 2));
    }
    {
        // Straight up column 5: the step up has priority 1 + 26, the side steps 1 + 1 + 27.
        SquareGrid grid(13, 33);
        AStarSearch search(grid, {5, 0}, {5, 27});
        const auto path = Walk(search, {5, 0}, {5, 27});
        // Rows 0 to 27 with both ends counted make 28 cells, but 27 steps of cost 1.
        ASSERT_EQ(path.size(), 28u);
        for (const Location& at : path) EXPECT_EQ(at.x, 5);
        EXPECT_EQ(search.costSoFar.at({5, 27}), 27);
    }
    {
        // Equal priorities: the first direction queued, (1, 0), is expanded first, so the
        // path runs along the bottom row before it climbs.
        SquareGrid grid(3, 3);
        AStarSearch search(grid, {0, 0}, {2, 2});
        EXPECT_EQ(Walk(search, {0, 0}, {2, 2}), (std::vector<Location>{{0, 0}, {1, 0}, {2, 0}, {2, 1}, {2, 2}}));
    }
    {
        SquareGrid grid(5, 5);
        // The wall fills column 2 from edge to edge, so side steps cannot get round it. An
        // unreachable goal shows as a missing key in cameFrom.
        for (int y = 0; y < 5; ++y) grid.AddWall({2, y});
        AStarSearch search(grid, {0, 0}, {4, 4});
        EXPECT_EQ(search.cameFrom.count({4, 4}), 0u);
    }
}

// The cheapest cost of every reachable location by Dijkstra's search.
std::vector<double> Oracle(const SquareGrid& grid, Location start) {
    const double inf = std::numeric_limits<double>::infinity();
    // Cells lie row by row: with width 4, (3, 2) is index 2 * 4 + 3 = 11, and 11 % 4 and 11 / 4
    // give 3 and 2 back. Infinity marks a cell not reached yet.
    std::vector<double> best(static_cast<std::size_t>(grid.width * grid.height), inf);
    auto at = [&](Location l) -> double& { return best[static_cast<std::size_t>(l.y * grid.width + l.x)]; };
    using Item = std::pair<double, int>;
    // std::greater puts the cheapest entry on top; the default order would hand out the dearest
    // first.
    std::priority_queue<Item, std::vector<Item>, std::greater<>> open;
    at(start) = 0;
    open.push({0, start.y * grid.width + start.x});
    while (!open.empty()) {
        auto [cost, index] = open.top();
        open.pop();
        const Location here{index % grid.width, index / grid.width};
        // A cheaper route pushes a second entry and leaves the old one queued, so an entry dearer
        // than the recorded best is out of date.
        if (cost > at(here)) continue;
        for (const Location& d : SquareGrid::DIRS) {
            const Location next = here + d;
            // The bounds test comes first, which keeps at() from indexing outside the vector.
            if (!grid.InBounds(next) || !grid.Passable(next)) continue;
            // A step costs the weight of the cell entered, as Cost does for side steps, so the
            // start's own weight does not count.
            const double c = cost + grid.Weight(next);
            if (c < at(next)) {
                at(next) = c;
                open.push({c, next.y * grid.width + next.x});
            }
        }
    }
    return best;
}

TEST(AStarSearchTest, MatchesDijkstraOnSeededRandomGrids) {
    std::mt19937 random(20240611);
    for (int round = 0; round < 300; ++round) {
        const int width = std::uniform_int_distribution<int>(1, 14)(random);
        const int height = std::uniform_int_distribution<int>(1, 34)(random);
        const bool weighted = round % 2 == 1;
        SquareGrid grid(width, height);
        auto cell = [&] {
            return Location{std::uniform_int_distribution<int>(0, width - 1)(random),
                            std::uniform_int_distribution<int>(0, height - 1)(random)};
        };
        const Location start = cell();
        const Location goal = cell();
        for (int x = 0; x < width; ++x)
            for (int y = 0; y < height; ++y) {
                const Location l{x, y};
                // Both ends stay open with weight 1. They may also be the same cell, in which case
                // the expected cost is 0 and the path has no steps.
                if (l == start || l == goal) continue;
                // Rolls 0 to 29 make a wall; in odd rounds 30 to 59 give a weight from 2 to 9, and
                // in even rounds those cells stay plain.
                const int roll = std::uniform_int_distribution<int>(0, 99)(random);
                if (roll < 30) grid.AddWall(l);
                else if (weighted && roll < 60)
                    grid.AddOrChangeLocationWeight(l, std::uniform_int_distribution<int>(2, 9)(random));
            }

        AStarSearch search(grid, start, goal);
        const double expected = Oracle(grid, start)[static_cast<std::size_t>(goal.y * width + goal.x)];
        SCOPED_TRACE(testing::Message() << "round " << round << " " << width << "x" << height);
        // Exact comparison works here because an unreached cell still holds the infinity it was
        // filled with.
        if (expected == std::numeric_limits<double>::infinity()) {
            EXPECT_EQ(search.cameFrom.count(goal), 0u);
            continue;
        }
        ASSERT_EQ(search.cameFrom.count(goal), 1u);
        EXPECT_DOUBLE_EQ(search.costSoFar.at(goal), expected);
        // The path itself is a chain of side steps over open cells that costs as much.
        const auto path = Walk(search, start, goal);
        // Adding up the steps again catches a cameFrom chain that does not belong to the cost
        // recorded in costSoFar.
        double cost = 0;
        for (std::size_t i = 1; i < path.size(); ++i) {
            const int dx = std::abs(path[i].x - path[i - 1].x), dy = std::abs(path[i].y - path[i - 1].y);
            ASSERT_EQ(dx + dy, 1);
            ASSERT_TRUE(grid.Passable(path[i]));
            cost += grid.Cost(path[i - 1], path[i]);
        }
        EXPECT_DOUBLE_EQ(cost, expected);
    }
}

} // namespace
