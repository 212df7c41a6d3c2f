/*
 * Converts AUnit to IUnitCommands implicitly, and IUnit to AUnit by a run-time check.
 */
#include "battle/units/base/IUnitCommands.h"

#include "battle/units/base/AUnit.h"

namespace KV {

IUnitCommands* IUnitCommands::Of(AUnit* unit) { return unit; }

AUnit* IUnitCommands::UnitBehind(IUnit* unit) { return dynamic_cast<AUnit*>(unit); }

} // namespace KV
