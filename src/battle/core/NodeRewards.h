#pragma once
#include <functional>
#include <vector>

#include "contracts/IBattleManager.h"

namespace KV {

class IUnit;
struct Node;

// The offers of a finished fight's node, as every battle builds them: one reward per
// drop id of the node (its type from the node's reward group; a drop that builds no
// reward is skipped), then the camp repair offer while the run has not used one and
// the run is not at its world's last stages (the broken buildings rebuilt, the record
// cleared), then the run's magics revise the list. No node gives no node offers.
struct NodeRewards {
    struct Broken {
        // Rebuilds the recorded broken buildings and returns the units built.
        std::function<std::vector<IUnit*>()> rebuild;
        // Clears the record of broken buildings.
        std::function<void()> clear;
    };
    static IBattleManager::RewardList Build(const Node* node, const Broken& broken);
};

} // namespace KV
