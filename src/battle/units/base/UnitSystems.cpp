/*
 * Marks the update and dormancy systems of units and their components, so that one call covers
 * both object types.
 */
#include "battle/units/base/UnitSystems.h"

#include "core/ecs/EvenSystemAttribute.h"

namespace KV {

void UnitSystems::Register() {
    EvenSystemAttribute::Mark<AUnitUpdateSystem>();
    EvenSystemAttribute::Mark<AUnitDormancySystem>();
    EvenSystemAttribute::Mark<AUnitComponentUpdateSystem>();
    EvenSystemAttribute::Mark<AUnitComponentDormancySystem>();
}

} // namespace KV
