/*
 * Chooses the concrete environment piece from the record's Subclass and builds it through the base
 * factory's Make. Both release methods work type by type, so a piece added to the switch also
 * needs its line in each of them.
 */
#include "battle/units/buildings/EvaPlusFactory.h"

#include "battle/units/buildings/AEvaPlus.h"

namespace KV {

AEvaPlus* EvaPlusFactory::BuildEvaPlus(const UnitVO& unitVO, const BeforeInit& beforeInitCallback) {
    switch (unitVO.Subclass) {
        case 0: return Make<Ice>(unitVO, beforeInitCallback);
        case 1: return Make<Grass>(unitVO, beforeInitCallback);
        case 2: return Make<Stone>(unitVO, beforeInitCallback);
        case 3: return Make<WaterCorner>(unitVO, beforeInitCallback);
        // An unknown Subclass yields null, and Build passes it on, so callers have to expect it.
        default: return nullptr;
    }
}

AUnit* EvaPlusFactory::Build(const UnitVO& vo, const BeforeInit& beforeInit) { return BuildEvaPlus(vo, beforeInit); }

void EvaPlusFactory::ReleaseCache() {
    ReleaseCacheOf<Ice>();
    ReleaseCacheOf<Grass>();
    ReleaseCacheOf<Stone>();
    ReleaseCacheOf<WaterCorner>();
}

void EvaPlusFactory::Release() {
    ReleaseOf<Ice>();
    ReleaseOf<Grass>();
    ReleaseOf<Stone>();
    ReleaseOf<WaterCorner>();
}

} // namespace KV
