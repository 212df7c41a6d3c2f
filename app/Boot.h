#pragma once
#include <cstdint>
#include <functional>

#include "AppOptions.h"

namespace KV {
class GameFlowHost;
}

namespace app {

// The seed of a run: the one given, else one picked now.
std::uint64_t RunSeed(const AppOptions& options);

// Seed, folders, the resource root, the run's language and the registries:
// everything a run needs before the first service is reached (the options checked,
// the seed chosen). The seed is the first line of the standard output ("seed N"):
// `--seed N` plays the run again. Installs the game's flow host and returns it: the
// run reads from it whether the start stopped and whether it checked the tables.
KV::GameFlowHost& PrepareProcess(const AppOptions& options);

// Links the subsystems above the framework, installs the services and puts the
// start-up object "Bootstrap" into the first scene; the start-up then runs with the
// frames. False (nothing put in the scene) when a service is missing: the start stops.
// `replaceServices`, when given, runs once the services are installed and before they
// are checked and the start-up object is made: a test puts its doubles in there.
bool StartGame(const std::function<void()>& replaceServices = {});

} // namespace app
