#pragma once
#include "battle/units/base/UnitKindFactory.h"

namespace KV {

// Builds the skill deliverers: a ParabolaTargetDeliverUnit for a record of Subclass 1,
// a StaticTargetDeliverUnit for 0 and none for any other value.
class DeliverUnitFactory : public UnitKindFactory {
public:
    AUnit* Build(const UnitVO& vo, const BeforeInit& beforeInit) override;
    void ReleaseCache() override;
    void Release() override;
};

} // namespace KV
