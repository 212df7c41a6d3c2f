#pragma once
#include <type_traits>

#include "contracts/IBattleLoot.h"

namespace KV::doubles {

// The loot role of a battle that does nothing, for what a battle leaves: no broken
// buildings, no treasure, no rewards. It answers over any base that carries the role
// (the role itself, or a whole manager); a fake of the role derives from NullBattleLoot
// and overrides what its test looks at.
template <typename Base>
class NullLootOver : public Base {
    static_assert(std::is_base_of_v<IBattleLoot, Base>);

public:
    using RewardList = BattleRoleTypes::RewardList;

    void StartRecordBrokenBuildings() override {}
    void RestoreBrokenBuilding(IUnit* /*unit*/) override {}
    void SaveBrokenBuildings() override {}
    void ClearBrokenBuildings() override {}
    void RebuildBrokenBuildings() override {}
    void RecoverBrokenTowers() override {}
    void EnTreasureBoxTreasure(std::int32_t /*type*/, std::int32_t /*value*/, const glm::vec3& /*position*/) override {}
    void SaveBattle() override {}
    RewardList& Rewards() override { return Rewards_; }
    void Rewards(RewardList /*rewards*/) override {}

protected:
    RewardList Rewards_;
};

using NullBattleLoot = NullLootOver<IBattleLoot>;

} // namespace KV::doubles
