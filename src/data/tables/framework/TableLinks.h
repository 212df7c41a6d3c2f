#pragma once
#include <cstdint>
#include <functional>
#include <vector>

#include "core/hub/ASingleton.h"

namespace KV {

class SaveObject;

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

// The services above the tables that some tables call: the player model's current
// save object, the level system and the gift service. Their owners fill these in
// when they start; a link left empty is skipped (no save, no entries, nothing
// activated).
class TableLinks : public TSingleton<TableLinks> {
public:
    // The current save object of the player model.
    std::function<SaveObject*()> CurrentSave;
    // LevelSystem.Active, run by the level-up table once it and the unit table have
    // loaded.
    std::function<void()> ActivateLevelSystem;
    // Gift.Active, run by the recharge table once it has loaded.
    std::function<void()> ActivateGift;
    // LevelSystem.GetLevelUpList(type).
    std::function<std::vector<LevelEntryInfo>(std::int32_t type)> GetLevelUpList;

    // The links when their owners have set any (none otherwise; looking does not
    // register the service).
    static TableLinks* Find();
    // The current save object, or none.
    static SaveObject* Save();
    // The current save for reading: without one, a save with the start values.
    static const SaveObject& ReadSave();
};

} // namespace KV
