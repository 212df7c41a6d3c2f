#pragma once
#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

#include "engine/path/GraphUpdateObject.h"
#include "engine/scene/Component.h"

namespace engine {

class PathService;

// A graph-update object on a scene object: its settings come from the template and
// the outline points are given by the code that applies it. Apply() queues the update
// on the active path service; the settings are read at that moment, so one component
// can serve many outlines in turn.
// Template properties: "convex", "updatePhysics", "modifyWalkability", "setWalkability",
// "modifyTag", "setTag", "addPenalty", "graphMask".
class GraphUpdateComponent final : public ComponentOf<GraphUpdateComponent> {
public:
    std::vector<glm::vec3> points;  // world positions, in outline order
    bool convex = false;
    bool updatePhysics = false;
    bool modifyWalkability = false;
    bool setWalkability = false;
    bool modifyTag = false;
    std::uint32_t setTag = 0;
    int addPenalty = 0;
    std::uint32_t graphMask = ~0u;

    // The update these settings describe over the current points.
    GraphUpdateObject MakeUpdate() const;
    // Queues it on `service` (the active one when null); false, with a log line, without one.
    bool Apply(PathService* service = nullptr) const;

    void Load(const nlohmann::json& properties) override;
};

} // namespace engine
