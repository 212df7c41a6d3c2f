/*
 * Turns the battle's HUD calls into calls on pages, looking each page up afresh so that no page
 * pointer is kept here. Deploying shows the setter page and the general HUD, and closing the fight
 * pages takes both down again. Calls for a page that the lookup does not give are dropped quietly,
 * so a caller can report time or life without checking the screen first.
 */
#include "ui/battle/hud/FightHud.h"

#include "contracts/IBattleModel.h"
#include "data/model/Model.h"
#include "ui/battle/hud/UIBattleSetter.h"
#include "uikit/hud/UIHud.h"
#include "uikit/page/WQUIPage.h"
#include "uikit/popup/UIPopUp.h"

namespace KV {
namespace {

// The pages the deployment closes: the run map and the result page.
constexpr const char* NodeTreePage = "UINodeTree";
constexpr const char* ResultPage = "UIBattle";

UIBattleSetter* Hud() { return WQUIPage::GetPage<UIBattleSetter>(); }
// GetPage can return a page that is not active, so this lookup tests isActivated as well.
UIBattleSetter* ShownHud() {
    UIBattleSetter* page = Hud();
    return page && page->isActivated ? page : nullptr;
}

} // namespace

void FightHud::OnDeploy() {
    WQUIPage::ClosePage(NodeTreePage);
    WQUIPage::ClosePage(ResultPage);
    if (UIBattleSetter* page = WQUIPage::GetOrShow<UIBattleSetter>()) {
        page->OnDeploy();
        // A challenge battle offers no calls.
        IBattleModel* battle = Model::Battle();
        // Without a battle model the calls are offered as in a normal battle.
        if (!battle || battle->BattleType() == BattleType::NormalBattle) page->EnableCallTroopFunc();
    }
    WQUIPage::ShowPage<UIHud>();
}

void FightHud::SetTimeCount(std::int32_t remain) {
    if (UIBattleSetter* page = Hud()) page->Fight().SetTimeCount(remain);
}

void FightHud::CloseFightPages() {
    WQUIPage::ClosePage<UIHud>();
    WQUIPage::ClosePage<UIBattleSetter>();
}

void FightHud::ShowCampHp(std::int32_t life) {
    if (UIBattleSetter* page = Hud()) page->Fight().ShowHP(life);
}

void FightHud::ShowAccelerate() {
    if (UIBattleSetter* page = Hud()) page->Fight().ShowAccelerateButton();
}

void FightHud::ShowTreasureLoot(std::int32_t type, std::int32_t count, const glm::vec3& position) {
    // Loot needs an active page, while time and life reach the page even when it is inactive.
    if (UIBattleSetter* page = ShownHud()) page->Fight().PushTreasureBoxStuff(type, count, position);
}

void FightHud::ShowTip(std::int32_t textId) {
    if (UIPopUp* popup = WQUIPage::ShowPage<UIPopUp>()) popup->SetTips(textId);
}

} // namespace KV
