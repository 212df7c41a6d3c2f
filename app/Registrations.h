#pragma once

namespace app {

// Registers every library's component types, systems and services with the
// registries below them. Runs once at start, before anything reaches a service.
void RegisterLibraries();

// Fills the flows' links to the subsystems above the framework with what this build
// holds (see KV::FlowLinks); a link already set stays. Runs on a fresh hub, before
// the start-up.
void LinkUpperSubsystems();

} // namespace app
