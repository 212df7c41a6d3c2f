/*
 * Forwards requests for unit, monster and component sheets to the UIFit popup. Most calls go
 * through WithFit, which shows the page and queues a lambda that picks the sheet once the page has
 * started; if the page can't be shown, nothing is opened. Interface pointers are turned into the
 * concrete battle types before they are captured. The class has no state of its own, so whatever a
 * sheet needs travels inside its lambda.
 */
#include "ui/units/UnitSheets.h"

#include "battle/units/base/AUnitComponent.h"
#include "battle/units/base/UnitComponentFactory.h"
#include "battle/units/base/IUnitCommands.h"
#include "data/tables/unit/UnitVO.h"

namespace KV {
namespace {

AUnit* AsUnit(IUnit* unit) { return IUnitCommands::UnitBehind(unit); }
// Gives null for a null component and for one that isn't an AUnitComponent.
AUnitComponent* AsComponent(IUnitComponent* component) { return dynamic_cast<AUnitComponent*>(component); }

} // namespace

void UnitSheets::OnShowUnitProperty(IUnit* unit, const std::string& title, bool beSell, Action confirm,
                                    Action cancel) {
    // The lambda may run after this call has returned, so title and both actions are captured by
    // value; the init-capture replaces the interface pointer with the converted one under the same
    // name.
    WithFit([=, unit = AsUnit(unit)](UIFit& page) { page.OnShowUnitProperty(unit, title, beSell, confirm, cancel); });
}

void UnitSheets::OnShowMonsterProperty(std::int32_t monsterId, const std::string& title, Action confirm,
                                       Action cancel) {
    WithFit([=](UIFit& page) { page.OnShowMonsterProperty(monsterId, title, confirm, cancel); });
}

void UnitSheets::OnShowComponentProperty(IUnitComponent* component, bool sell, Action confirm, Action cancel) {
    WithFit([=, component = AsComponent(component)](UIFit& page) {
        page.OnShowComponentProperty(component, sell, confirm, cancel);
    });
}

void UnitSheets::OnMountComp(IUnit* unit, IUnitComponent* component, const std::string& title, bool showConfirm,
                             Action confirm, Action cancel) {
    WithFit([=, unit = AsUnit(unit), component = AsComponent(component)](UIFit& page) {
        page.OnMountComp(unit, component, title, showConfirm, confirm, cancel);
    });
}

void UnitSheets::OnReplaceComp(IUnit* unit, IUnitComponent* component, const std::string& title, bool showConfirm,
                               Action confirm, Action cancel) {
    WithFit([=, unit = AsUnit(unit), component = AsComponent(component)](UIFit& page) {
        page.OnReplaceComp(unit, component, title, showConfirm, confirm, cancel);
    });
}

// Skips WithFit because the caller needs the result at once, which a queued lambda couldn't
// return. False also covers the case where the popup wasn't shown.
bool UnitSheets::OnStrengthenUnit(IUnit* unit, Action confirm, Action cancel) {
    UIFit* page = WQUIPage::ShowPage<UIFit>();
    return page && page->OnStrengthenUnit(AsUnit(unit), std::move(confirm), std::move(cancel));
}

void UnitSheets::SetShowHeroFit(const UnitVO& hero) {
    // The hero is copied into the lambda, since the caller's reference need not outlive this call.
    WithFit([hero](UIFit& fit) { fit.SetShowHeroFit(hero); });
}

void UnitSheets::ShowUnitSheet(IUnit* unit) {
    WithFit([shown = AsUnit(unit)](UIFit& page) { page.OnShowUnitProperty(shown); });
}

// The bench holds component ids: a component is built for the detail and goes back to
// its pool when the popup closes.
void UnitSheets::ShowComponentSheet(std::int32_t componentId) {
    AUnitComponent* component = UnitComponentFactory::BuildCannonComponent(componentId);
    // Checked before WithFit, so an id that builds no component doesn't bring up an empty popup.
    if (!component) return;
    WithFit([component](UIFit& page) {
        page.ReturnOnClose(component);
        page.OnShowComponentProperty(component);
    });
}

} // namespace KV
