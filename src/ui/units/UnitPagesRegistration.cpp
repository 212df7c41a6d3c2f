#include "ui/units/UnitPagesRegistration.h"

#include <string>
#include <utility>

#include "battle/manager/controller/ControllerScreens.h"
#include "battle/units/base/AUnit.h"
#include "battle/units/base/AUnitComponent.h"
#include "battle/units/base/UnitComponentFactory.h"
#include "core/hub/SingletonHub.h"
#include "data/tables/unit/UnitVO.h"
#include "ui/battle/deploy/DeployLinks.h"
#include "ui/battle/links/FitLinks.h"
#include "ui/framework/page/WQUIPageRegistry.h"
#include "ui/units/fit/UIFit.h"

namespace KV {
namespace {

// The popup shown; `open` runs once it is active.
template <typename F>
void WithFit(F&& open) {
    UIFit* page = WQUIPage::ShowPage<UIFit>();
    if (!page) return;
    page->OnStart([open = std::forward<F>(open)](WQUIPage& shown) {
        if (auto* fit = dynamic_cast<UIFit*>(&shown)) open(*fit);
    });
}

void ShowHeroFit(const UnitVO& hero) {
    WithFit([hero](UIFit& fit) { fit.SetShowHeroFit(hero); });
}

} // namespace

void RegisterUnitPages() {
    WQUIPageRegistry::Register<UIFit>();

    using Action = FitLinks::Action;
    FitLinks& fit = Singleton<FitLinks>::Dock();
    fit.OnShowUnitProperty = [](AUnit* unit, const std::string& title, bool beSell, Action confirm, Action cancel) {
        WithFit([=](UIFit& page) { page.OnShowUnitProperty(unit, title, beSell, confirm, cancel); });
    };
    fit.OnShowMonsterProperty = [](std::int32_t monsterId, const std::string& title, Action confirm, Action cancel) {
        WithFit([=](UIFit& page) { page.OnShowMonsterProperty(monsterId, title, confirm, cancel); });
    };
    fit.OnShowComponentProperty = [](AUnitComponent* component, bool sell, Action confirm, Action cancel) {
        WithFit([=](UIFit& page) { page.OnShowComponentProperty(component, sell, confirm, cancel); });
    };
    fit.OnMountComp = [](AUnit* unit, AUnitComponent* component, const std::string& title, bool showConfirm,
                         Action confirm, Action cancel) {
        WithFit([=](UIFit& page) { page.OnMountComp(unit, component, title, showConfirm, confirm, cancel); });
    };
    fit.OnReplaceComp = [](AUnit* unit, AUnitComponent* component, const std::string& title, bool showConfirm,
                           Action confirm, Action cancel) {
        WithFit([=](UIFit& page) { page.OnReplaceComp(unit, component, title, showConfirm, confirm, cancel); });
    };
    fit.OnStrengthenUnit = [](AUnit* unit, Action confirm, Action cancel) {
        UIFit* page = WQUIPage::ShowPage<UIFit>();
        return page && page->OnStrengthenUnit(unit, std::move(confirm), std::move(cancel));
    };
    fit.SetShowHeroFit = ShowHeroFit;
    Singleton<DeployLinks>::Dock().ShowHeroFit = ShowHeroFit;

    ControllerScreens& screens = Singleton<ControllerScreens>::Dock();
    screens.ShowUnitSheet = [](IUnit* unit) {
        auto* shown = dynamic_cast<AUnit*>(unit);
        WithFit([shown](UIFit& page) { page.OnShowUnitProperty(shown); });
    };
    // The bench holds component ids: a component is built for the detail and goes
    // back to its pool when the popup closes.
    screens.ShowComponentSheet = [](std::int32_t componentId) {
        AUnitComponent* component = UnitComponentFactory::BuildCannonComponent(componentId);
        if (!component) return;
        WithFit([component](UIFit& page) {
            page.ReturnOnClose(component);
            page.OnShowComponentProperty(component);
        });
    };
}

} // namespace KV
