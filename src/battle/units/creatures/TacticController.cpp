/*
 * Compares two candidates by distance to the shooter, distance to the nearest living base or share
 * of health left, as the tactic number asks. It keeps no state of its own, so a caller can run it
 * over a list by feeding each winner back in as the first candidate. The comparisons are strict,
 * which is why equal candidates yield the second.
 */
#include "battle/units/creatures/TacticController.h"

#include <algorithm>

#include "battle/combat/CombatBattle.h"
#include "battle/units/base/AUnit.h"
#include "core/helpers/VectorExtension.h"
#include "engine/core/Log.h"

namespace KV {

AUnit* TacticController::CompareUnit(AUnit* self, AUnit* first, AUnit* second, std::int32_t compareType) const {
    if (!first) return second;
    // The enum has a fixed underlying type, so casting an unknown number is well defined and lands
    // in the default case.
    switch (static_cast<TacticType>(compareType)) {
        case TacticType::LowHpp: return GetLowerHppUnit(first, second);
        case TacticType::Camp: return GetCloseToCampUnit(first, second);
        case TacticType::Nearest: return GetNearerUnit(self, first, second);
        default: engine::log::Error("Unknown Tactic type = {}", compareType); return first;
    }
}

AUnit* TacticController::GetNearerUnit(AUnit* self, AUnit* first, AUnit* second) const {
    if (!first) return second;
    if (!second || !self) return first;
    const glm::vec3 at = self->PivotPosition();
    return VectorExtension::NormalSquareDistance(first->PivotPosition(), at) <
                   VectorExtension::NormalSquareDistance(second->PivotPosition(), at)
               ? first
               : second;
}

float TacticController::CampDistance(AUnit& unit) {
    // The cap is in the squared measure, so it stands for a ground distance of about 316.
    float best = 100000.f;
    IBattleBody* fight = unit.Fight();
    if (!fight) return best;
    for (std::uint64_t id : fight->Units().bases()) {
        auto it = fight->Units().ActiveUnits().find(id);
        // A listed base may no longer be among the active units, so its id is looked up rather
        // than assumed present.
        if (it == fight->Units().ActiveUnits().end()) continue;
        auto* base = dynamic_cast<AUnit*>(it->second);
        if (!base || base->State() == UnitState::None || !base->IsAlive()) continue;
        best = std::min(best, VectorExtension::NormalSquareDistance(base->PivotPosition(), unit.PivotPosition()));
    }
    return best;
}

AUnit* TacticController::GetCloseToCampUnit(AUnit* first, AUnit* second) const {
    if (!first) return second;
    if (!second) return first;
    return CampDistance(*first) < CampDistance(*second) ? first : second;
}

AUnit* TacticController::GetLowerHppUnit(AUnit* first, AUnit* second) const {
    if (!first) return second;
    if (!second) return first;
    // Compares shares, not points: 50 of 200 (0.25) counts as lower than 30 of 100 (0.3). A
    // maximum of 0 gives 0.0 instead of a division by zero.
    auto hpp = [](AUnit& u) {
        const std::int32_t maximum = u.CurAttr().HP();
        return maximum > 0 ? static_cast<double>(u.CurHP()) / static_cast<double>(maximum) : 0.0;
    };
    return hpp(*first) < hpp(*second) ? first : second;
}

} // namespace KV
