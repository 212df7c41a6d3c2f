#pragma once
#include <cstdint>

#include "battle/units/creatures/TacticType.h"
#include "core/hub/ASingleton.h"

namespace KV {

class AUnit;

// Picks which of two candidates a shooter prefers, by its record's tactic. A fold over
// candidates passes the best so far first and the new candidate second; ties go to the
// second. Distances are ground distances between pivots with the depth scaled.
class TacticController : public TSingleton<TacticController> {
public:
    // First none: second. A tactic outside the three logs an error and keeps first.
    AUnit* CompareUnit(AUnit* self, AUnit* first, AUnit* second, std::int32_t compareType) const;
    AUnit* GetNearerUnit(AUnit* self, AUnit* first, AUnit* second) const;
    // Nearer to the nearest live player base that is active and not in state None; a
    // unit with no such base within 100000 counts 100000.
    AUnit* GetCloseToCampUnit(AUnit* first, AUnit* second) const;
    AUnit* GetLowerHppUnit(AUnit* first, AUnit* second) const;

private:
    static float CampDistance(AUnit& unit);
};

} // namespace KV
