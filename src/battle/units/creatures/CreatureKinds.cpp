/*
 * Registers one newly built factory per unit kind, warrior and monster, so that both kinds can be
 * reached through the unit factory.
 */
#include "battle/units/creatures/CreatureKinds.h"

#include <memory>

#include "battle/units/base/UnitFactory.h"
#include "battle/units/creatures/MonsterFactory.h"
#include "battle/units/creatures/WarriorFactory.h"

namespace KV {

void CreatureKinds::Register() {
    UnitFactory::RegisterKind(UnitKind::Warrior, std::make_unique<WarriorFactory>());
    UnitFactory::RegisterKind(UnitKind::Monster, std::make_unique<MonsterFactory>());
}

} // namespace KV
