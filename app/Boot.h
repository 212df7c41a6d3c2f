#pragma once
#include "AppOptions.h"

namespace app {

// Log file, seed, folders, the resource root and the registries: everything a run
// needs before the first service is reached.
void PrepareProcess(const AppOptions& options);

// Links the subsystems above the framework and puts the start-up object
// "Bootstrap" into the first scene; the start-up then runs with the frames.
void StartGame();

} // namespace app
