#include <gtest/gtest.h>

#include <memory>
#include <random>
#include <string>
#include <vector>

#include "engine/path/PathService.h"
#include "engine/path/PhysicsObstacleQuery.h"
#include "engine/physics/Colliders.h"
#include "engine/physics/Physics.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "PathTestGrid.h"
#include "support/EngineTest.h"

using engine::GameObject;
using path_test::Cell;

namespace {
constexpr int kUnitLayer = 9, kAirUnitLayer = 10, kWaterLayer = 11;

class PhysicsObstacleQueryTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::Physics::Reset();
        service = std::make_unique<engine::PathService>();
        service->SetObstacleQuery(std::make_shared<engine::PhysicsObstacleQuery>());
        auto ground = path_test::GridSettings(6, 4);
        ground.collision.mask = (1u << kUnitLayer) | (1u << kWaterLayer);
        ground.collision.diameter = 0.9f;
        service->AddGridGraph(ground);
        auto air = path_test::GridSettings(6, 4);
        air.name = "Air";
        air.center.y = 2.3f;
        air.collision.mask = 1u << kAirUnitLayer;
        air.collision.diameter = 0.9f;
        service->AddGridGraph(air);
    }
    void TearDown() override {
        testing_support::ResetEngineState();
        engine::Physics::Reset();
        service.reset();
        EngineTest::TearDown();
    }
    // A creature's standing obstacle: a thin capsule, centre one unit up, two tall.
    engine::CapsuleCollider* Obstacle(const glm::vec3& at, int layer) {
        GameObject* go = GameObject::Create("ASterObsGameObject");
        go->SetLayer(layer);
        go->transform().SetPosition(at);
        auto* c = go->AddComponent<engine::CapsuleCollider>();
        c->SetCenter({0.f, 1.f, 0.f});
        c->SetRadius(0.01f);
        c->SetHeight(2.f);
        return c;
    }
    std::string Blocked(int graph) {
        std::string out;
        const auto* g = service->graph(graph);
        for (int i = 0; i < g->nodeCount(); ++i)
            if (!g->node(i).walkable) out += "(" + std::to_string(g->XOf(i)) + "," + std::to_string(g->ZOf(i)) + ")";
        return out;
    }
    std::unique_ptr<engine::PathService> service;
};
} // namespace

TEST_F(PhysicsObstacleQueryTest, ScansSeeCollidersOnTheGraphsLayersOnly) {
    GameObject* water = GameObject::Create("AstarObstacleMask");
    water->SetLayer(kWaterLayer);
    water->transform().SetPosition(Cell(4, 1, 0.5f));
    water->AddComponent<engine::BoxCollider>()->SetSize({0.8f, 1.f, 0.8f});
    GameObject* trigger = GameObject::Create("trigger");
    trigger->SetLayer(kUnitLayer);
    trigger->transform().SetPosition(Cell(0, 3, 0.5f));
    trigger->AddComponent<engine::SphereCollider>()->isTrigger = true;
    Obstacle(Cell(2, 2), kAirUnitLayer);
    GameObject* other = GameObject::Create("elsewhere");  // a layer no graph tests
    other->transform().SetPosition(Cell(1, 1, 0.5f));
    other->AddComponent<engine::BoxCollider>();

    service->Scan();
    EXPECT_EQ(Blocked(0), "(4,1)");
    EXPECT_EQ(Blocked(1), "");  // the air graph stands above the thin capsule's top at 2
    water->GetComponent<engine::BoxCollider>()->SetEnabled(false);
    service->UpdateGraphs(water->GetComponent<engine::BoxCollider>()->bounds());
    service->FlushGraphUpdates();
    EXPECT_EQ(Blocked(0), "");

    // The test shapes at one node against a box to its side.
    struct Case {
        engine::ObstacleShape shape;
        float diameter;
        bool blocked;
    };
    GameObject* box = GameObject::Create("box");
    box->SetLayer(kUnitLayer);
    box->transform().SetPosition({1.f, 0.5f, 0.f});  // centred 0.5 to the side of the node at (0.5, 0, 0)
    box->AddComponent<engine::BoxCollider>()->SetSize({0.4f, 1.f, 0.4f});
    engine::PhysicsObstacleQuery q;
    for (const Case& c : {Case{engine::ObstacleShape::Point, 0.f, false}, Case{engine::ObstacleShape::Box, 0.7f, true},
                          Case{engine::ObstacleShape::Capsule, 0.7f, true}, Case{engine::ObstacleShape::Capsule, 0.4f, false},
                          Case{engine::ObstacleShape::Sphere, 0.4f, false}}) {
        engine::ObstacleCheck check{c.shape, {0.5f, 0.f, 0.f}, c.diameter, 2.f, 1u << kUnitLayer};
        EXPECT_EQ(q.IsBlocked(check), c.blocked) << static_cast<int>(c.shape) << " " << c.diameter;
    }
}

TEST_F(PhysicsObstacleQueryTest, StandingCreaturesBlockTheirGraphOverTheirColliderBounds) {
    service->Scan();
    auto* ground = Obstacle(Cell(1, 1), kUnitLayer);
    auto* flyer = Obstacle(Cell(3, 2, 2.3f), kAirUnitLayer);
    service->UpdateGraphs(ground->bounds());
    service->UpdateGraphs(flyer->bounds());
    service->FlushGraphUpdates();
    EXPECT_EQ(Blocked(0), "(1,1)");
    EXPECT_EQ(Blocked(1), "(3,2)");

    // The creature moves on: the old place, one wider in x and z, and the new one are updated.
    engine::Bounds left = ground->bounds();
    left = engine::Bounds(left.center, left.size() + glm::vec3(1.f, 0.f, 1.f));
    ground->transform().SetPosition(Cell(4, 3));
    service->UpdateGraphs(left);
    service->UpdateGraphs(ground->bounds());
    service->FlushGraphUpdates();
    EXPECT_EQ(Blocked(0), "(4,3)");
}

TEST_F(PhysicsObstacleQueryTest, GatheredCandidatesGiveTheSameAnswersAsSingleQueries) {
    std::mt19937 rng(77u);
    auto uni = [&](float a, float b) { return std::uniform_real_distribution<float>(a, b)(rng); };
    for (int i = 0; i < 25; ++i) {
        GameObject* go = GameObject::Create("thing");
        go->SetLayer(rng() % 2 ? kUnitLayer : kWaterLayer);
        go->transform().SetPosition({uni(-0.5f, 6.5f), uni(-0.5f, 2.5f), uni(-0.5f, 4.5f)});
        go->transform().SetEulerAngles({0.f, uni(0.f, 90.f), 0.f});
        switch (i % 3) {
            case 0: go->AddComponent<engine::BoxCollider>()->SetSize({uni(0.1f, 1.f), uni(0.1f, 1.f), uni(0.1f, 1.f)}); break;
            case 1: go->AddComponent<engine::SphereCollider>()->SetRadius(uni(0.05f, 0.6f)); break;
            default: go->AddComponent<engine::CapsuleCollider>()->SetRadius(uni(0.05f, 0.4f)); break;
        }
    }
    const auto shapes = {engine::ObstacleShape::Capsule, engine::ObstacleShape::Box, engine::ObstacleShape::Sphere,
                         engine::ObstacleShape::Point};
    engine::PhysicsObstacleQuery single;
    for (auto shape : shapes) {
        auto& g = *service->graph(0);
        g.collision().shape = shape;
        service->Scan();
        int blocked = 0;
        for (int i = 0; i < g.nodeCount(); ++i) {
            const auto& c = g.settings().collision;
            engine::ObstacleCheck check{shape, g.NodePosition(i) + glm::vec3(0.f, c.offset, 0.f), c.diameter, c.height,
                                        c.mask};
            EXPECT_EQ(g.node(i).walkable, !single.IsBlocked(check)) << static_cast<int>(shape) << " node " << i;
            blocked += !g.node(i).walkable;
        }
        if (shape == engine::ObstacleShape::Capsule) {
            EXPECT_GT(blocked, 3);
        }
    }
}

// Counted shapes block the nodes a physics scan would find blocked by a collider of the
// same shape: at a node centre, just within and just beyond the test shape's reach,
// between four nodes, on the grid's edge and off it, on a layer the graph does not ask.
TEST_F(PhysicsObstacleQueryTest, CountedShapesBlockTheNodesAScanFindsForTheSameCollider) {
    const float reach = 0.45f + 0.01f;  // the test capsule's radius and the creature's
    struct Case {
        glm::vec3 at;
        int layer;
    };
    const Case cases[] = {
        {Cell(2, 1), kUnitLayer},
        {Cell(2, 1) + glm::vec3(reach - 0.001f, 0.f, 0.f), kUnitLayer},
        {Cell(2, 1) + glm::vec3(reach + 0.002f, 0.f, 0.f), kUnitLayer},
        {Cell(2, 1) + glm::vec3(0.f, 0.f, -(reach - 0.001f)), kUnitLayer},
        {{3.f, 0.f, 2.f}, kUnitLayer},                 // the corner of four nodes
        {{0.1f, 0.f, 3.9f}, kUnitLayer},               // a corner node of the grid
        {{-0.04f, 0.f, 1.5f}, kUnitLayer},             // just off the grid
        {{-2.f, 0.f, 1.5f}, kUnitLayer},               // far off it
        {Cell(4, 2, 2.3f), kAirUnitLayer},             // the air graph's layer
        {Cell(4, 2, 2.3f), kUnitLayer},                // a ground obstacle lifted over the ground graph
    };
    for (const Case& c : cases) {
        auto* collider = Obstacle(c.at, c.layer);
        service->Scan();
        const std::string scanned0 = Blocked(0), scanned1 = Blocked(1);
        const engine::Shape shape = collider->CachedWorldShape();
        engine::Object::DestroyImmediate(&collider->gameObject());
        service->Scan();
        ASSERT_EQ(Blocked(0) + Blocked(1), "");

        service->PlaceCounted(7, shape, c.layer);
        EXPECT_EQ(Blocked(0), "") << "the counts reach the nodes only through the queue";
        service->QueueCountedUpdate();
        service->FlushGraphUpdates();
        EXPECT_EQ(Blocked(0), scanned0) << c.at.x << "," << c.at.y << "," << c.at.z;
        EXPECT_EQ(Blocked(1), scanned1) << c.at.x << "," << c.at.y << "," << c.at.z;
        service->RemoveCounted(7);
        service->QueueCountedUpdate();
        service->FlushGraphUpdates();
        EXPECT_EQ(Blocked(0) + Blocked(1), "");
    }
    EXPECT_EQ(service->countedCount(), 0u);
}

// A node's count goes up and down with the shapes entering and leaving it; only a
// count that crosses zero changes the node, and a node whose count falls to zero is
// again what the obstacle query finds there (a collider on it keeps it blocked).
TEST_F(PhysicsObstacleQueryTest, CountsCrossingZeroChangeTheNodesAndLeaveWhatTheQueryFinds) {
    GameObject* water = GameObject::Create("AstarObstacleMask");
    water->SetLayer(kWaterLayer);
    water->transform().SetPosition(Cell(4, 1, 0.5f));
    water->AddComponent<engine::BoxCollider>()->SetSize({0.8f, 1.f, 0.8f});
    service->Scan();
    ASSERT_EQ(Blocked(0), "(4,1)");
    auto& g = *service->graph(0);
    const auto shapeAt = [](const glm::vec3& at) { return engine::Shape::Capsule(at + glm::vec3(0.f, 0.01f, 0.f), at + glm::vec3(0.f, 1.99f, 0.f), 0.01f); };
    const int a = g.IndexOf(1, 1), w = g.IndexOf(4, 1);

    service->PlaceCounted(1, shapeAt(Cell(1, 1)), kUnitLayer);
    service->PlaceCounted(2, shapeAt(Cell(1, 1) + glm::vec3(0.1f, 0.f, 0.f)), kUnitLayer);
    service->PlaceCounted(3, shapeAt(Cell(4, 1)), kUnitLayer);
    EXPECT_EQ(g.count(a), 2);
    EXPECT_EQ(g.count(w), 1);
    service->QueueCountedUpdate();
    service->FlushGraphUpdates();
    EXPECT_EQ(Blocked(0), "(1,1)(4,1)");
    EXPECT_FALSE(g.node(g.IndexOf(0, 0)).HasConnection(5)) << "the links around a blocked node go";

    // One of the two leaves (1,1): still blocked. A rescan while counted keeps the counts.
    service->RemoveCounted(1);
    EXPECT_EQ(g.count(a), 1);
    EXPECT_FALSE(service->HasCountedChanges());
    service->Scan();
    EXPECT_EQ(Blocked(0), "(1,1)(4,1)");

    // The other moves on, onto (2,3); the one on the water goes.
    service->PlaceCounted(2, shapeAt(Cell(2, 3)), kUnitLayer);
    service->RemoveCounted(3);
    EXPECT_TRUE(service->HasCountedChanges());
    EXPECT_EQ(Blocked(0), "(1,1)(4,1)");
    service->QueueCountedUpdate();
    service->FlushGraphUpdates();
    EXPECT_EQ(Blocked(0), "(4,1)(2,3)");
    EXPECT_TRUE(g.node(g.IndexOf(0, 0)).HasConnection(5));

    // A creature's own collider, counted as well: a rescan finds the node blocked while
    // it is counted, so once the creature moves on the node is asked again.
    auto* creature = Obstacle(Cell(0, 3), kUnitLayer);
    service->PlaceCounted(5, creature->CachedWorldShape(), kUnitLayer);
    service->Scan();
    EXPECT_EQ(Blocked(0), "(4,1)(0,3)(2,3)");
    creature->transform().SetPosition(Cell(5, 3));
    service->PlaceCounted(5, creature->CachedWorldShape(), kUnitLayer);
    service->QueueCountedUpdate();
    service->FlushGraphUpdates();
    EXPECT_EQ(Blocked(0), "(4,1)(2,3)(5,3)");

    // A graph added later counts the shapes already placed.
    auto late = path_test::GridSettings(6, 4);
    late.name = "Late";
    late.collision.mask = 1u << kUnitLayer;
    auto& added = service->AddGridGraph(late);
    EXPECT_EQ(added.count(added.IndexOf(2, 3)), 1);
}
