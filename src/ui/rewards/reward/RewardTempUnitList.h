#pragma once
#include "ui/rewards/reward/UIReward.h"

namespace KV {

// The temporary unit preview of the reward page's package view: the line-up units an
// offer built as previews, each with its face, component slots, placements left,
// synopsis and name; a tap opens the unit's sheet. Owned by the page and working on
// its preview fields (TempShowUnitPanel, tempUnitFacePref, tempUnitUiItems); main
// thread only.
class RewardTempUnitList {
public:
    using RewardPtr = UIReward::RewardPtr;

    explicit RewardTempUnitList(UIReward& page) : page_(page) {}
    RewardTempUnitList(const RewardTempUnitList&) = delete;
    RewardTempUnitList& operator=(const RewardTempUnitList&) = delete;

    void ShowTempUnit(const RewardPtr& reward);
    void ClearTempUnitUI();
    // Opens the preview (its line-up button in the package view).
    void ShowTempUnitPanel();
    // Closes the preview (its background's tap).
    void CloseTempUnitPanel();

private:
    UIReward& page_;
};

} // namespace KV
