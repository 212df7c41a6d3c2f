/*
 * Ties the template names of the navigation components to their types, so it has to run before
 * templates that use them are loaded.
 */
#include "engine/nav/NavComponents.h"

#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavMeshObstacle.h"
#include "engine/nav/NavMeshService.h"
#include "engine/scene/ComponentRegistry.h"

namespace engine {

void RegisterNavComponents() {
    auto& registry = ComponentRegistry::Instance();
    registry.Register<NavMeshService>("NavMeshService");
    registry.Register<NavMeshAgent>("NavMeshAgent");
    registry.Register<NavMeshObstacle>("NavMeshObstacle");
}

} // namespace engine
