#pragma once
#include "AppOptions.h"

namespace app {

// Seed, folders, the resource root, the run's language and the registries:
// everything a run needs before the first service is reached (the options checked).
void PrepareProcess(const AppOptions& options);

// Links the subsystems above the framework and puts the start-up object
// "Bootstrap" into the first scene; the start-up then runs with the frames.
void StartGame();

} // namespace app
