#include "battle/units/base/UnitSaveText.h"

#include <fmt/format.h>

#include <iterator>

#include "battle/units/base/AUnit.h"
#include "battle/units/base/AUnitComponent.h"

namespace KV {

std::string UnitSaveText::WithHp(const AUnit& unit) {
    std::vector<std::int32_t> ids;
    for (const AUnitComponent* component : unit.PickedUnitComponents()) ids.push_back(component->ID());
    // The current hit points are only read here; the unit's stats are recomputed on read.
    AUnit& self = const_cast<AUnit&>(unit);
    std::string text = Format(ids);
    fmt::format_to(std::back_inserter(text), ",hp:{}", self.HasAttributes() ? self.CurHP() : 0);
    return text;
}

void UnitSaveText::MountComponents(AUnit& unit, std::string_view text) {
    if (text.empty()) return;
    unit.MountSavedComponents(ComponentIds(text, fmt::format("building save text of unit {}", unit.VO().ID)), false);
}

} // namespace KV
