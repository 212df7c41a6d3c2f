/*
 * Reads grid graph settings out of a scene template's JSON and feeds them to a path service the
 * component owns. Both constructors make that service disabled and give it an obstacle query, so
 * graphs can be added before the enable hook switches it on. A later load replaces the graphs but
 * keeps the service and its query.
 */
#include "engine/path/PathServiceComponent.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/path/PhysicsObstacleQuery.h"
#include "engine/scene/JsonValues.h"
#include "engine/scene/LayerMask.h"

namespace engine {
namespace {

ObstacleShape ShapeNamed(const std::string& name, const std::string& graph) {
    if (name == "Point") return ObstacleShape::Point;
    if (name == "Sphere") return ObstacleShape::Sphere;
    if (name == "Box") return ObstacleShape::Box;
    if (name != "Capsule") log::Warning("Path graph \"{}\": unknown test shape \"{}\", using Capsule", graph, name);
    return ObstacleShape::Capsule;
}

// Keys that are absent keep the defaults of GridGraphSettings; a value of an incompatible type
// makes the JSON library throw.
GridGraphSettings ReadGraph(const nlohmann::json& g) {
    GridGraphSettings s;
    s.name = g.value("name", std::string());
    s.width = g.value("width", s.width);
    s.depth = g.value("depth", s.depth);
    s.nodeSize = g.value("nodeSize", s.nodeSize);
    s.center = json::Get(g, "center", s.center, json::ToVector3);
    const int neighbours = g.value("neighbours", 8);
    if (neighbours != 4 && neighbours != 8)
        log::Warning("Path graph \"{}\": {} neighbours is not a choice, using 8", s.name, neighbours);
    // Anything but 4 ends as Eight: 6 is logged and then treated as 8.
    s.neighbours = neighbours == 4 ? NeighbourMode::Four : NeighbourMode::Eight;
    s.cutCorners = g.value("cutCorners", s.cutCorners);
    s.initialPenalty = g.value("initialPenalty", s.initialPenalty);
    if (auto it = g.find("collision"); it != g.end()) {
        const auto& c = *it;
        auto& col = s.collision;
        col.collisionCheck = c.value("check", col.collisionCheck);
        col.shape = ShapeNamed(c.value("shape", std::string("Capsule")), s.name);
        col.diameter = c.value("diameter", col.diameter);
        col.height = c.value("height", col.height);
        col.offset = c.value("offset", col.offset);
        // Clears the default mask so that only the listed layers count. A "collision" block
        // without "layers" therefore leaves 0, for which PhysicsObstacleQuery reports nothing
        // blocked.
        col.mask = 0;
        for (const auto& layer : c.value("layers", std::vector<std::string>{})) {
            const int index = LayerMask::NameToLayer(layer);
            if (index < 0) {
                log::Warning("Path graph \"{}\": unknown layer \"{}\"", s.name, layer);
                continue;
            }
            // Layer 3 sets bit 3, value 8; a layer listed twice changes nothing.
            col.mask |= 1u << index;
        }
    }
    return s;
}

} // namespace

PathServiceComponent::PathServiceComponent() : service_(std::make_unique<PathService>()) {
    service_->SetEnabled(false);
    service_->SetObstacleQuery(std::make_shared<PhysicsObstacleQuery>());
}

// Graphs are added anew from their settings, in the same index order. The copy starts disabled
// even when the other is enabled.
PathServiceComponent::PathServiceComponent(const PathServiceComponent& other)
    : ComponentOf<PathServiceComponent>(other), service_(std::make_unique<PathService>()) {
    service_->SetEnabled(false);
    for (int i = 0; i < other.service_->graphCount(); ++i) service_->AddGridGraph(other.service_->graph(i)->settings());
    service_->SetObstacleQuery(other.service_->obstacleQueryShared());
}

PathServiceComponent::~PathServiceComponent() = default;

// Without "graphs" the present graphs stay; an empty list removes them.
void PathServiceComponent::Load(const nlohmann::json& p) {
    auto it = p.find("graphs");
    if (it == p.end()) return;
    service_->ClearGraphs();
    for (const auto& g : it->get_ref<const nlohmann::json::array_t&>()) service_->AddGridGraph(ReadGraph(g));
}

} // namespace engine
