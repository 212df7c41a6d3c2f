#include "ui/rewards/reward/UIReward.h"

#include "engine/tween/Tween.h"
#include "progression/run/Reward.h"

namespace KV {

UIReward::UIReward()
    : TWQUIPage(UIType::Normal, UIMode::DoNothing, UICollider::Normal, UISType::Last, UIExceptable::False) {}

UIReward::~UIReward() = default;

void UIReward::Awake(engine::GameObject* go) { WQUIPage::Awake(go); }
void UIReward::Active() { WQUIPage::Active(); }
void UIReward::Hide() { WQUIPage::Hide(); }
void UIReward::ShowRewards(const RewardList&, const std::vector<std::int32_t>*) {}
void UIReward::RebuildReward() {}
void UIReward::ShowRewardView(bool) {}
void UIReward::ShowMainOptions() {}
void UIReward::AddRewardToMainOption(const RewardPtr&, std::int32_t) {}
void UIReward::RemoveRewardFromMainOption(const RewardPtr&) {}
void UIReward::OnClearMainOptionCallback() {}
void UIReward::DefaultClearMainOptionAction() {}
void UIReward::SetClearMainOptionAction(Action) {}
void UIReward::SetReturnAction(Action) {}
void UIReward::DefaultReturnAction() {}
void UIReward::ClearMainOptions() {}
void UIReward::ClearSubOptions() {}
void UIReward::ReleaseSubOptions() {}
void UIReward::ReleaseAllOptions() {}
void UIReward::SetAdBtnState(bool) {}
void UIReward::DiamondSet(std::int32_t) {}
void UIReward::SetDaile(engine::GameObject*, const std::vector<std::int32_t>&) {}
void UIReward::ShowFixTowerItem(const RewardPtr&) {}
void UIReward::ShowChallengeReward() {}
void UIReward::SetBtn() {}
std::string UIReward::FitCardText(const std::string&, bool&) { return {}; }
std::int32_t UIReward::RecordTag(RecordType) { return 0; }
void UIReward::SetTriggerUsable(E_UITrigger, bool, bool) {}
engine::GameObject* UIReward::ConfirmGroup() const { return nullptr; }
void UIReward::ReleaseHeroPreview() {}
void UIReward::Keep(std::shared_ptr<engine::Tween>) {}
void UIReward::BindButtons() {}
void UIReward::BindAdEvents() {}
void UIReward::OnConfirmPackage() {}
void UIReward::OnReturn() {}
void UIReward::OnViewBattle() {}
void UIReward::OnViewMagic() {}
void UIReward::CloseTempUnitPanel() {}
void UIReward::OnHeroTips() {}
void UIReward::ShowFirstView() {}
void UIReward::CompleteAndClose() {}
void UIReward::TakeWealthOption(const RewardPtr&, engine::GameObject*) {}
void UIReward::OnGiveUpPackage() {}
void UIReward::OnRefreshByVideo() {}
void UIReward::RecordTaken(const RewardPtr&) {}
void UIReward::SelectFixTowerItem(const RewardPtr&, AUnit*, engine::GameObject*) {}
void UIReward::OnPayFixTower() {}
void UIReward::OnFreeFixTower() {}
void UIReward::OnGiveUpFixTower() {}
void UIReward::RepairFixTower(const RewardPtr&, AUnit*, engine::GameObject*) {}
void UIReward::OnRouletteTap() {}
void UIReward::Spin() {}
void UIReward::CountUpWealth() {}
void UIReward::OnCollectOnce() {}
void UIReward::OnCollectByVideo() {}
void UIReward::CollectChallengeWealth(std::int32_t) {}

} // namespace KV
