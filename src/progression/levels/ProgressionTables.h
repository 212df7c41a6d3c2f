#pragma once
#include "contracts/IProgressionTables.h"

namespace KV {

// The level system and the gifts, as the tables reach them.
class ProgressionTables final : public IProgressionTables {
public:
    void ActivateLevelSystem() override;
    void ActivateGift() override;
    std::vector<LevelEntryInfo> GetLevelUpList(std::int32_t type) override;
};

} // namespace KV
