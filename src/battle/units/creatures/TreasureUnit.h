#pragma once
#include <optional>

#include "battle/units/creatures/AWarrior.h"
#include "data/tables/stage/StageBonusRewardVO.h"

namespace KV {

// A creature that carries a stage bonus reward and grants it at its death; its attack
// value names the reward record.
class TreasureUnit final : public AWarrior {
public:
    KV_FRAMEWORK_PARENT(TreasureUnit, AWarrior)
    TreasureUnit() : AWarrior(WarriorType::Treasure, "TreasureUnit") {}

    void Init(UnitVO vo) override;
    // Grants the reward (nothing, with a log line, without its record), then dies as a warrior.
    void Dead() override;
    const std::optional<StageBonusRewardVO>& Reward() const { return stageBonusRewardVO; }

private:
    std::optional<StageBonusRewardVO> stageBonusRewardVO;
};

} // namespace KV
