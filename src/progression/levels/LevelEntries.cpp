/*
 * Passes both questions straight to the LevelSystem singleton and holds no state of its own.
 */
#include "progression/levels/LevelEntries.h"

#include "core/hub/SingletonHub.h"
#include "progression/levels/LevelSystem.h"

namespace KV {

bool LevelEntries::HasLevelEntry(std::int32_t unitId, std::int32_t type) {
    return Singleton<LevelSystem>::Dock().GetLevelUpByID(unitId, type) != nullptr;
}

std::optional<std::vector<std::int32_t>> LevelEntries::RejectionComponents(std::int32_t unitId) {
    std::vector<std::int32_t> rejected = Singleton<LevelSystem>::Dock().GetRejectionComponent(unitId);
    // Nothing to reject is told as nullopt, so a returned list has at least one id.
    if (rejected.empty()) return std::nullopt;
    return rejected;
}

} // namespace KV
