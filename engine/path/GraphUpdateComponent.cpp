/*
 * Builds a graph update from a component's settings and outline points and hands it to a path
 * service. Each Apply makes a new object, so later edits to the component do not reach an update
 * already handed over.
 */
#include "engine/path/GraphUpdateComponent.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/path/PathService.h"

namespace engine {

GraphUpdateObject GraphUpdateComponent::MakeUpdate() const {
    GraphUpdateObject u;
    // This marks the update as an outline even when there are too few points, so it then covers no
    // nodes.
    u.SetShape(points, convex);
    u.updatePhysics = updatePhysics;
    u.modifyWalkability = modifyWalkability;
    u.setWalkability = setWalkability;
    u.modifyTag = modifyTag;
    u.setTag = setTag;
    u.addPenalty = addPenalty;
    u.graphMask = graphMask;
    return u;
}

bool GraphUpdateComponent::Apply(PathService* service) const {
    PathService* s = service ? service : PathService::Active();
    if (!s) {
        log::Warning("Graph update \"{}\": no path service to apply it to", name());
        return false;
    }
    s->UpdateGraphs(MakeUpdate());
    return true;
}

void GraphUpdateComponent::Load(const nlohmann::json& p) {
    // Each fallback is the member's present value, so a missing key leaves that setting unchanged.
    convex = p.value("convex", convex);
    updatePhysics = p.value("updatePhysics", updatePhysics);
    modifyWalkability = p.value("modifyWalkability", modifyWalkability);
    setWalkability = p.value("setWalkability", setWalkability);
    modifyTag = p.value("modifyTag", modifyTag);
    setTag = p.value("setTag", setTag);
    addPenalty = p.value("addPenalty", addPenalty);
    graphMask = p.value("graphMask", graphMask);
}

} // namespace engine
