#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/path/GridGraph.h"
#include "engine/path/PathService.h"
#include "FakeObstacles.h"
#include "PathTestGrid.h"
#include "support/EngineTest.h"

using engine::GraphUpdateObject;
using engine::GridGraph;
using engine::NeighbourMode;
using engine::Bounds;
using path_test::Cell;
using path_test::FakeObstacles;
using path_test::GridSettings;

namespace {
// The walkable map of a graph, one string per row z, 'x' for a blocked node.
std::vector<std::string> WalkMap(const GridGraph& g) {
    std::vector<std::string> rows;
    for (int z = 0; z < g.depth(); ++z) {
        std::string row;
        for (int x = 0; x < g.width(); ++x) row += g.node(x, z).walkable ? '.' : 'x';
        rows.push_back(row);
    }
    return rows;
}
} // namespace

TEST(GridGraphTest, NodePositionsAndNearestNode) {
    engine::GridGraphSettings s = GridSettings(14, 24);
    s.center = {0.f, 0.5f, 0.f};
    s.nodeSize = 2.f;
    GridGraph g(0, s);
    EXPECT_EQ(g.nodeCount(), 14 * 24);
    EXPECT_EQ(g.NodePosition(0, 0), glm::vec3(-13.f, 0.5f, -23.f));
    EXPECT_EQ(g.NodePosition(13, 23), glm::vec3(13.f, 0.5f, 23.f));
    EXPECT_EQ(g.IndexOf(3, 2), 2 * 14 + 3);

    struct Case {
        glm::vec3 p;
        int x, z;
    };
    const Case cases[] = {
        {{-13.f, 7.f, -23.f}, 0, 0},  {{0.1f, 0.f, 0.1f}, 7, 12},  {{-0.1f, 0.f, -0.1f}, 6, 11},
        {{-100.f, 0.f, 3.f}, 0, 13},  {{100.f, 0.f, 100.f}, 13, 23}, {{13.9f, 0.f, -24.f}, 13, 0},
    };
    for (const auto& c : cases) EXPECT_EQ(g.NearestNodeIndex(c.p), g.IndexOf(c.x, c.z)) << c.p.x << "," << c.p.z;

    // Nearest enterable node: the own node when it is walkable, else the closest, lowest index on ties.
    g.node(7, 12).walkable = false;
    engine::PathTraversal any;
    EXPECT_EQ(g.NearestTraversableIndex({0.1f, 0.f, 0.1f}, any), g.IndexOf(7, 11));
    engine::PathTraversal none;
    none.traversableTags = 0;
    EXPECT_EQ(g.NearestTraversableIndex({0.f, 0.f, 0.f}, none), -1);
}

TEST(GridGraphTest, BadSizesFallBackToOneNode) {
    engine::GridGraphSettings s = GridSettings(0, -3);
    s.nodeSize = 0.f;
    GridGraph g(0, s);
    EXPECT_EQ(g.nodeCount(), 1);
    EXPECT_EQ(g.nodeSize(), 1.f);
}

TEST(GridGraphTest, ScanTestsEveryNodeOnTheGraphsLayersAndResetsTagsAndPenalties) {
    FakeObstacles world;
    world.AddCell(1, 1, 0);
    world.AddCell(3, 1, 2);                                              // a layer the graph ignores
    world.Add(Bounds({4.5f, 3.f, 2.5f}, {0.2f, 0.2f, 0.2f}), 0);     // floating above the node
    struct Case {
        engine::ObstacleShape shape;
        float height;
        std::vector<std::string> map;
    };
    const Case cases[] = {
        {engine::ObstacleShape::Capsule, 2.f, {".....", ".x...", "....."}},
        {engine::ObstacleShape::Capsule, 4.f, {".....", ".x...", "....x"}},
        {engine::ObstacleShape::Point, 4.f, {".....", ".x...", "....."}},  // only what holds the node position
    };
    for (const auto& c : cases) {
        auto s = GridSettings(5, 3);
        s.collision.shape = c.shape;
        s.collision.height = c.height;
        s.initialPenalty = 7;
        GridGraph g(0, s);
        g.node(0, 0).tag = 5;
        g.node(0, 0).penalty = 99;
        g.Scan(&world);
        EXPECT_EQ(WalkMap(g), c.map) << static_cast<int>(c.shape) << " " << c.height;
        EXPECT_EQ(g.node(0, 0).tag, 0u);
        EXPECT_EQ(g.node(0, 0).penalty, 7u);
    }
    // Without an obstacle query, or with the check off, everything is walkable.
    auto s = GridSettings(5, 3);
    GridGraph g(0, s);
    g.Scan(nullptr);
    EXPECT_EQ(WalkMap(g), (std::vector<std::string>{".....", ".....", "....."}));
    g.collision().collisionCheck = false;
    g.Scan(&world);
    EXPECT_EQ(WalkMap(g), (std::vector<std::string>{".....", ".....", "....."}));
}

TEST(GridGraphTest, LinksFollowTheNeighbourModeAndCornerRule) {
    // . x .
    // . c .     c = (1,1); (1,2) blocked
    // . . .
    FakeObstacles world;
    world.AddCell(1, 2);
    struct Case {
        NeighbourMode mode;
        bool cutCorners;
        std::uint8_t links;  // of the centre node, bit d = direction d
    };
    // Directions: 0 (0,-1) 1 (1,0) 2 (0,1) 3 (-1,0) 4 (1,-1) 5 (1,1) 6 (-1,1) 7 (-1,-1).
    const Case cases[] = {
        {NeighbourMode::Four, false, 0b00001011},
        {NeighbourMode::Eight, false, 0b10011011},
        {NeighbourMode::Eight, true, 0b11111011},
    };
    for (const auto& c : cases) {
        auto s = GridSettings(3, 3, c.mode);
        s.cutCorners = c.cutCorners;
        GridGraph g(0, s);
        g.Scan(&world);
        EXPECT_EQ(g.node(1, 1).connections, c.links) << static_cast<int>(c.mode) << c.cutCorners;
        EXPECT_EQ(g.node(1, 2).connections, 0);
        EXPECT_EQ(g.Neighbour(g.IndexOf(0, 0), 3), -1);
    }
}

class GraphUpdateTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        service = std::make_unique<engine::PathService>();
        world = std::make_shared<FakeObstacles>();
        service->SetObstacleQuery(world);
        graph = &service->AddGridGraph(GridSettings(6, 4));
        service->Scan();
    }
    void TearDown() override {
        service.reset();
        EngineTest::TearDown();
    }
    std::unique_ptr<engine::PathService> service;
    std::shared_ptr<FakeObstacles> world;
    GridGraph* graph = nullptr;
};

TEST_F(GraphUpdateTest, BoundsUpdatesWaitForTheNextStepOrAFlushAndTouchOnlyTheirArea) {
    world->AddCell(1, 1);
    world->AddCell(4, 2);
    // A thin capsule-sized box at the first obstacle, as a dynamic obstacle would pass.
    service->UpdateGraphs(Bounds(Cell(1, 1, 1.f), {0.02f, 2.f, 0.02f}));
    EXPECT_TRUE(graph->node(1, 1).walkable);
    world->queries = 0;
    Frames(1);
    EXPECT_FALSE(graph->node(1, 1).walkable);
    EXPECT_TRUE(graph->node(4, 2).walkable);  // outside the area: not tested again
    EXPECT_LE(world->queries, 9);              // the node and the ring its test shape can reach
    EXPECT_FALSE(graph->node(0, 0).HasConnection(5));  // the diagonal past the new obstacle is cut
    EXPECT_FALSE(graph->node(1, 0).HasConnection(2));

    world->Clear();
    service->UpdateGraphs(Bounds(Cell(1, 1), {1.f, 1.f, 1.f}));
    service->UpdateGraphs(Bounds(Cell(4, 2), {1.f, 1.f, 1.f}));
    service->FlushGraphUpdates();
    EXPECT_FALSE(service->HasPendingGraphUpdates());
    EXPECT_TRUE(graph->node(1, 1).walkable);
    EXPECT_TRUE(graph->node(0, 0).HasConnection(5));

    // A box off the grid or a broken one changes nothing.
    service->UpdateGraphs(Bounds({100.f, 0.f, 100.f}, {1.f, 1.f, 1.f}));
    service->UpdateGraphs(Bounds({1.f, 0.f, 1.f}, {NAN, 1.f, 1.f}));
    service->FlushGraphUpdates();
    EXPECT_TRUE(graph->node(1, 1).walkable);
}

TEST_F(GraphUpdateTest, OutlineUpdatesSetTagsPenaltiesAndWalkabilityInsideTheShape) {
    // An L-shaped outline over cells x 0..2, z 0..2 without the corner x 1..2, z 1..2.
    const std::vector<glm::vec3> ell{{0, 0, 0}, {3, 0, 0}, {3, 0, 1}, {1, 0, 1}, {1, 0, 3}, {0, 0, 3}};
    GraphUpdateObject tag;
    tag.SetShape(ell);
    tag.updatePhysics = false;
    tag.modifyTag = true;
    tag.setTag = 3;
    tag.addPenalty = 5;
    world->AddCell(1, 0);  // physics is not asked: the node stays walkable
    service->UpdateGraphs(tag);
    service->FlushGraphUpdates();
    std::string tags;
    for (int z = 0; z < 3; ++z)
        for (int x = 0; x < 3; ++x) tags += std::to_string(graph->node(x, z).tag);
    EXPECT_EQ(tags, "333300300");
    EXPECT_EQ(graph->node(2, 0).penalty, 5u);
    EXPECT_EQ(graph->node(1, 1).penalty, 0u);
    EXPECT_TRUE(graph->node(1, 0).walkable);

    // The same points as a convex shape cover the corner too; walkability can be set.
    GraphUpdateObject hull;
    hull.SetShape(ell, true);
    hull.updatePhysics = false;
    hull.modifyWalkability = true;
    hull.setWalkability = false;
    hull.addPenalty = -100;  // penalties never go below zero
    service->UpdateGraphs(hull);
    service->FlushGraphUpdates();
    EXPECT_FALSE(graph->node(1, 1).walkable);
    EXPECT_TRUE(graph->node(2, 2).walkable);  // beyond the hull's edge from (3, 1) to (1, 3)
    EXPECT_TRUE(graph->node(3, 0).walkable);
    EXPECT_EQ(graph->node(2, 0).penalty, 0u);
    EXPECT_EQ(graph->node(0, 3).connections & 1u, 0u);  // the link into the blocked area is gone

    // Fewer than three points make no area.
    GraphUpdateObject line;
    line.SetShape({{0, 0, 0}, {5, 0, 3}});
    line.updatePhysics = false;
    line.modifyTag = true;
    line.setTag = 9;
    service->UpdateGraphs(line);
    service->FlushGraphUpdates();
    for (const auto& n : graph->nodes()) EXPECT_NE(n.tag, 9u);
}

TEST_F(GraphUpdateTest, WorkItemsRunInQueueOrderAfterTheUpdatesBeforeThem) {
    std::vector<std::string> seen;
    auto tagUpdate = [](int tag) {
        GraphUpdateObject u(Bounds(Cell(0, 0), {0.5f, 1.f, 0.5f}));
        u.updatePhysics = false;
        u.modifyTag = true;
        u.setTag = static_cast<std::uint32_t>(tag);
        return u;
    };
    service->UpdateGraphs(tagUpdate(1));
    service->AddWorkItem([&] { seen.push_back("a" + std::to_string(graph->node(0, 0).tag)); });
    service->UpdateGraphs(tagUpdate(2));
    service->AddWorkItem([&] {
        seen.push_back("b" + std::to_string(graph->node(0, 0).tag));
        // Work queued by work waits for the next step.
        service->AddWorkItem([&] { seen.push_back("c"); });
    });
    EXPECT_TRUE(seen.empty());
    Frames(1);
    EXPECT_EQ(seen, (std::vector<std::string>{"a1", "b2"}));
    Frames(1);
    EXPECT_EQ(seen, (std::vector<std::string>{"a1", "b2", "c"}));

    // A flush runs everything, including what the work queues.
    seen.clear();
    service->AddWorkItem([&] { service->AddWorkItem([&] { seen.push_back("e"); }); seen.push_back("d"); });
    service->FlushGraphUpdates();
    EXPECT_EQ(seen, (std::vector<std::string>{"d", "e"}));
}
