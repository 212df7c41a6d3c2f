#pragma once
#include <cstdint>

#include "battle/units/base/UnitKindFactory.h"

namespace KV {

// Builds the camps: a SelfDeliverBase for a record of Subclass 1, a MainBase for 0,
// the player's base cannon (Camp) for 2 and none for any other value.
class CampFactory : public UnitKindFactory {
public:
    static constexpr std::int32_t CannonSubclass = 2;

    AUnit* Build(const UnitVO& vo, const BeforeInit& beforeInit) override;
    void ReleaseCache() override;
    void Release() override;
};

} // namespace KV
