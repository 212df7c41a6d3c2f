/*
 * Turns a record's Subclass bits into a concrete warrior kind and hands the making to the base
 * factory's templates. Both release methods go through the same six kinds, so a kind added to the
 * choice must be added to both lists too.
 */
#include "battle/units/creatures/WarriorFactory.h"

#include "battle/units/creatures/Hero.h"
#include "battle/units/creatures/TreasureUnit.h"
#include "battle/units/creatures/WarriorKinds.h"

namespace KV {

AUnit* WarriorFactory::Build(const UnitVO& vo, const BeforeInit& beforeInit) {
    const std::int32_t s = vo.Subclass;
    // The order of tests settles mixed bits: 5 (4 + 1) builds a Hero, and 3 must meet the combined
    // test before the one for bit 1 alone.
    if (s & 8) return Make<TreasureUnit>(vo, beforeInit);
    if (s & 4) return Make<Hero>(vo, beforeInit);
    if ((s & 1) && (s & 2)) return Make<FlyMeleeWarrior>(vo, beforeInit);
    if (s & 1) return Make<MeleeWarrior>(vo, beforeInit);
    if (s & 2) return Make<FlyRangeWarrior>(vo, beforeInit);
    return Make<RangeWarrior>(vo, beforeInit);
}

void WarriorFactory::ReleaseCache() {
    ReleaseCacheOf<TreasureUnit>();
    ReleaseCacheOf<Hero>();
    ReleaseCacheOf<FlyMeleeWarrior>();
    ReleaseCacheOf<MeleeWarrior>();
    ReleaseCacheOf<FlyRangeWarrior>();
    ReleaseCacheOf<RangeWarrior>();
}

void WarriorFactory::Release() {
    ReleaseOf<TreasureUnit>();
    ReleaseOf<Hero>();
    ReleaseOf<FlyMeleeWarrior>();
    ReleaseOf<MeleeWarrior>();
    ReleaseOf<FlyRangeWarrior>();
    ReleaseOf<RangeWarrior>();
}

} // namespace KV
