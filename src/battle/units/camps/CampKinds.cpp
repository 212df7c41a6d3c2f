/*
 * Connects each unit kind of the camps with its factory; the registry is given ownership of both
 * factory objects, while the assistants register through their own call.
 */
#include "battle/units/camps/CampKinds.h"

#include <memory>

#include "battle/units/base/UnitFactory.h"
#include "battle/units/camps/AAssistant.h"
#include "battle/units/camps/CampFactory.h"
#include "battle/units/camps/DeliverUnitFactory.h"

namespace KV {

void CampKinds::Register() {
    UnitFactory::RegisterKind(UnitKind::Camp, std::make_unique<CampFactory>());
    UnitFactory::RegisterKind(UnitKind::Deliver, std::make_unique<DeliverUnitFactory>());
    AAssistant::RegisterKinds();
}

} // namespace KV
