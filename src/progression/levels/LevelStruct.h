#pragma once
#include <cstdint>
#include <functional>

namespace KV {

// One progression entry of a unit: its unit level (type 0) or its evolution level
// (type 1, which for a hero also holds whether it is unlocked), the cards collected
// for it and its lock. The level system hands out the live entry.
struct LevelStruct {
    static constexpr std::int32_t UnitLevel = 0;
    static constexpr std::int32_t EvolutionLevel = 1;

    std::int32_t UnitId = 0;
    std::int32_t Type = 0;
    std::int32_t Level = 0;
    std::int32_t Card = 0;
    // 1 locked, 0 unlocked.
    std::int32_t Lock = 0;

    LevelStruct() = default;
    LevelStruct(std::int32_t unitId, std::int32_t type, std::int32_t level, std::int32_t card, std::int32_t lock)
        : UnitId(unitId), Type(type), Level(level), Card(card), Lock(lock) {}

    bool IsValueEqual(const LevelStruct& other) const {
        return UnitId == other.UnitId && Type == other.Type && Level == other.Level && Card == other.Card &&
               Lock == other.Lock;
    }

    // The level its collected cards would raise it to along the unit's level group
    // (coin not counted): it stops at the first step that costs more cards than are
    // left, or whose row is missing or costs nothing.
    std::int32_t CanUpgradeToLevel() const;
    // Whether the unit is available to the player.
    bool isUnlockUsed() const;
    // Whether a locked evolution entry can be unlocked now.
    bool CanBeUnlocked() const;
    // Unlocks a locked evolution entry by paying its unlock price in cards, coin or
    // diamonds, then saves. `callback(true)` once paid and unlocked; `callback(false)`,
    // with nothing paid and nothing unlocked, when the price cannot be paid. Unit-level
    // entries and entries unlocked by reaching a world return without a call.
    void Unlock(const std::function<void(bool)>& callback = {});
};

} // namespace KV
