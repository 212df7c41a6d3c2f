#pragma once

namespace engine {

// Makes the path components known to templates: "PathService", "PathAgent", "GraphUpdate".
void RegisterPathComponents();

} // namespace engine
