#pragma once
#include <cstdint>
#include <vector>

namespace KV {

class ILineUp;
struct DropDetailVO;

// The tests the reward roll and the in-run shop share when they choose drop
// outcomes for the player's line-up.
struct OfferFilters {
    using Candidates = std::vector<const DropDetailVO*>;

    // Removes the outcomes whose UnlockUnit list names units and none of the line-up.
    static void RemoveLocked(Candidates& candidates, const ILineUp& lineUp);
    // A unit the battle cannot use: a skill deliverer while the tuning switch
    // StageSkillTurn is off (no battle then lets it deliver).
    static bool UnusableUnit(std::int32_t unitId);
    // Removes the outcomes that hand out a unit the battle cannot use.
    static void RemoveUnusableUnits(Candidates& candidates);
    // A temporary unit of the id, with its preset components mounted, has fewer
    // preset components than component slots (a unit without slots has none free).
    static bool HasFreeComponentSlot(std::int32_t unitId);
    // The component may go on `target`: not at its most copies among the target's
    // preset components, and of a type the target's slots take (any type for a plug
    // when `plugsFitAnySlot`). A missing component record never fits.
    static bool ComponentFits(std::int32_t componentId, std::int32_t target, bool plugsFitAnySlot);
    // The line-up's hero is named by the outcome and rejects its component. `log`
    // writes each rejected id and each removal.
    static bool HeroRejects(const DropDetailVO& candidate, const ILineUp& lineUp, bool log);
};

} // namespace KV
