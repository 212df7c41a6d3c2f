/*
 * Gives the unit factory one factory object for each of the three building kinds, passing
 * ownership along with the pointer.
 */
#include "battle/units/buildings/BuildingKinds.h"

#include <memory>

#include "battle/units/base/UnitFactory.h"
#include "battle/units/buildings/EvaPlusFactory.h"
#include "battle/units/buildings/TowerFactory.h"
#include "battle/units/buildings/WallFactory.h"

namespace KV {

void BuildingKinds::Register() {
    UnitFactory::RegisterKind(UnitKind::Tower, std::make_unique<TowerFactory>());
    UnitFactory::RegisterKind(UnitKind::Wall, std::make_unique<WallFactory>());
    UnitFactory::RegisterKind(UnitKind::EvaPlus, std::make_unique<EvaPlusFactory>());
}

} // namespace KV
