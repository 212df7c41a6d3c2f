/*
 * Ties the path component types to their template names in the shared registry; templates refer to
 * these strings, so changing one breaks the templates that use it.
 */
#include "engine/path/PathComponents.h"

#include "engine/path/GraphUpdateComponent.h"
#include "engine/path/PathAgentComponent.h"
#include "engine/path/PathServiceComponent.h"
#include "engine/scene/ComponentRegistry.h"

namespace engine {

void RegisterPathComponents() {
    auto& registry = ComponentRegistry::Instance();
    registry.Register<PathServiceComponent>("PathService");
    registry.Register<PathAgentComponent>("PathAgent");
    registry.Register<GraphUpdateComponent>("GraphUpdate");
}

} // namespace engine
