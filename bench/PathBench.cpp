// Path finding on the battlefield grid (14 x 24 nodes, 30 % random walls): A* from
// corner to corner beside a breadth-first flow field of the same grid toward the goal
// (one pass gives every node its step toward the goal, for any number of walkers), and
// the navigation mesh of the same ground with the same walls as box obstacles.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <random>
#include <vector>

#include "engine/nav/NavMesh.h"
#include "engine/path/AStarSearch.h"
#include "engine/path/PathService.h"
#include "engine/path/PhysicsObstacleQuery.h"
#include "engine/physics/Colliders.h"
#include "engine/physics/Physics.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"

namespace {

// Wall boxes tested one by one, as a flat collider world would.
class WallBoxes final : public engine::IObstacleQuery {
public:
    std::vector<engine::Bounds> boxes;
    bool IsBlocked(const engine::ObstacleCheck& c) const override {
        const float r = c.diameter * 0.5f;
        const glm::vec3 lo = c.position - glm::vec3(r, 0.f, r), hi = c.position + glm::vec3(r, c.height, r);
        for (const auto& b : boxes) {
            const glm::vec3 bl = b.min(), bh = b.max();
            if (lo.x < bh.x && hi.x > bl.x && lo.y < bh.y && hi.y > bl.y && lo.z < bh.z && hi.z > bl.z) return true;
        }
        return false;
    }
};

struct Field {
    static constexpr int kWidth = 14, kDepth = 24;
    std::unique_ptr<engine::PathService> service = std::make_unique<engine::PathService>();
    std::shared_ptr<WallBoxes> walls = std::make_shared<WallBoxes>();
    engine::GridGraph* graph = nullptr;
    int start = 0, goal = 0;

    Field() {
        engine::GridGraphSettings s;
        s.name = "Ground";
        s.width = kWidth;
        s.depth = kDepth;
        s.center = {kWidth * 0.5f, 0.f, kDepth * 0.5f};
        s.collision.mask = 1u;
        graph = &service->AddGridGraph(s);
        service->SetObstacleQuery(walls);
        // The first seed whose corners are joined by a path.
        for (unsigned seed = 1;; ++seed) {
            std::mt19937 rng(seed);
            walls->boxes.clear();
            for (int z = 0; z < kDepth; ++z)
                for (int x = 0; x < kWidth; ++x) {
                    const bool corner = (x == 0 && z == 0) || (x == kWidth - 1 && z == kDepth - 1);
                    if (!corner && rng() % 100 < 30)
                        walls->boxes.emplace_back(glm::vec3(x + 0.5f, 0.5f, z + 0.5f), glm::vec3(0.9f, 1.f, 0.9f));
                }
            service->Scan();
            start = graph->IndexOf(0, 0);
            goal = graph->IndexOf(kWidth - 1, kDepth - 1);
            engine::AStarSearch search;
            if (search.Find(*graph, start, goal, engine::PathTraversal{}).found) break;
        }
    }
};

void BM_AStarQuery(benchmark::State& state) {
    Field field;
    engine::AStarSearch search;
    const engine::PathTraversal traversal;
    for (auto _ : state) {
        auto r = search.Find(*field.graph, field.start, field.goal, traversal);
        benchmark::DoNotOptimize(r.cost);
    }
}
BENCHMARK(BM_AStarQuery);

// A breadth-first flow field over the same links: every node learns its distance in
// steps to the goal and the neighbour that leads there.
void BM_FlowFieldBfs(benchmark::State& state) {
    Field field;
    const engine::GridGraph& graph = *field.graph;
    const int count = graph.nodeCount();
    std::vector<int> steps(static_cast<std::size_t>(count)), next(static_cast<std::size_t>(count)), queue;
    queue.reserve(static_cast<std::size_t>(count));
    int reached = 0;
    for (auto _ : state) {
        std::fill(steps.begin(), steps.end(), -1);
        std::fill(next.begin(), next.end(), -1);
        queue.clear();
        steps[static_cast<std::size_t>(field.goal)] = 0;
        queue.push_back(field.goal);
        for (std::size_t head = 0; head < queue.size(); ++head) {
            const int at = queue[head];
            const engine::GridNode& node = graph.node(at);
            for (int d = 0; d < graph.directionCount(); ++d) {
                if (!node.HasConnection(d)) continue;
                const int from = graph.Neighbour(at, d);
                if (from < 0 || steps[static_cast<std::size_t>(from)] >= 0) continue;
                steps[static_cast<std::size_t>(from)] = steps[static_cast<std::size_t>(at)] + 1;
                next[static_cast<std::size_t>(from)] = at;
                queue.push_back(from);
            }
        }
        reached = static_cast<int>(queue.size());
        benchmark::DoNotOptimize(next.data());
    }
    if (steps[static_cast<std::size_t>(field.start)] < 0) state.SkipWithError("the flow field does not reach the start");
    state.counters["nodes_reached"] = reached;
}
BENCHMARK(BM_FlowFieldBfs);

// The whole request: nearest nodes, search and the point list.
void BM_PathRequest(benchmark::State& state) {
    Field field;
    engine::PathRequest request;
    request.start = field.graph->NodePosition(field.start);
    request.end = field.graph->NodePosition(field.goal);
    for (auto _ : state) {
        auto p = field.service->ComputePath(request);
        benchmark::DoNotOptimize(p.cost);
    }
}
BENCHMARK(BM_PathRequest);

void BM_FullRescan(benchmark::State& state) {
    Field field;
    for (auto _ : state) {
        field.service->Scan();
        benchmark::DoNotOptimize(field.graph->node(0).connections);
    }
    state.counters["walls"] = static_cast<double>(field.walls->boxes.size());
}
BENCHMARK(BM_FullRescan);

// The same walls as box colliders in the physics world.
void BM_FullRescanPhysics(benchmark::State& state) {
    Field field;
    std::vector<engine::GameObject*> objects;
    for (const auto& b : field.walls->boxes) {
        engine::GameObject* go = engine::GameObject::Create("wall");
        go->transform().SetPosition(b.center);
        go->AddComponent<engine::BoxCollider>()->SetSize(b.size());
        objects.push_back(go);
    }
    field.walls->boxes.clear();
    field.service->SetObstacleQuery(std::make_shared<engine::PhysicsObstacleQuery>());
    for (auto _ : state) {
        field.service->Scan();
        benchmark::DoNotOptimize(field.graph->node(0).connections);
    }
    state.counters["colliders"] = static_cast<double>(engine::Physics::ColliderCount());
    for (auto* go : objects) engine::Object::DestroyImmediate(go);
}
BENCHMARK(BM_FullRescanPhysics);

// The field's ground as a navigation mesh with every wall of the grid as a box obstacle.
struct NavField {
    Field field;
    engine::NavMesh mesh;
    glm::vec3 start{0.f}, goal{0.f};

    NavField() {
        engine::NavMeshGeometry ground;
        const float w = static_cast<float>(Field::kWidth), d = static_cast<float>(Field::kDepth);
        ground.AddQuad({glm::vec3(0.f, 0.f, 0.f), glm::vec3(w, 0.f, 0.f), glm::vec3(w, 0.f, d), glm::vec3(0.f, 0.f, d)},
                       true);
        // Walls as narrow as the grid's collision test lets the grid's walkers pass.
        engine::NavMeshSettings settings;
        settings.agentRadius = 0.f;
        mesh.Build(ground, settings);
        for (const auto& b : field.walls->boxes) mesh.AddBoxObstacle(b.center, b.extents, 0.f);
        mesh.Update(0.f);
        start = field.graph->NodePosition(field.start);
        goal = field.graph->NodePosition(field.goal);
    }
};

void BM_NavMeshPathQuery(benchmark::State& state) {
    NavField nav;
    engine::NavPath path;
    for (auto _ : state) {
        path = nav.mesh.FindPath(nav.start, nav.goal);
        benchmark::DoNotOptimize(path.corners.data());
    }
    if (!path.found()) state.SkipWithError("the navigation mesh finds no path");
    state.counters["complete"] = path.status == engine::NavPathStatus::Complete ? 1 : 0;
    state.counters["corners"] = static_cast<double>(path.corners.size());
    state.counters["obstacles"] = nav.mesh.obstacleCount();
}
BENCHMARK(BM_NavMeshPathQuery);

// One more wall switched on and off again, each with its tiles rebuilt.
void BM_NavMeshObstacleSwitch(benchmark::State& state) {
    NavField nav;
    const glm::vec3 at = nav.field.graph->NodePosition(nav.field.graph->IndexOf(Field::kWidth / 2, Field::kDepth / 2));
    for (auto _ : state) {
        const auto id = nav.mesh.AddBoxObstacle(at + glm::vec3(0.f, 0.5f, 0.f), glm::vec3(0.45f, 0.5f, 0.45f), 0.f);
        nav.mesh.Update(0.f);
        nav.mesh.RemoveObstacle(id);
        nav.mesh.Update(0.f);
    }
}
BENCHMARK(BM_NavMeshObstacleSwitch);

} // namespace

BENCHMARK_MAIN();
