#pragma once
#include <memory>

#include <glm/vec3.hpp>

#include "battle/map/UnitTileMapManager.h"
#include "engine/path/PathService.h"
#include "engine/path/PhysicsObstacleQuery.h"
#include "engine/scene/LayerMask.h"

namespace testing_support {

// The path finding of the 14 x 24 battlefield: one ground graph of a node per world
// unit over the field (cells 1.0 wide and 1.5 deep from `origin`), blocked by the
// ground obstacle layer, and the battle's cell-effect map on the main thread, whose
// creature obstacles reach the graph. Build it after the framework's reset; drop it
// before the framework's tear-down.
class FieldPaths {
public:
    static constexpr int Columns = 14, Rows = 24;

    explicit FieldPaths(const glm::vec3& origin) {
        engine::LayerMask::SetLayerName(14, "ObstacleUnitMask");
        engine::LayerMask::SetLayerName(15, "AirObstacleUnitMask");
        service = std::make_unique<engine::PathService>();
        service->SetObstacleQuery(std::make_shared<engine::PhysicsObstacleQuery>());
        engine::GridGraphSettings settings;
        settings.name = "Ground";
        settings.width = Columns;
        settings.depth = static_cast<int>(Rows * 1.5f);
        settings.center = origin + glm::vec3(Columns * 0.5f, 0.f, Rows * 0.75f);
        settings.collision.diameter = 0.5f;
        settings.collision.mask = engine::LayerMask::GetMask({"ObstacleUnitMask"});
        graph = &service->AddGridGraph(settings);
        service->Scan();
        map = std::make_unique<KV::UnitTileMapManager>();
        map->UseWorkerThread(false);
        map->OnAwake();
    }
    ~FieldPaths() {
        if (!map->IsDisposed()) map->OnDispose();
        map.reset();
        service.reset();
        engine::LayerMask::ResetNames();
    }
    FieldPaths(const FieldPaths&) = delete;
    FieldPaths& operator=(const FieldPaths&) = delete;

    bool Blocked(const glm::vec3& p) const { return !graph->node(graph->NearestNodeIndex(p)).walkable; }

    std::unique_ptr<engine::PathService> service;
    engine::GridGraph* graph = nullptr;
    std::unique_ptr<KV::UnitTileMapManager> map;
};

} // namespace testing_support
