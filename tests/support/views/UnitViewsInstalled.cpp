#include "battle/views/UnitHud.h"

// Linked into the test programs whose units show their HUD views as in the game: the
// views are installed before the first test runs.
namespace {

struct InstallUnitViews {
    InstallUnitViews() { KV::UnitHud::InstallForUnits(); }
} const installUnitViews;

} // namespace
