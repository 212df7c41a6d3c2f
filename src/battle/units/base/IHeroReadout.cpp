/*
 * Finds a unit's hero interface by dynamic_cast, which gives null both for a null pointer and for
 * an object that does not implement it.
 */
#include "battle/units/base/IHeroReadout.h"

#include "battle/units/base/IUnitReadout.h"
#include "contracts/IUnit.h"

namespace KV {

const IHeroReadout* IHeroReadout::Of(const IUnitReadout* unit) { return dynamic_cast<const IHeroReadout*>(unit); }

IHeroReadout* IHeroReadout::Of(IUnitReadout* unit) { return dynamic_cast<IHeroReadout*>(unit); }

IHeroReadout* IHeroReadout::Of(IUnit* unit) { return dynamic_cast<IHeroReadout*>(unit); }

} // namespace KV
