/*
 * Picks the deliver unit class by Subclass and passes the record on to the base's Make. Both
 * classes appear again in the two release methods, which have to stay in step with the switch.
 */
#include "battle/units/camps/DeliverUnitFactory.h"

#include "battle/units/camps/ADeliverUnit.h"

namespace KV {

AUnit* DeliverUnitFactory::Build(const UnitVO& vo, const BeforeInit& beforeInit) {
    switch (vo.Subclass) {
        case 0: return Make<StaticTargetDeliverUnit>(vo, beforeInit);
        case 1: return Make<ParabolaTargetDeliverUnit>(vo, beforeInit);
        default: return nullptr;
    }
}

void DeliverUnitFactory::ReleaseCache() {
    ReleaseCacheOf<StaticTargetDeliverUnit>();
    ReleaseCacheOf<ParabolaTargetDeliverUnit>();
}

void DeliverUnitFactory::Release() {
    ReleaseOf<StaticTargetDeliverUnit>();
    ReleaseOf<ParabolaTargetDeliverUnit>();
}

} // namespace KV
