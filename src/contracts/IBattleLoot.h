#pragma once
#include "contracts/BattleRoleTypes.h"

namespace KV {

// What the battle leaves behind: broken buildings, treasure, its save hook and the
// rewards of the battle just won. Main thread only.
class IBattleLoot : public BattleRoleTypes {
public:
    virtual ~IBattleLoot() = default;

    virtual void StartRecordBrokenBuildings() = 0;
    virtual void RestoreBrokenBuilding(IUnit* unit) = 0;
    virtual void SaveBrokenBuildings() = 0;
    virtual void ClearBrokenBuildings() = 0;
    virtual void RebuildBrokenBuildings() = 0;
    virtual void RecoverBrokenTowers() = 0;
    virtual void EnTreasureBoxTreasure(std::int32_t type, std::int32_t value, const glm::vec3& position) = 0;
    virtual void SaveBattle() = 0;
    // The rewards of the battle just won.
    virtual RewardList& Rewards() = 0;
    virtual void Rewards(RewardList rewards) = 0;
};

} // namespace KV
