/*
 * Forwards activation to the level system and the gifts, and flattens live level entries into
 * plain values.
 */
#include "progression/levels/ProgressionTables.h"

#include "core/hub/SingletonHub.h"
#include "progression/levels/LevelSystem.h"
#include "progression/lobby/Gift.h"

namespace KV {

void ProgressionTables::ActivateLevelSystem() { Singleton<LevelSystem>::Dock().Active(); }

void ProgressionTables::ActivateGift() { Singleton<Gift>::Dock().Active(); }

std::vector<LevelEntryInfo> ProgressionTables::GetLevelUpList(std::int32_t type) {
    std::vector<LevelEntryInfo> list;
    // Copying the fields gives the caller a snapshot: later level or card changes do not show in a
    // list already returned.
    for (const LevelStruct* entry : Singleton<LevelSystem>::Dock().GetLevelUpList(type))
        list.push_back({entry->UnitId, entry->Type, entry->Level, entry->Card, entry->Lock != 0,
                        entry->isUnlockUsed(), entry->CanUpgradeToLevel()});
    return list;
}

} // namespace KV
