#pragma once
#include "contracts/ILevelEntries.h"

namespace KV {

// The level system's answers to the run's offers and shop.
class LevelEntries final : public ILevelEntries {
public:
    bool HasLevelEntry(std::int32_t unitId, std::int32_t type) override;
    std::optional<std::vector<std::int32_t>> RejectionComponents(std::int32_t unitId) override;
};

} // namespace KV
