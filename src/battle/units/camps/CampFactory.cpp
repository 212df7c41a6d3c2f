/*
 * Chooses the camp class from the record's Subclass and hands the record to the base's Make. Both
 * release calls go through the same three classes, so a class added to the switch needs a line in
 * each.
 */
#include "battle/units/camps/CampFactory.h"

#include "battle/units/camps/Camp.h"
#include "battle/units/camps/SelfDeliverBase.h"

namespace KV {

AUnit* CampFactory::Build(const UnitVO& vo, const BeforeInit& beforeInit) {
    switch (vo.Subclass) {
        case 0: return Make<MainBase>(vo, beforeInit);
        case 1: return Make<SelfDeliverBase>(vo, beforeInit);
        case CannonSubclass: return Make<Camp>(vo, beforeInit);
        default: return nullptr;
    }
}

void CampFactory::ReleaseCache() {
    ReleaseCacheOf<MainBase>();
    ReleaseCacheOf<SelfDeliverBase>();
    ReleaseCacheOf<Camp>();
}

void CampFactory::Release() {
    ReleaseOf<MainBase>();
    ReleaseOf<SelfDeliverBase>();
    ReleaseOf<Camp>();
}

} // namespace KV
