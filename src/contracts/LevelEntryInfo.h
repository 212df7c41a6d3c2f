#pragma once
#include <cstdint>

namespace KV {

// What the tables read of a unit's progression entry (the level system's entry of
// one unit and entry type).
struct LevelEntryInfo {
    std::int32_t UnitId = 0;
    std::int32_t Type = 0;
    std::int32_t Level = 0;
    std::int32_t Card = 0;
    bool Lock = false;
    // Unlocked by its level-up record's rule.
    bool isUnlockUsed = false;
    // The level its cards could raise it to.
    std::int32_t CanUpgradeToLevel = 0;
};

} // namespace KV
