#pragma once
#include <cstdint>
#include <functional>
#include <string>

#include "core/hub/ASingleton.h"

namespace KV {

class AUnit;
class AUnitComponent;
struct UnitVO;

// What the battle and lobby pages ask of the unit detail popup (UIFit) and the unit
// screens, which live in a library above them. Each link shows the popup and, once it
// is active, opens the named sheet. The unit screens fill these in when they register;
// while a link is empty the caller skips the sheet with an info line and runs nothing
// it was given.
class FitLinks : public TSingleton<FitLinks> {
public:
    using Action = std::function<void()>;

    // The unit sheet of a battle or preview unit.
    std::function<void(AUnit* unit, const std::string& title, bool beSell, Action confirm, Action cancel)>
        OnShowUnitProperty;
    // The monster sheet of a monster by unit id (needs a running battle).
    std::function<void(std::int32_t monsterId, const std::string& title, Action confirm, Action cancel)>
        OnShowMonsterProperty;
    // The component detail, with the sale bar when `sell`.
    std::function<void(AUnitComponent* component, bool sell, Action confirm, Action cancel)>
        OnShowComponentProperty;
    using MountLink = std::function<void(AUnit* unit, AUnitComponent* component, const std::string& title,
                                         bool showConfirm, Action confirm, Action cancel)>;
    // The mounting view: the component fitted on the unit with the before/after rows.
    MountLink OnMountComp;
    // The replacement request (refused with a tip; the popup closes).
    MountLink OnReplaceComp;
    // The one of the two a component offered for `unit` opens: the replacement once
    // every component slot of the unit is taken, else the mounting view.
    const MountLink& MountOrReplace(AUnit& unit) const;
    // The strengthen sheet; false when the unit has no next level.
    std::function<bool(AUnit* unit, Action confirm, Action cancel)> OnStrengthenUnit;
    // The hero panel for a hero record.
    std::function<void(const UnitVO& hero)> SetShowHeroFit;
};

} // namespace KV
