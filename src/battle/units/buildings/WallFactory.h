#pragma once
#include "battle/units/base/UnitKindFactory.h"

namespace KV {

class AWall;

// Builds the wall shape a record's Subclass names: 0 WallH, 1 WallV, 2 WallSquare;
// any other gives none.
class WallFactory : public UnitKindFactory {
public:
    static AWall* BuildWall(const UnitVO& unitVO, const BeforeInit& beforeInitCallback = {});

    AUnit* Build(const UnitVO& vo, const BeforeInit& beforeInit) override;
    void ReleaseCache() override;
    void Release() override;
};

} // namespace KV
