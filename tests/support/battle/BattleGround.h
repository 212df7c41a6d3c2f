#pragma once
#include <fstream>
#include <memory>
#include <optional>
#include <vector>

#include <nlohmann/json.hpp>

#include "battle/map/UnitTileMapManager.h"
#include "engine/path/PathService.h"
#include "engine/path/PathServiceComponent.h"
#include "engine/path/PhysicsObstacleQuery.h"
#include "engine/scene/LayerMask.h"
#include "support/EngineTest.h"
#include "support/battle/FieldBattleManager.h"

namespace testing_support {

// The ground of a field battle: a path service with one ground graph over the 14 x 24
// cells (by default nodes half a world unit apart, blocked by the ground obstacle
// layer; or the graph of the shipped battle scene) and the fight's cell-effect map
// without its worker thread, both linked to the manager.
class BattleGround {
public:
    explicit BattleGround(KV::doubles::FieldBattleManager& manager,
                          std::optional<engine::GridGraphSettings> graphSettings = std::nullopt)
        : manager_(manager) {
        engine::LayerMask::SetLayerName(14, "ObstacleUnitMask");
        engine::LayerMask::SetLayerName(15, "AirObstacleUnitMask");
        path = std::make_unique<engine::PathService>();
        path->SetObstacleQuery(std::make_shared<engine::PhysicsObstacleQuery>());
        engine::GridGraphSettings settings;
        settings.width = 28;
        settings.depth = 72;
        settings.nodeSize = 0.5f;
        settings.center = manager.origin + glm::vec3(7.f, 0.f, 18.f);
        settings.collision.diameter = 0.3f;
        settings.collision.mask = engine::LayerMask::GetMask({"ObstacleUnitMask"});
        graph = &path->AddGridGraph(graphSettings ? *graphSettings : settings);
        path->Scan();
        map = std::make_unique<KV::UnitTileMapManager>();
        map->SetBattleSource([&manager] { return &manager; });
        map->UseWorkerThread(false);
        map->OnAwake();
        manager.effectMap = map.get();
    }
    ~BattleGround() {
        manager_.effectMap = nullptr;
        if (!map->IsDisposed()) map->OnDispose();
        map.reset();
        path.reset();
        engine::LayerMask::ResetNames();
    }

    // The ground graph of the shipped battle scene (content/Resources/Scenes/
    // Battle.prefab.json) as the scene's path service reads it, over the battle's
    // layer names.
    static engine::GridGraphSettings ShippedGraph() {
        engine::LayerMask::SetLayerName(14, "ObstacleUnitMask");
        engine::LayerMask::SetLayerName(15, "AirObstacleUnitMask");
        std::ifstream in(SourceDir() / "content/Resources/Scenes/Battle.prefab.json");
        const nlohmann::json scene = nlohmann::json::parse(in);
        engine::PathServiceComponent reader;
        for (const auto& child : scene.at("children"))
            for (const auto& component : child.value("components", nlohmann::json::array()))
                if (component.value("type", std::string()) == "PathService") reader.Load(component);
        if (reader.service().graphCount() == 0) return {};
        return reader.service().graph(0)->settings();
    }

    bool Blocked(const glm::vec3& at) const { return !graph->node(graph->NearestNodeIndex(at)).walkable; }
    std::vector<bool> Walkable() const {
        std::vector<bool> nodes;
        for (int i = 0; i < graph->nodeCount(); ++i) nodes.push_back(graph->node(i).walkable);
        return nodes;
    }
    // Whether the graph as the updates left it is what a full scan finds now.
    bool MatchesFreshScan() {
        const std::vector<bool> updated = Walkable();
        path->Scan();
        return updated == Walkable();
    }
    std::size_t BlockedCount() const {
        std::size_t n = 0;
        for (bool walkable : Walkable()) n += walkable ? 0 : 1;
        return n;
    }

    std::unique_ptr<engine::PathService> path;
    engine::GridGraph* graph = nullptr;
    std::unique_ptr<KV::UnitTileMapManager> map;

private:
    KV::doubles::FieldBattleManager& manager_;
};

} // namespace testing_support
