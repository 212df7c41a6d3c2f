/*
 * Computes the order, numbers and yes/no decisions the level-up views display, from plain values
 * and table records alone. No function keeps state or depends on another having run first, so each
 * can be called at any time.
 */
#include "ui/lobby/levelup/LevelUpRules.h"

#include <algorithm>

#include <fmt/format.h>

#include "data/tables/level/LevelVO.h"
#include "progression/levels/LevelStruct.h"

namespace KV {

void LevelUpRules::InsertByUnlock(std::vector<Sortable>& list, const Sortable& unit) {
    std::size_t at = 0;
    // The scan runs to the end and keeps the last match, so equal units stay in insertion order.
    // With (unlock, order) pairs (10,1), (20,5), (30,2), a unit (25,3) passes only the first and
    // goes in at index 1.
    for (std::size_t i = 0; i < list.size(); ++i)
        if (unit.unlockValue >= list[i].unlockValue && unit.order >= list[i].order) at = i + 1;
    list.insert(list.begin() + static_cast<std::ptrdiff_t>(at), unit);
}

void LevelUpRules::SortHeroes(std::vector<HeroKey>& heroes) {
    // Stable, so heroes equal in both keys keep the order they came in.
    std::stable_sort(heroes.begin(), heroes.end(), [](const HeroKey& a, const HeroKey& b) {
        if (a.unlocked != b.unlocked) return a.unlocked;
        return a.quality > b.quality;
    });
}

float LevelUpRules::Fill(std::int32_t held, std::int32_t cost) {
    if (cost <= 0) return 1.f;
    return std::clamp(static_cast<float>(held) / static_cast<float>(cost), 0.f, 1.f);
}

std::string LevelUpRules::Counter(std::int32_t held, std::int32_t cost) {
    return cost != 0 ? fmt::format("{}/{}", held, cost) : fmt::format("{}/--", held);
}

bool LevelUpRules::UnitDot(std::int32_t coin, const LevelVO& step, const LevelStruct& entry, std::int32_t maxMap,
                           std::int32_t unlockValue, std::int32_t worldMaxLevel) {
    // A step without a card cost never raises the dot, however much coin is held.
    return coin >= step.Coin && step.Card != 0 && entry.Card >= step.Card && maxMap >= unlockValue &&
           entry.Level < worldMaxLevel;
}

bool LevelUpRules::HeroDot(const LevelStruct& evolution, const LevelVO& step, std::int32_t unlockValue) {
    // An unlocked hero at its last evolution step (no card cost) has nothing to do.
    if (evolution.isUnlockUsed()) return step.Card != 0 && evolution.Card >= step.Card;
    // Before the unlock, the cards count against the unlock value, not against a step's cost.
    return evolution.Card >= unlockValue;
}

bool LevelUpRules::WorldAllows(const LevelVO& step, std::int32_t worldMaxLevel) {
    // The comparison is strict: with a cap of 10, a step of level 9 passes and one of level 10
    // does not. Level 0 stands for no step.
    return step.Level != 0 && step.Level < worldMaxLevel;
}

} // namespace KV
