#include "ui/rewards/reward/UIReward.h"

// The package view of the reward page: one card per offered unit, component or
// magic, the hero component view, and what confirming or giving up a card does.

namespace KV {

void UIReward::ShowPackageItem(const RewardPtr& /*reward*/) {}

void UIReward::ShowPackageOptions() {}

} // namespace KV
