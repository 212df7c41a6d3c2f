#pragma once
#include <cstdint>
#include <optional>
#include <vector>

namespace KV {

// What the run's offers and shop ask of the unit level system about one unit.
class ILevelEntries {
public:
    virtual ~ILevelEntries() = default;
    // The unit has a level entry of that entry type.
    virtual bool HasLevelEntry(std::int32_t unitId, std::int32_t type) = 0;
    // The component ids the unit's levels reject, or none when they reject none.
    virtual std::optional<std::vector<std::int32_t>> RejectionComponents(std::int32_t unitId) = 0;
};

} // namespace KV
