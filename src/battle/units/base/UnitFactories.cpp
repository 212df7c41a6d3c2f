/*
 * Lets callers that know only IUnit and IUnitComponent build and recycle units and components, by
 * passing each call on to UnitFactory or UnitComponentFactory.
 */
#include "battle/units/base/UnitFactories.h"

#include "battle/units/base/AUnit.h"
#include "battle/units/base/AUnitComponent.h"
#include "battle/units/base/UnitComponentFactory.h"
#include "battle/units/base/UnitFactory.h"

namespace KV {

IUnit* UnitFactories::BuildUnit(const UnitVO& vo) { return UnitFactory::BuildUnit(vo); }

IUnit* UnitFactories::BuildUnitOf(IBattleBody* fight, const UnitVO& vo) { return UnitFactory::BuildUnit(fight, vo); }

void UnitFactories::RecycleUnit(IUnit* unit) { UnitFactory::Recycle(dynamic_cast<AUnit*>(unit)); }

IUnitComponent* UnitFactories::BuildComponent(const ComponentVO& vo) {
    return UnitComponentFactory::BuildCannonComponent(vo);
}

void UnitFactories::RecycleComponent(IUnitComponent* component) {
    // The cast gives null for a null component or one of another class, and Recycle ignores null.
    UnitComponentFactory::Recycle(dynamic_cast<AUnitComponent*>(component));
}

} // namespace KV
