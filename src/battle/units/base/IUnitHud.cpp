#include "battle/units/base/IUnitHud.h"

namespace KV {

namespace {
// Set once at start-up to the views' own instance; read by the units.
IUnitHud* installed = nullptr;
} // namespace

IUnitHud* IUnitHud::Installed() { return installed; }

void IUnitHud::Install(IUnitHud* hud) { installed = hud; }

} // namespace KV
