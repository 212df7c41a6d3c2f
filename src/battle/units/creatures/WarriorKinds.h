#pragma once
#include "battle/units/creatures/AWarrior.h"

namespace KV {

// The four plain warrior kinds: reach, flight and water are read from the record's
// bits by the creature core, so the kinds differ only in their WarriorType.
class MeleeWarrior final : public AWarrior {
public:
    KV_FRAMEWORK_PARENT(MeleeWarrior, AWarrior)
    MeleeWarrior() : AWarrior(WarriorType::Melee, "MeleeWarrior") {}
};

class FlyMeleeWarrior final : public AWarrior {
public:
    KV_FRAMEWORK_PARENT(FlyMeleeWarrior, AWarrior)
    FlyMeleeWarrior() : AWarrior(WarriorType::FlyMelee, "FlyMeleeWarrior") {}
};

class RangeWarrior final : public AWarrior {
public:
    KV_FRAMEWORK_PARENT(RangeWarrior, AWarrior)
    RangeWarrior() : AWarrior(WarriorType::Range, "RangeWarrior") {}
};

class FlyRangeWarrior final : public AWarrior {
public:
    KV_FRAMEWORK_PARENT(FlyRangeWarrior, AWarrior)
    FlyRangeWarrior() : AWarrior(WarriorType::FlyRange, "FlyRangeWarrior") {}
};

} // namespace KV
