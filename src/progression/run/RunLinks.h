#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "core/hub/ASingleton.h"

namespace KV {

// What the run's offers and shop ask of the unit level system. The level system
// fills these in when it starts; a link left empty answers as for a unit without
// level entries (no entry, no rejected components).
class RunLinks : public TSingleton<RunLinks> {
public:
    // LevelSystem.GetLevelUpByID(unitId, type) gives an entry.
    std::function<bool(std::int32_t unitId, std::int32_t type)> HasLevelEntry;
    // LevelSystem.GetRejectionComponent(unitId): the component ids the unit rejects,
    // or none.
    std::function<std::optional<std::vector<std::int32_t>>(std::int32_t unitId)> RejectionComponents;

    // The links when their owner has set any (none otherwise; looking does not
    // register the service).
    static RunLinks* Find();
};

} // namespace KV
