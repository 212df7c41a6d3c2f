#pragma once
#include "battle/units/base/UnitKindFactory.h"

namespace KV {

// Builds the camp bases: a SelfDeliverBase for a record of Subclass 1, a MainBase for
// 0 and none for any other value. Its pools also hold the base cannon (Camp), which no
// record builds: it is handed back and released with the bases.
class CampFactory : public UnitKindFactory {
public:
    AUnit* Build(const UnitVO& vo, const BeforeInit& beforeInit) override;
    void ReleaseCache() override;
    void Release() override;
};

} // namespace KV
