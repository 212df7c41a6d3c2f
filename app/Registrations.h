#pragma once

namespace app {

// Registers every library's component types, systems and services with the
// registries below them. Runs once at start, before anything reaches a service.
void RegisterLibraries();

} // namespace app
