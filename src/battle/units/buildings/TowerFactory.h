#pragma once
#include "battle/units/base/UnitKindFactory.h"

namespace KV {

class ATower;

// Builds the tower class a record's Subclass names: 0 Cannon, 1 RestorationCrystal,
// 2 InvincibleAura, 3 FireDragonAura, 5 Mortar, 6 FireCannon; any other gives none.
// Towers live in the unit hub, parked per concrete class.
class TowerFactory : public UnitKindFactory {
public:
    static ATower* BuildCannon(const UnitVO& unitVO, const BeforeInit& beforeInitCallback = {});

    AUnit* Build(const UnitVO& vo, const BeforeInit& beforeInit) override;
    void ReleaseCache() override;
    void Release() override;
};

} // namespace KV
