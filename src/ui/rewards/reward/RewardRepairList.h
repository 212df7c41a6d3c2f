#pragma once
#include "ui/rewards/reward/UIReward.h"

namespace engine {
class GameObject;
} // namespace engine

namespace KV {

class IUnit;

// The repair list of the reward page: one item per building broken in the last fight;
// the player picks one and rebuilds it for `UIReward::FixTowerPrice` diamonds or for
// free, or gives the offer up. Owned by the page and working on its repair fields
// (fixTowerPanel, fixTowerItems, fixGroup, the confirm and give-up actions); main
// thread only.
class RewardRepairList {
public:
    using Action = UIReward::Action;
    using RewardPtr = UIReward::RewardPtr;

    explicit RewardRepairList(UIReward& page) : page_(page) {}
    RewardRepairList(const RewardRepairList&) = delete;
    RewardRepairList& operator=(const RewardRepairList&) = delete;

    void ShowFixTowerItem(const RewardPtr& reward);
    // The pay, free and give-up buttons.
    void OnPayFixTower();
    void OnFreeFixTower();
    void OnGiveUpFixTower();

private:
    void SelectFixTowerItem(const RewardPtr& reward, IUnit* unit, engine::GameObject* item);
    void RepairFixTower(const RewardPtr& reward, IUnit* unit, engine::GameObject* item);

    UIReward& page_;
};

} // namespace KV
