/*
 * Stands in for the game's screens in tests: each null object shows nothing and instead records
 * what it was asked to do, as call names, counts or arguments. InstallNullScreenServices puts one
 * into each screen slot, the code under test reaches them through KV::Services, and a test then
 * fetches the installed object to read its records. Callbacks handed to a page are stored and not
 * run, so a test decides when the player "answers".
 */
#include "support/NullScreenServices.h"

#include <memory>
#include <utility>

#include "contracts/Services.h"

namespace testing_support {

// Calls are appended by name in the order they come, so a test can check the sequence as well as
// the number. Most arguments are dropped.
void NullFightHud::OnDeploy() { calls.push_back("OnDeploy"); }
void NullFightHud::SetTimeCount(std::int32_t) { calls.push_back("SetTimeCount"); }
void NullFightHud::CloseFightPages() { calls.push_back("CloseFightPages"); }
void NullFightHud::ShowCampHp(std::int32_t) { calls.push_back("ShowCampHp"); }
void NullFightHud::ShowAccelerate() { calls.push_back("ShowAccelerate"); }
void NullFightHud::ShowTreasureLoot(std::int32_t, std::int32_t, const glm::vec3&) {
    calls.push_back("ShowTreasureLoot");
}
void NullFightHud::ShowTip(std::int32_t textId) {
    calls.push_back("ShowTip");
    // The text id is kept apart from the name, so a test can tell which tip was asked for.
    tips.push_back(textId);
}

int NullFightHud::Count(const std::string& name) const {
    int n = 0;
    // Compares whole names: "ShowTip" does not count a call such as "ShowTreasureLoot". A name
    // that was never recorded gives 0.
    for (const std::string& call : calls) n += call == name ? 1 : 0;
    return n;
}

void NullControllerHud::CloseDeployPage() { calls.push_back("CloseDeployPage"); }
void NullControllerHud::OnStartFight() { calls.push_back("OnStartFight"); }
void NullControllerHud::ReleaseComponentViews() { calls.push_back("ReleaseComponentViews"); }
void NullControllerHud::SetTroopButtonState(std::int32_t state) {
    calls.push_back("SetTroopButtonState");
    troopButtonState = state;
}
void NullControllerHud::SetSellable(bool, std::int32_t) { calls.push_back("SetSellable"); }
void NullControllerHud::RunGuideAction() { calls.push_back("RunGuideAction"); }
KV::WQUIPage* NullControllerHud::ShowDragCard(const std::string&) {
    calls.push_back("ShowDragCard");
    // There is no page to hand out, so code that shows a drag card has to cope with null here.
    return nullptr;
}
void NullControllerHud::SetDragCardPos(const glm::vec3&) { calls.push_back("SetDragCardPos"); }
void NullControllerHud::CloseDragCard() { calls.push_back("CloseDragCard"); }
void NullControllerHud::ShowBufferTips(std::int32_t, const glm::vec3&) { calls.push_back("ShowBufferTips"); }
void NullControllerHud::CloseBufferTips() { calls.push_back("CloseBufferTips"); }
void NullControllerHud::SetDoubleOptionBox(std::int32_t textId, std::int32_t option1TextId,
                                           std::int32_t option2TextId, Action option1, Action option2) {
    calls.push_back("SetDoubleOptionBox");
    // Both actions are moved into the record, unrun; a test plays the player's choice by calling
    // one of them.
    optionBoxes.push_back({textId, option1TextId, option2TextId, std::move(option1), std::move(option2)});
}
void NullControllerHud::CloseGuide() { calls.push_back("CloseGuide"); }
void NullControllerHud::ShowSynthesisResult(std::int32_t) { calls.push_back("ShowSynthesisResult"); }
void NullControllerHud::HideGuideArrow() { calls.push_back("HideGuideArrow"); }
// Answers with the name the test has put in hitName, whatever the position, and leaves no entry in
// calls.
std::string NullControllerHud::FirstUiHitName(const glm::vec3&) { return hitName; }

int NullControllerHud::Count(const std::string& name) const {
    int n = 0;
    for (const std::string& call : calls) n += call == name ? 1 : 0;
    return n;
}

void NullCallPage::RefreshCallPage(const KV::IBattleController::CallUnitList& offer, bool) {
    // Only the size of the offer is kept, one entry per refresh, so an empty offer shows up as 0.
    refreshed.push_back(offer.size());
}

void NullBattleResultPage::OnBattleUI() { ++battleUIs; }

void NullBattleResultPage::OnWin(Action callback) {
    outcomes.push_back("win");
    // Win and fail share this one field, so it holds the callback of the latest outcome only. The
    // battle flow waits until the test calls it.
    lastCallback = std::move(callback);
}

void NullBattleResultPage::OnFail(Action callback) {
    outcomes.push_back("fail");
    lastCallback = std::move(callback);
}

void NullBattleResultPage::CloseResultPages() { ++resultPagesClosed; }

void NullRunMapPage::ShowNodeTree() { ++shown; }

void NullRunMapPage::SelectNode(std::int32_t nodeId) { selected.push_back(nodeId); }

bool NullSettlementPage::ShowSettlement(bool won) {
    settled.push_back(won);
    // The answer is false for a win and a loss alike; only the record tells them apart.
    return false;
}

bool NullBattleRewardPage::ShowRewards(const KV::IBattleManager::RewardList& rewards, const std::vector<std::int32_t>&) {
    // Records how many rewards came, not which ones.
    shown.push_back(rewards.size());
    return false;
}

void NullHeroPages::InvokeGuideAction(const std::string& actionName) { guideActions.push_back(actionName); }

void NullHeroPages::AutoFreedSkill() { ++autoFreed; }

void InstallNullScreenServices() {
    KV::Services::Install<KV::IFightHud>(std::make_unique<NullFightHud>());
    KV::Services::Install<KV::IBattleResultPage>(std::make_unique<NullBattleResultPage>());
    KV::Services::Install<KV::IRunMapPage>(std::make_unique<NullRunMapPage>());
    KV::Services::Install<KV::ISettlementPage>(std::make_unique<NullSettlementPage>());
    KV::Services::Install<KV::IBattleRewardPage>(std::make_unique<NullBattleRewardPage>());
    KV::Services::Install<KV::IHeroPages>(std::make_unique<NullHeroPages>());
    // Built without a map; UseCellEffectMap puts in a holder that has one.
    KV::Services::Install<KV::IRunningCellEffectMap>(std::make_unique<NullRunningCellEffectMap>());
    KV::Services::Install<KV::IControllerHud>(std::make_unique<NullControllerHud>());
    KV::Services::Install<KV::IAssignPanel>(std::make_unique<NullAssignPanel>());
    KV::Services::Install<KV::ICallPage>(std::make_unique<NullCallPage>());
}

// Installs a new holder instead of changing the present one, so it belongs after
// InstallNullScreenServices, which would put the empty holder back.
void UseCellEffectMap(KV::ICellEffectMap* map) {
    KV::Services::Install<KV::IRunningCellEffectMap>(std::make_unique<NullRunningCellEffectMap>(map));
}

NullFightHud* InstalledNullFightHud() {
    if (!KV::Services::Installed<KV::IFightHud>()) return nullptr;
    // The cast goes through a pointer, so a slot filled with some other implementation gives null
    // instead of an exception. Asking Installed first keeps Get away from an empty slot.
    return dynamic_cast<NullFightHud*>(&KV::Services::Get<KV::IFightHud>());
}

NullBattleResultPage* InstalledNullBattleResultPage() {
    if (!KV::Services::Installed<KV::IBattleResultPage>()) return nullptr;
    return dynamic_cast<NullBattleResultPage*>(&KV::Services::Get<KV::IBattleResultPage>());
}

// Neither type can be deduced from an argument, so callers name both: the null class to cast to
// and the interface whose slot is read.
template <typename Null, typename I>
Null* InstalledNull() {
    if (!KV::Services::Installed<I>()) return nullptr;
    return dynamic_cast<Null*>(&KV::Services::Get<I>());
}

NullControllerHud* InstalledNullControllerHud() { return InstalledNull<NullControllerHud, KV::IControllerHud>(); }
NullAssignPanel* InstalledNullAssignPanel() { return InstalledNull<NullAssignPanel, KV::IAssignPanel>(); }
NullCallPage* InstalledNullCallPage() { return InstalledNull<NullCallPage, KV::ICallPage>(); }

} // namespace testing_support
