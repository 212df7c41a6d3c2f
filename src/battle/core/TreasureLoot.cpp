/*
 * Gathers values per loot kind in an optional list and, on submission, walks that list once to
 * extend the caller's two vectors. The first Add engages the optional and Submit resets it, so a
 * second Submit with no Add in between returns false and pays nothing.
 */
#include "battle/core/TreasureLoot.h"

#include <algorithm>

#include "core/hub/SingletonHub.h"
#include "data/store/RecordType.h"
#include "data/tables/stage/StageRewardVODictionary.h"
#include "progression/run/Reward.h"

namespace KV {

void TreasureLoot::Add(std::int32_t kind, std::int32_t value) {
    if (!loot_) loot_.emplace();
    auto it = std::find_if(loot_->begin(), loot_->end(), [kind](const auto& entry) { return entry.first == kind; });
    // The insert may move the whole list, so the iterator is taken from its result; the old end
    // iterator would be stale.
    if (it == loot_->end()) it = loot_->insert(loot_->end(), {kind, {}});
    it->second.push_back(value);
}

bool TreasureLoot::Submit(Rewards& rewards, std::vector<std::int32_t>& icons) {
    if (!loot_) return false;
    const StageRewardVODictionary& table = Singleton<StageRewardVODictionary>::Dock();
    for (const auto& [kind, values] : *loot_) {
        if (kind == RewardGroupKind) {
            for (std::int32_t group : values) {
                // Starts empty for each value, so the drops of one group are not paid again with
                // the next.
                std::vector<std::int32_t> drops;
                std::vector<std::int32_t> rolled = table.GetIconsByGroupId(group, drops);
                icons.insert(icons.end(), rolled.begin(), rolled.end());
                for (std::int32_t drop : drops)
                    if (auto reward = Reward::InitRewardByRewardID(drop, table.GetRewardTypeByDropId(group, drop),
                                                                   RewardGetDelay::Delay))
                        rewards.push_back(std::move(reward));
            }
        } else if (kind == BattleStarKind) {
            // Values 2 and 3 become a single reward of 5 with one icon.
            std::int32_t stars = 0;
            for (std::int32_t value : values) stars += value;
            rewards.push_back(std::make_shared<Reward>(RewardType::Wealth, 0, std::nullopt, std::nullopt, std::nullopt,
                                                       std::nullopt, RecordType::BattleStar, stars));
            icons.push_back(1);
        }
    }
    loot_.reset();
    return true;
}

} // namespace KV
