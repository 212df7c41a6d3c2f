/*
 * Gathers the offers in a fixed order: node drops, then camp repair, then the magics' revision,
 * which works on the list the first two steps filled.
 */
#include "battle/core/NodeRewards.h"

#include <memory>
#include <utility>

#include "contracts/IBattleModel.h"
#include "core/hub/SingletonHub.h"
#include "data/model/MagicObject.h"
#include "data/model/Model.h"
#include "data/store/SaveObject.h"
#include "data/tables/map/MapVODictionary.h"
#include "data/tables/stage/StageRewardVODictionary.h"
#include "progression/run/Node.h"
#include "progression/run/Reward.h"

namespace KV {

IBattleManager::RewardList NodeRewards::Build(const Node* node, const Broken& broken) {
    IBattleManager::RewardList list;
    const SaveObject& save = Model::SaveObject();
    IBattleModel* battle = Model::Battle();
    if (node) {
        const StageRewardVODictionary& table = Singleton<StageRewardVODictionary>::Dock();
        for (std::int32_t id : node->rewardIds)
            if (auto reward = Reward::InitRewardByRewardID(id, table.GetRewardTypeByDropId(node->reward, id),
                                                           RewardGetDelay::Delay))
                list.push_back(std::move(reward));
    }
    const std::int32_t missions = Singleton<MapVODictionary>::Dock().GetWorldMissionsNumByWorldID(save.MapID);
    // Without a battle the finished gate counts as 0. In a world of 5 missions, gates 0 to 3 pass
    // this test and gate 4 does not.
    if (save.CanFixTower == 0 && (battle ? battle->FinishGate() : 0) < missions - 1) {
        // The rebuilding happens now, while the offers are built, and the reward carries the
        // resulting units.
        std::vector<IUnit*> rebuilt = broken.rebuild ? broken.rebuild() : std::vector<IUnit*>{};
        if (!rebuilt.empty()) list.push_back(std::make_shared<Reward>(RewardType::FixTower, std::move(rebuilt)));
        // Must follow the rebuild, which works from this record; it also runs when nothing was
        // rebuilt.
        if (broken.clear) broken.clear();
    }
    if (MagicObject* magics = battle ? battle->MagicObj() : nullptr) magics->ReviseReward(list);
    return list;
}

} // namespace KV
