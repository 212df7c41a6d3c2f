/*
 * Connects the player model to the unit and component factories by storing small forwarding
 * lambdas in the shared ModelLinks. Each link is checked on its own, so a second call changes
 * nothing and a replacement has to be set before this runs.
 */
#include "battle/units/base/UnitFactoryLinks.h"

#include "battle/units/base/AUnit.h"
#include "battle/units/base/AUnitComponent.h"
#include "battle/units/base/UnitComponentFactory.h"
#include "battle/units/base/UnitFactory.h"
#include "core/hub/SingletonHub.h"
#include "data/model/ModelLinks.h"

namespace KV {

void UnitFactoryLinks::Register() {
    ModelLinks& links = Singleton<ModelLinks>::Dock();
    if (!links.BuildUnit) links.BuildUnit = [](const UnitVO& vo) -> IUnit* { return UnitFactory::BuildUnit(vo); };
    // The model knows only the interface. An object that is no AUnit casts to null, which Recycle
    // ignores.
    if (!links.RecycleUnit) links.RecycleUnit = [](IUnit* unit) { UnitFactory::Recycle(dynamic_cast<AUnit*>(unit)); };
    if (!links.BuildComponent)
        links.BuildComponent = [](const ComponentVO& vo) -> IUnitComponent* {
            return UnitComponentFactory::BuildCannonComponent(vo);
        };
    if (!links.RecycleComponent)
        links.RecycleComponent = [](IUnitComponent* component) {
            UnitComponentFactory::Recycle(dynamic_cast<AUnitComponent*>(component));
        };
}

} // namespace KV
