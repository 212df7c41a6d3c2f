#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "contracts/BattleForward.h"
#include "core/hub/ASingleton.h"
#include "progression/levels/LevelStruct.h"
#include "progression/ProgressTable.h"

namespace KV {

class ICombatUnit;

// The levels of every unit the player can own: one unit-level entry per unit and,
// where the level-up table asks for it, an evolution entry, made from the level-up
// rows and kept in the table "LevelUp" (one row per unit id and type). Saving
// writes only what differs from the rows as they last reached the file. Main
// thread only.
class LevelSystem : public TSingleton<LevelSystem> {
public:
    static inline const std::string TableName = "LevelUp";
    // The attributes a unit's level ladder raises: hit points and attack.
    static constexpr std::int32_t LevelHpAttribute = 1;
    static constexpr std::int32_t LevelAttackAttribute = 3;
    using Key = std::pair<std::int32_t, std::int32_t>;  // unit id, level type

    // Saves on application pause while the lobby flow is current.
    LevelSystem();
    // Starts the service and builds the entries from the table and the level-up rows.
    void Active() override;
    // Saves while the lobby flow is current and empties the unlock list.
    void OnDispose() override;

    // The live entry, or none.
    LevelStruct* GetLevelUpByID(std::int32_t id, std::int32_t type);
    std::int32_t GetLevel(std::int32_t uid, std::int32_t type) const;
    // The live entries of a level type, by unit id.
    std::vector<LevelStruct*> GetLevelUpList(std::int32_t type);
    // Add to (set) an entry's cards or level without bounds; the new value, 0 without
    // an entry.
    std::int32_t ChangeCard(std::int32_t uid, std::int32_t num, std::int32_t type);
    std::int32_t ChangeUnitLevel(std::int32_t uid, std::int32_t lv, std::int32_t type);
    std::int32_t SetUnitLevel(std::int32_t uid, std::int32_t lv, std::int32_t type);
    // One more level of the entry for `coin` coins and `cards` of its cards: the
    // payment and the level are written in one save point. False, with nothing
    // changed, without an entry or when the coins or the cards fall short.
    bool PayAndRaise(std::int32_t uid, std::int32_t type, std::int32_t coin, std::int32_t cards);
    // The unit level of the default hero, which every hero shares.
    std::int32_t GetCurHeroLevel() const;
    std::int32_t GetMaxHeroLevel() const;
    // Raises the hero level of every hero and saves.
    void UpLevelHeroLevel(std::int32_t level);
    void GetCurWorldUnlockUnits(std::int32_t worldID);
    void ClearCurWorldUnlockUnits() { curWorldUnlockUnits.clear(); }
    const std::vector<std::int32_t>& CurWorldUnlockUnits() const { return curWorldUnlockUnits; }
    // The component ids the unit's other evolution levels limit it to, minus those of
    // its current one; none when that leaves nothing.
    std::vector<std::int32_t> GetRejectionComponent(std::int32_t unitID) const;
    bool CanLevelUp(std::int32_t) const { return false; }
    bool IsUnitLevelUpLocked(std::int32_t uid, std::int32_t type) const;
    void UnlockUnitLevelUp(std::int32_t uid, std::int32_t type);
    // Writes the changed entries and deletes the rows of vanished ones.
    void Save();
    // Writes the one entry of the unit's level of `type` now (a grant outside the lobby).
    void SaveEntry(std::int32_t uid, std::int32_t type);

    // Level rules: the edits of every reached evolution level of the unit on its
    // record copies (see FunctionGroups).
    void CurrentVO(std::int32_t unitID, UnitVO& unitVO) const;
    void CurrentBulletVO(std::int32_t unitID, BulletVO& vo) const;
    void CurrentSkillVO(std::int32_t unitID, SkillVO& vo) const;
    void CurrentBuffVO(std::int32_t unitID, BuffVO& vo) const;
    void CurrentBuffTriggerVO(std::int32_t unitID, BuffTriggerVO& vo) const;
    void CurrentUnitSkillVO(std::int32_t unitID, UnitSkillVO& vo) const;
    // The level's attack and hit points and the attribute pairs and buffs of every
    // reached evolution level.
    void EffectUnit(ICombatUnit& aUnit) const;

    const std::map<Key, LevelStruct>& Entries() const { return levelInfos; }

    // The level a new entry starts at: a hero's evolution at 0 (locked while it unlocks
    // by a payment), every other entry at 1. Rows above it are reached by paying.
    static std::int32_t StartLevel(std::int32_t unitId, std::int32_t type);
    // Whether the unit has entries at all (deliver units have none while the stage skill
    // turn is off).
    static bool HasEntries(const UnitVO& unit);

private:
    void BuildingFromDatabase();
    bool ReadTable();
    static LevelStruct NewEntry(std::int32_t unitId, std::int32_t type, std::int32_t unlockType);
    // Locks again the hero evolution entries that a start before the unit table had
    // loaded stored unlocked at level 1 for nothing; whether any was.
    bool RepairFreeHeroUnlocks();
    template <typename VO>
    void EditByEvolution(std::int32_t group, std::int32_t unitID, VO& vo) const;
    void SaveInLobby();

    std::map<Key, LevelStruct> levelInfos;
    ProgressTable<Key, LevelStruct> table;
    std::vector<std::int32_t> curWorldUnlockUnits;
};

} // namespace KV
