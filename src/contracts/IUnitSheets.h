#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <utility>

namespace KV {

class IUnit;
class IUnitComponent;
struct UnitVO;

// What the battle and lobby pages ask of the unit detail popup (UIFit), which lives in
// the unit screens' library above them. Each call shows the popup and, once it is
// active, opens the named sheet. The units and components are the battle's own (AUnit,
// AUnitComponent).
class IUnitSheets {
public:
    using Action = std::function<void()>;

    virtual ~IUnitSheets() = default;

    // The unit sheet of a battle or preview unit.
    virtual void OnShowUnitProperty(IUnit* unit, const std::string& title, bool beSell, Action confirm,
                                    Action cancel) = 0;
    // The monster sheet of a monster by unit id (needs a running battle).
    virtual void OnShowMonsterProperty(std::int32_t monsterId, const std::string& title, Action confirm,
                                       Action cancel) = 0;
    // The component detail, with the sale bar when `sell`.
    virtual void OnShowComponentProperty(IUnitComponent* component, bool sell, Action confirm, Action cancel) = 0;
    // The mounting view: the component fitted on the unit with the before/after rows.
    virtual void OnMountComp(IUnit* unit, IUnitComponent* component, const std::string& title, bool showConfirm,
                             Action confirm, Action cancel) = 0;
    // The replacement request (refused with a tip; the popup closes).
    virtual void OnReplaceComp(IUnit* unit, IUnitComponent* component, const std::string& title, bool showConfirm,
                               Action confirm, Action cancel) = 0;
    // The replacement request once every component slot of the unit is taken
    // (`slotsTaken`), else the mounting view.
    void MountOrReplace(bool slotsTaken, IUnit* unit, IUnitComponent* component, const std::string& title,
                        bool showConfirm, Action confirm, Action cancel) {
        if (slotsTaken) OnReplaceComp(unit, component, title, showConfirm, std::move(confirm), std::move(cancel));
        else OnMountComp(unit, component, title, showConfirm, std::move(confirm), std::move(cancel));
    }
    // The strengthen sheet; false when the unit has no next level.
    virtual bool OnStrengthenUnit(IUnit* unit, Action confirm, Action cancel) = 0;
    // The hero panel for a hero record.
    virtual void SetShowHeroFit(const UnitVO& hero) = 0;
    // The battle controller's and call page's sheets: the plain unit sheet of a battle
    // unit, and the detail of a component built for it from its id (back to its pool when
    // the popup closes).
    virtual void ShowUnitSheet(IUnit* unit) = 0;
    virtual void ShowComponentSheet(std::int32_t componentId) = 0;
};

} // namespace KV
