#pragma once
#include "battle/units/base/UnitKindFactory.h"

namespace KV {

// The monster side's factory: no monster kind exists, so it builds none (a record
// with a Subclass logs "Wroong Moster Type{0}"); it takes part in recycling and release.
class MonsterFactory final : public UnitKindFactory {
public:
    AUnit* Build(const UnitVO& vo, const BeforeInit& beforeInit) override;
    void ReleaseCache() override {}
    void Release() override {}
};

} // namespace KV
