/*
 * Checks the grid search for cost, for the choice between routes and for repeatability. Small maps
 * written as text go through FromRows, which sets the node flags and then derives the links, and
 * their costs are worked out by hand. Random grids are compared with Oracle, a plain Dijkstra that
 * reads the flags and not the links, so an error in the links cannot hide in both answers.
 * Entering a node costs the step plus the node's penalties; the start is not charged.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <queue>
#include <random>
#include <string>
#include <vector>

#include "engine/path/AStarSearch.h"
#include "engine/path/GridGraph.h"
#include "PathTestGrid.h"

using engine::AStarSearch;
using engine::GridGraph;
using engine::NeighbourMode;
using engine::PathTraversal;
using path_test::GridSettings;

namespace {
// Builds a graph from rows of text (row 0 is z = 0): '.' open, 'x' blocked, a digit d a node with tag d.
GridGraph FromRows(const std::vector<std::string>& rows, NeighbourMode mode = NeighbourMode::Eight) {
    // The width is taken from the first row, so there must be at least one row and none may be
    // shorter than the first.
    GridGraph g(0, GridSettings(static_cast<int>(rows[0].size()), static_cast<int>(rows.size()), mode));
    for (int z = 0; z < g.depth(); ++z)
        for (int x = 0; x < g.width(); ++x) {
            const char c = rows[static_cast<std::size_t>(z)][static_cast<std::size_t>(x)];
            g.node(x, z).walkable = c != 'x';
            if (c >= '0' && c <= '9') g.node(x, z).tag = static_cast<std::uint32_t>(c - '0');
        }
    // Links depend on the walkable flags and so are computed after all of them are set. Changing
    // `walkable` later would need this call again.
    g.RecalculateAllConnections();
    return g;
}

bool Visits(const GridGraph& g, const std::vector<int>& nodes, int x, int z) {
    for (int n : nodes)
        if (n == g.IndexOf(x, z)) return true;
    return false;
}

// Reference answer: Dijkstra over the walk rules written out from the node flags
// (not from the graph's links): sides need the neighbour walkable, diagonals also
// need both side nodes walkable (one with cut corners).
std::uint64_t Oracle(const GridGraph& g, int start, int goal, const PathTraversal& t, bool cutCorners) {
    const std::uint64_t inf = ~0ull;
    std::vector<std::uint64_t> dist(static_cast<std::size_t>(g.nodeCount()), inf);
    using Item = std::pair<std::uint64_t, int>;
    // std::greater turns the queue, which gives the largest first by default, into one that gives
    // the cheapest first.
    std::priority_queue<Item, std::vector<Item>, std::greater<Item>> open;
    dist[static_cast<std::size_t>(start)] = 0;
    open.push({0, start});
    auto walk = [&](int x, int z) { return g.InGrid(x, z) && g.node(x, z).walkable; };
    while (!open.empty()) {
        auto [d, i] = open.top();
        open.pop();
        // A node is queued again whenever a cheaper way to it turns up, and the older entry stays
        // in the queue. One whose cost no longer matches `dist` is out of date and skipped.
        if (d != dist[static_cast<std::size_t>(i)]) continue;
        // Costs are unsigned and never lower a total, so the first valid time the goal comes out
        // its cost is final.
        if (i == goal) return d;
        const int x = g.XOf(i), z = g.ZOf(i);
        for (int dz = -1; dz <= 1; ++dz)
            for (int dx = -1; dx <= 1; ++dx) {
                if ((dx == 0 && dz == 0) || !walk(x + dx, z + dz)) continue;
                const bool diagonal = dx != 0 && dz != 0;
                if (diagonal) {
                    if (g.directionCount() == 4) continue;
                    const bool a = walk(x + dx, z), b = walk(x, z + dz);
                    // With cut corners one open side is enough, and only two blocked sides stop
                    // the step; without them both sides must be open.
                    if (cutCorners ? !(a || b) : !(a && b)) continue;
                }
                const auto& n = g.node(x + dx, z + dz);
                if (!t.CanTraverse(n)) continue;
                // Charged for the node being entered, so the goal's penalty counts and the start's
                // does not.
                const std::uint64_t nd = d + (diagonal ? g.diagonalCost() : g.axisCost()) + t.EnterCost(n);
                const int j = g.IndexOf(x + dx, z + dz);
                if (nd < dist[static_cast<std::size_t>(j)]) {
                    dist[static_cast<std::size_t>(j)] = nd;
                    open.push({nd, j});
                }
            }
    }
    return inf;
}
} // namespace

TEST(AStarSearchTest, FindsTheCheapestRouteAroundWalls) {
    const GridGraph g = FromRows({
        ".....",
        ".xxx.",
        ".....",
    });
    AStarSearch search;
    auto r = search.Find(g, g.IndexOf(0, 1), g.IndexOf(4, 1), PathTraversal{});
    ASSERT_TRUE(r.found);
    EXPECT_EQ(r.nodes.front(), g.IndexOf(0, 1));
    EXPECT_EQ(r.nodes.back(), g.IndexOf(4, 1));
    // Diagonals past a wall's corner are not taken: up, along the row, down.
    EXPECT_EQ(r.cost, 6000u);
    EXPECT_EQ(r.nodes.size(), 7u);

    const GridGraph closed = FromRows({
        "..x..",
        "..x..",
        "..x..",
    });
    EXPECT_FALSE(search.Find(closed, closed.IndexOf(0, 0), closed.IndexOf(4, 0), PathTraversal{}).found);
    // The start or the goal on a blocked node gives no path.
    EXPECT_FALSE(search.Find(closed, closed.IndexOf(2, 0), closed.IndexOf(0, 0), PathTraversal{}).found);
}

TEST(AStarSearchTest, TagsAndPenaltiesSteerThePath) {
    // Two routes from the left to the right: through the top row (tag 1) or the bottom row (tag 2).
    const std::vector<std::string> rows{
        ".......",
        ".xxxxx.",
        ".22222.",
    };
    GridGraph g = FromRows(rows, NeighbourMode::Four);
    // Set after the links were computed: tags and penalties are expected to count at search time,
    // without a recalculation.
    for (int x = 1; x < 6; ++x) g.node(x, 0).tag = 1;
    const int from = g.IndexOf(0, 1), to = g.IndexOf(6, 1);
    AStarSearch search;

    struct Case {
        const char* name;
        // A bit mask with one bit per tag: ~(1u << 1) forbids tag 1, and ~6u clears bits 1 and 2,
        // which closes both rows.
        std::uint32_t traversable;
        std::uint32_t penaltyTag1, penaltyTag2;
        std::uint32_t topPenalty;  // on node (3, 0)
        int expectRow;             // -1: no path
    };
    const Case cases[] = {
        {"top is first on a tie", ~0u, 0, 0, 0, 0},
        {"tag 1 not allowed", ~0u & ~(1u << 1), 0, 0, 0, 2},
        {"tag 1 costs more", ~0u, 10, 0, 0, 2},
        {"tag 2 costs more", ~0u, 0, 10, 0, 0},
        {"a node penalty on top", ~0u, 0, 0, 10, 2},
        {"neither tag allowed", ~0u & ~6u, 0, 0, 0, -1},
    };
    for (const auto& c : cases) {
        // The graph is shared by all cases, so the penalty is written each time, zeros included;
        // otherwise one case would leak into the next.
        g.node(3, 0).penalty = c.topPenalty;
        PathTraversal t;
        t.traversableTags = c.traversable;
        t.tagPenalties[1] = c.penaltyTag1;
        t.tagPenalties[2] = c.penaltyTag2;
        auto r = search.Find(g, from, to, t);
        if (c.expectRow < 0) {
            EXPECT_FALSE(r.found) << c.name;
            continue;
        }
        ASSERT_TRUE(r.found) << c.name;
        EXPECT_TRUE(Visits(g, r.nodes, 3, c.expectRow)) << c.name;
        // Both routes take 8 steps, 5 of them onto tagged nodes. With a penalty of 10 on tag 1 the
        // top would cost 8050, so the bottom is expected at 8000; a penalty of 10 on one top node
        // makes it 8010 and has the same effect.
        EXPECT_EQ(r.cost, 8u * 1000 + 5u * (c.expectRow == 0 ? c.penaltyTag1 : c.penaltyTag2) +
                              (c.expectRow == 0 ? c.topPenalty : 0))
            << c.name;
    }
}

// Many routes can tie on an open grid, so equal cost is not enough: the node lists must match,
// whether the search object is new or has already served another query or graph.
TEST(AStarSearchTest, SameGraphSamePathWhateverCameBefore) {
    const std::vector<std::string> rows{
        "..........",
        "....x.....",
        "..........",
        "......x...",
        "..........",
    };
    const GridGraph a = FromRows(rows), b = FromRows(rows);
    AStarSearch fresh, used;
    used.Find(b, b.IndexOf(9, 4), b.IndexOf(0, 0), PathTraversal{});  // leaves scratch state behind
    const auto ra = fresh.Find(a, a.IndexOf(0, 2), a.IndexOf(9, 2), PathTraversal{});
    const auto rb = used.Find(b, b.IndexOf(0, 2), b.IndexOf(9, 2), PathTraversal{});
    ASSERT_TRUE(ra.found);
    EXPECT_EQ(ra.nodes, rb.nodes);
    // Nine steps of 1000 from x = 0 to 9; the walls stand in rows 1 and 3, so row 2 is free.
    EXPECT_EQ(ra.cost, 9000u);  // open field between the walls: a straight row
    for (int i = 0; i < 20; ++i) EXPECT_EQ(used.Find(a, a.IndexOf(0, 2), a.IndexOf(9, 2), PathTraversal{}).nodes, ra.nodes);
}

TEST(AStarSearchTest, MatchesDijkstraOnRandomGrids) {
    // The fixed seed makes a failing round come back on the next run. Adding, removing or
    // reordering a draw changes all the grids after it.
    std::mt19937 rng(20240611u);
    int compared = 0, reachable = 0;
    for (int round = 0; round < 400; ++round) {
        const int w = 1 + static_cast<int>(rng() % 18), d = 1 + static_cast<int>(rng() % 26);
        const auto mode = rng() % 3 == 0 ? NeighbourMode::Four : NeighbourMode::Eight;
        auto s = GridSettings(w, d, mode);
        s.cutCorners = rng() % 4 == 0;
        s.nodeSize = rng() % 2 == 0 ? 1.f : 0.75f;
        GridGraph g(0, s);
        // Between 0 and 45 percent of the nodes become walls, so the grids range from open to
        // broken up.
        const double walls = (rng() % 46) / 100.0;
        for (auto& n : g.nodes()) {
            n.walkable = std::uniform_real_distribution<double>(0, 1)(rng) >= walls;
            n.tag = rng() % 5 == 0 ? 1 + rng() % 3 : 0;
            n.penalty = rng() % 4 == 0 ? rng() % 3000 : 0;
        }
        g.RecalculateAllConnections();
        PathTraversal t;
        // In about a third of the rounds tag 3 is forbidden, which makes some walkable nodes
        // impassable for this traversal only.
        if (rng() % 3 == 0) t.traversableTags &= ~(1u << 3);
        t.tagPenalties[1] = rng() % 2000;
        t.tagPenalties[2] = rng() % 500;

        AStarSearch search;
        for (int q = 0; q < 4; ++q) {
            const int start = static_cast<int>(rng() % static_cast<unsigned>(g.nodeCount()));
            const int goal = static_cast<int>(rng() % static_cast<unsigned>(g.nodeCount()));
            const auto r = search.Find(g, start, goal, t);
            // Oracle does not test its start, so a forbidden start or goal is settled here as
            // having no path.
            const bool open = t.CanTraverse(g.node(start)) && t.CanTraverse(g.node(goal));
            const std::uint64_t expected = open ? Oracle(g, start, goal, t, s.cutCorners) : ~0ull;
            ++compared;
            ASSERT_EQ(r.found, expected != ~0ull) << "round " << round << " query " << q;
            if (!r.found) continue;
            ++reachable;
            ASSERT_EQ(r.cost, expected) << "round " << round << " query " << q;
            // The path is a chain of links whose costs add up to the answer.
            std::uint64_t sum = 0;
            // Looks for a link from one node to the next; none leaves dir at -1 and fails the
            // test. When start and goal are the same node the loop does not run and the sum is 0.
            for (std::size_t i = 1; i < r.nodes.size(); ++i) {
                int dir = -1;
                for (int k = 0; k < g.directionCount(); ++k)
                    if (g.node(r.nodes[i - 1]).HasConnection(k) && g.Neighbour(r.nodes[i - 1], k) == r.nodes[i]) dir = k;
                ASSERT_GE(dir, 0) << "round " << round << " step " << i;
                sum += g.StepCost(dir) + t.EnterCost(g.node(r.nodes[i]));
            }
            EXPECT_EQ(sum, r.cost);
        }
    }
    // 400 rounds of 4 queries, counted before unreachable ones are skipped. The next check makes
    // sure that enough of them had a path for the cost comparison to mean something.
    EXPECT_EQ(compared, 1600);
    EXPECT_GT(reachable, 400);
}
