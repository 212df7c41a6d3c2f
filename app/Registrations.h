#pragma once
#include <cstdint>

namespace app {

// Registers every library's component types, systems and services with the
// registries below them. Runs at each start, before anything reaches a service: the
// classes once a process, the pages' links to the battle and the run on each fresh hub.
void RegisterLibraries();

// Links the subsystems above the framework to the registries and tables below them
// with what this build holds; a link already set stays. Runs on a fresh hub, before
// the start-up.
void LinkUpperSubsystems();

// Fills every slot of the services object (KV::Services) with this build's
// implementation, replacing what a slot held. Runs on a fresh hub, before the start-up.
// `runSeed` is the run's seed, handed to the battle models for the fights' streams.
void InstallServices(std::uint64_t runSeed);

// True when every slot of the services object is filled; otherwise logs one error line
// naming each empty slot.
bool CheckServices();

} // namespace app
