#include "battle/units/buildings/BuildingSave.h"

#include <fmt/format.h>

#include "battle/units/base/AUnit.h"
#include "battle/units/base/AUnitComponent.h"

namespace KV {

std::string BuildingSave::Write(const AUnit& unit) {
    std::vector<std::int32_t> ids;
    for (const AUnitComponent* component : unit.PichedUnitComponents()) ids.push_back(component->ID());
    // The current hit points are only read here; the unit's stats are recomputed on read.
    AUnit& self = const_cast<AUnit&>(unit);
    return Format(ids, self.HasAttributes() ? self.CurHP() : 0);
}

void BuildingSave::Read(AUnit& unit, const std::string& text) {
    if (text.empty()) return;
    unit.MountSavedComponents(ComponentIds(text, fmt::format("building save text of unit {}", unit.VO().ID)), false);
}

} // namespace KV
