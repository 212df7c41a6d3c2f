#pragma once
#include "battle/units/base/UnitKindFactory.h"

namespace KV {

class AEvaPlus;

// Builds the environment piece a record's Subclass names: 0 Ice, 1 Grass, 2 Stone,
// 3 WaterCorner; any other gives none.
class EvaPlusFactory : public UnitKindFactory {
public:
    static AEvaPlus* BuildEvaPlus(const UnitVO& unitVO, const BeforeInit& beforeInitCallback = {});

    AUnit* Build(const UnitVO& vo, const BeforeInit& beforeInit) override;
    void ReleaseCache() override;
    void Release() override;
};

} // namespace KV
