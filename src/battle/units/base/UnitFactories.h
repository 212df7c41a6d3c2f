#pragma once
#include "contracts/IUnitFactory.h"

namespace KV {

// The unit and component factories as the player model and the run reach them: the
// run's offers, the shop, the reward page and the bag build real pooled units.
class UnitFactories final : public IUnitFactory {
public:
    IUnit* BuildUnit(const UnitVO& vo) override;
    IUnit* BuildUnitOf(IBattleBody* fight, const UnitVO& vo) override;
    void RecycleUnit(IUnit* unit) override;
    IUnitComponent* BuildComponent(const ComponentVO& vo) override;
    void RecycleComponent(IUnitComponent* component) override;
};

} // namespace KV
