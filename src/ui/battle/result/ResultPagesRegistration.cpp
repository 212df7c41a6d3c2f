#include "ui/battle/result/ResultPagesRegistration.h"

#include <cstdint>
#include <utility>

#include "battle/manager/BattleScreens.h"
#include "battle/manager/controller/ControllerScreens.h"
#include "core/hub/SingletonHub.h"
#include "ui/battle/result/UIBattle.h"
#include "ui/framework/page/WQUIPageRegistry.h"

namespace KV {
namespace {

// The battle page, shown (and built on its first showing) when it is not up yet.
UIBattle* ShownPage() { return WQUIPage::GetOrShow<UIBattle>(); }
UIBattle* ActivePage() {
    UIBattle* page = WQUIPage::GetPage<UIBattle>();
    return page && page->isActivated ? page : nullptr;
}

} // namespace

void RegisterResultPages() {
    WQUIPageRegistry::Register<UIBattle>();
    BattleScreens& battle = Singleton<BattleScreens>::Dock();
    battle.OnBattleUI = [] {
        if (UIBattle* page = ShownPage()) page->OnBattleUI();
    };
    battle.OnWin = [](BattleScreens::Action callback) {
        if (UIBattle* page = ShownPage()) page->OnWin(std::move(callback));
    };
    battle.OnFail = [](BattleScreens::Action callback) {
        if (UIBattle* page = ShownPage()) page->OnFail(-1, std::move(callback));
    };
    battle.CloseResultPages = [] {
        WQUIPage::ClosePage("UIBattleSetter");
        WQUIPage::ClosePage<UIBattle>();
    };

    ControllerScreens& controller = Singleton<ControllerScreens>::Dock();
    controller.FindBattleHud = []() -> WQUIPage* { return ActivePage(); };
    controller.MoveOutAssignPanel = [] {
        if (UIBattle* page = ActivePage()) page->MoveOutAssignPanel();
    };
    controller.MoveInAssignPanel = [] {
        if (UIBattle* page = ActivePage()) page->MoveInAssignPanel();
    };
    controller.CurAssignState = []() -> std::int32_t {
        UIBattle* page = WQUIPage::GetPage<UIBattle>();
        return page ? page->CurAssignState() : -1;
    };
}

} // namespace KV
