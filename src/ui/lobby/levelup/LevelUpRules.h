#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace KV {

struct LevelStruct;
struct LevelUpVO;
struct LevelVO;
struct UnitVO;

// The rules behind the lobby's level-up views that do not touch a widget: list order,
// counters, bar fills, red dots and the upgrade allowance.
struct LevelUpRules {
    // The tab of an unlock record: the hero list, the troop list, the special list.
    static constexpr std::int32_t HeroTab = 0;
    static constexpr std::int32_t TroopTab = 1;
    static constexpr std::int32_t SpecialTab = 2;

    // The unit's unlock records as the troop and special lists compare them.
    struct Sortable {
        std::int32_t unitId = 0;
        std::int32_t unlockValue = 0;
        std::int32_t order = 0;
    };
    // Inserts `unit` right after the last listed unit it is not below in both unlock
    // value and order, or at the front when there is none.
    static void InsertByUnlock(std::vector<Sortable>& list, const Sortable& unit);

    // The hero list's order: an unlocked evolution entry first, then higher quality.
    struct HeroKey {
        std::int32_t unitId = 0;
        bool unlocked = false;
        std::int32_t quality = 0;
    };
    static void SortHeroes(std::vector<HeroKey>& heroes);

    // held / cost clamped to 0..1; a cost of 0 or less reads as full.
    static float Fill(std::int32_t held, std::int32_t cost);
    // "{held}/{cost}", or "{held}/--" for a cost of 0 (a last step).
    static std::string Counter(std::int32_t held, std::int32_t cost);

    // The red dot of a non-hero card: it can be raised now.
    static bool UnitDot(std::int32_t coin, const LevelVO& step, const LevelStruct& entry, std::int32_t maxMap,
                        std::int32_t unlockValue, std::int32_t worldMaxLevel);
    // The red dot of a hero card: its evolution can be unlocked or raised.
    static bool HeroDot(const LevelStruct& evolution, const LevelVO& step, std::int32_t unlockValue);
    // The detail panel's upgrade allowance: a next step exists and the furthest world
    // allows the level after it (the world's cap is the highest level a unit reaches).
    static bool WorldAllows(const LevelVO& step, std::int32_t worldMaxLevel);
};

} // namespace KV
