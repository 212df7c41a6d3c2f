#pragma once
#include <cstdint>
#include <vector>

#include "contracts/IProgressionTables.h"

namespace KV {

// The tables' progression for a program that loads the tables without the player's
// progression (the content check, the benchmarks): nothing starts and no unit has a
// level entry, as the tables read them before any player is loaded.
class NoProgressionTables final : public IProgressionTables {
public:
    void ActivateLevelSystem() override {}
    void ActivateGift() override {}
    std::vector<LevelEntryInfo> GetLevelUpList(std::int32_t) override { return {}; }
};

} // namespace KV
