#pragma once
#include "battle/units/base/UnitKindFactory.h"

namespace KV {

// Builds and pools the warrior kinds, chosen by the record's Subclass bits (first
// match): 8 TreasureUnit, 4 Hero, 1 and 2 FlyMeleeWarrior, 1 MeleeWarrior,
// 2 FlyRangeWarrior, none of these RangeWarrior.
class WarriorFactory final : public UnitKindFactory {
public:
    AUnit* Build(const UnitVO& vo, const BeforeInit& beforeInit) override;
    void ReleaseCache() override;
    void Release() override;
};

} // namespace KV
