#pragma once

namespace engine {

// Makes the navigation-mesh components known to templates: "NavMeshService",
// "NavMeshAgent", "NavMeshObstacle".
void RegisterNavComponents();

} // namespace engine
