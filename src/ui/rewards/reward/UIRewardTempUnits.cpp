#include "ui/rewards/reward/UIReward.h"

// The temporary unit preview of the package view and the hero attribute comparison.

namespace KV {

void UIReward::ShowTempUnit(const RewardPtr& /*reward*/) {}

void UIReward::ClearTempUnitUI() {}

std::string UIReward::GetUnitName(const UnitVO& /*vo*/) { return {}; }

void UIReward::SetHeroAttributeShow(AUnitComponent* /*aCannonComponent*/) {}

} // namespace KV
