/*
 * Builds no unit: callers get null, and a non-zero Subclass is also logged as an error.
 */
#include "battle/units/creatures/MonsterFactory.h"

#include "engine/core/Log.h"

namespace KV {

AUnit* MonsterFactory::Build(const UnitVO& vo, const BeforeInit& /*beforeInit*/) {
    if (vo.Subclass != 0) engine::log::Error("Wroong Moster Type{}", vo.Subclass);
    return nullptr;
}

} // namespace KV
