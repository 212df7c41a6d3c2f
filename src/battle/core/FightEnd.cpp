/*
 * Builds the sorted line-up text and sends the units of an id list to idle; both helpers keep no
 * state of their own.
 */
#include "battle/core/FightEnd.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "battle/core/FieldUnits.h"
#include "battle/units/base/AUnit.h"
#include "battle/units/creatures/Troop.h"

namespace KV {

std::string FightEnd::LineUpText(const char* prefix, const Troop& troop) {
    std::vector<std::int32_t> ids;
    troop.ForEach([&ids](std::int32_t id) { ids.push_back(id); });
    // Sorting makes the text independent of the troop's order: ids 7, 3, 5 after prefix "A" give
    // "A-3-5-7".
    std::sort(ids.begin(), ids.end());
    std::string text = prefix;
    for (std::int32_t id : ids) text += "-" + std::to_string(id);
    return text;
}

void FightEnd::SetIdle(const FieldUnits& units, const IBattleManager::IdList& ids) {
    for (std::uint64_t id : ids)
        if (auto* unit = dynamic_cast<AUnit*>(units.GetActiveUnitByUniqueID(id))) unit->SetState(UnitState::Idle);
}

} // namespace KV
