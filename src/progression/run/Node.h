#pragma once
#include <cstdint>
#include <optional>
#include <vector>

#include "data/tables/map/UnitUnlockPermission.h"
#include "progression/run/NodePhaseType.h"
#include "progression/run/ShopVo.h"

namespace KV {

// A refresh mark the reward page keeps for one offer of a node.
struct RefreshTag {
    std::int32_t x = 0;
    std::int32_t y = 0;
    bool operator==(const RefreshTag&) const = default;
};

// One stop of a run's stage tree. Its fields are written into the save in this
// order; the reward-record lists hold the offers made at the node so that a resumed
// run offers the same again.
struct Node {
    Node() = default;
    Node(std::int32_t id, std::int32_t layer_) : nodeId(id), layer(layer_) {}

    std::int32_t nodeId = 0;
    std::int32_t layer = 0;
    // A NodeType value; 0 while no rule has typed the node.
    std::int32_t type = 0;
    std::int32_t monsterGroupLevel = 0;
    // The stage-reward group of the node's rewards (of its goods for a shop).
    std::int32_t reward = 0;
    // Links to the next outer layer.
    std::int32_t parentNum = 0;
    std::vector<std::int32_t> parentIds;
    std::vector<std::int32_t> childIds;
    // One reward icon per reward slot, and the drop id behind each, in step.
    std::vector<std::int32_t> icons;
    std::vector<std::int32_t> rewardIds;
    NodePhaseType nodePhase = NodePhaseType::Wait;
    std::vector<std::int32_t> rewardWealth;
    std::vector<std::int32_t> rewardUnits;
    std::vector<std::int32_t> rewardProps;
    std::vector<std::int32_t> rewardPropsToUnitsID;
    std::vector<std::int32_t> rewardMagics;
    std::vector<std::int32_t> rewardFixs;
    std::vector<std::int32_t> rewardChallengeWealth;
    std::int32_t mapGroup = 0;
    std::int32_t mapBirthArea = 0;
    // Why the node's last fight was lost; 0 when none.
    std::int32_t isFinish = 0;
    // The shop slots stored for a shop node.
    std::vector<ShopVo> dropDetailId;
    std::vector<RefreshTag> rewardRefreshTags;
    // The rule's extra placement permissions while the node is current; none when
    // the rule gave none.
    std::optional<UnitUnlockPermission> unlockPermission;

    // Forgets the lost fight and its recorded offers (a replay).
    void RecoverPlayResult();
    // Empties the seven reward-record lists (not the shop slots).
    void ClearRecords();
    // Any of the seven reward-record lists holds something.
    bool HasRecords() const;
};

} // namespace KV
