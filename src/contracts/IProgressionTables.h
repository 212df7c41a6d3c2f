#pragma once
#include <cstdint>
#include <vector>

#include "contracts/LevelEntryInfo.h"

namespace KV {

// What the tables ask of the progression above them: the level system starts once the
// level-up and unit tables have loaded, the gifts once the recharge table has, and some
// tables read the level system's entries.
class IProgressionTables {
public:
    virtual ~IProgressionTables() = default;
    // LevelSystem.Active, run by the level-up table once it and the unit table have
    // loaded.
    virtual void ActivateLevelSystem() = 0;
    // Gift.Active, run by the recharge table once it has loaded.
    virtual void ActivateGift() = 0;
    // LevelSystem.GetLevelUpList(type).
    virtual std::vector<LevelEntryInfo> GetLevelUpList(std::int32_t type) = 0;
};

} // namespace KV
