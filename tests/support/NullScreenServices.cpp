#include "support/NullScreenServices.h"

#include <memory>
#include <utility>

#include "contracts/Services.h"

namespace testing_support {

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
    tips.push_back(textId);
}

int NullFightHud::Count(const std::string& name) const {
    int n = 0;
    for (const std::string& call : calls) n += call == name ? 1 : 0;
    return n;
}

void NullBattleResultPage::OnBattleUI() { ++battleUIs; }

void NullBattleResultPage::OnWin(Action callback) {
    outcomes.push_back("win");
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
    return false;
}

bool NullBattleRewardPage::ShowRewards(const KV::IBattleManager::RewardList& rewards, const std::vector<std::int32_t>&) {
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
    KV::Services::Install<KV::IRunningCellEffectMap>(std::make_unique<NullRunningCellEffectMap>());
}

void UseCellEffectMap(KV::ICellEffectMap* map) {
    KV::Services::Install<KV::IRunningCellEffectMap>(std::make_unique<NullRunningCellEffectMap>(map));
}

NullFightHud* InstalledNullFightHud() {
    if (!KV::Services::Installed<KV::IFightHud>()) return nullptr;
    return dynamic_cast<NullFightHud*>(&KV::Services::Get<KV::IFightHud>());
}

NullBattleResultPage* InstalledNullBattleResultPage() {
    if (!KV::Services::Installed<KV::IBattleResultPage>()) return nullptr;
    return dynamic_cast<NullBattleResultPage*>(&KV::Services::Get<KV::IBattleResultPage>());
}

} // namespace testing_support
