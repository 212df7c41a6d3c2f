/*
 * Converts unit pointers between class and interfaces; only the overload taking an IUnit needs a
 * run-time check.
 */
#include "battle/units/base/IUnitReadout.h"

#include "battle/units/base/AUnit.h"

namespace KV {

const IUnitReadout* IUnitReadout::Of(const AUnit* unit) { return unit; }

const IUnitReadout* IUnitReadout::Of(const IUnit* unit) { return dynamic_cast<const AUnit*>(unit); }

IUnit* IUnitReadout::UnitOf(AUnit* unit) { return unit; }

} // namespace KV
