#pragma once
#include "battle/units/base/UnitKindFactory.h"

namespace KV {

// Builds the camp bases: a SelfDeliverBase for a record of Subclass 1, a MainBase for
// 0 and none for any other value.
class CampFactory : public UnitKindFactory {
public:
    AUnit* Build(const UnitVO& vo, const BeforeInit& beforeInit) override;
    void ReleaseCache() override;
    void Release() override;
};

} // namespace KV
