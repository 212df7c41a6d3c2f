#pragma once
#include "AppOptions.h"

namespace app {

// Boots the game with the given options and runs its loop; returns the exit code.
int RunGame(const AppOptions& options);

} // namespace app
