#pragma once
#include <cstdint>

namespace KV {

// The two families of creature: the warriors (every creature of either side on the
// field) and the monster side, declared but never built.
enum class CreatureType : std::int32_t { None = 0, Monster = 1, Warrior = 2 };

// The kinds of warrior, picked by the unit record's Subclass bits.
enum class WarriorType : std::int32_t { None = 0, Melee = 1, FlyMelee = 2, Range = 3, FlyRange = 4, Hero = 100, Treasure = 200 };

enum class MonsterType : std::int32_t { None = 0, MeleeMonster = 1, FlyMelee = 2, RangeMonster = 3, FlyRange = 4 };

// Progress of a creature's target search: Break once the creature went back to its
// pool, so that a path answer still on its way is dropped.
enum class FindState : std::int32_t { NotStarted = 0, Waiting = 1, Break = 2, Finished = 3 };

// Active: the search takes candidates at any distance; Passive: only within the
// creature's search range plus the candidate's hit radius.
enum class SearchState : std::int32_t { Active = 0, Passive = 1 };

} // namespace KV
