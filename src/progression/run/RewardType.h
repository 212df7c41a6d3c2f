#pragma once
#include <cstdint>

namespace KV {

// The kind of a reward offer, and so what taking it gives.
enum class RewardType : std::int32_t {
    None = 0,
    // An amount of one record.
    Wealth = 1,
    // A unit as a deploy permission for the run.
    UnitPackage = 2,
    Magic = 3,
    // A component planned for a unit of the line-up or of the drop.
    UnitCompPackage = 4,
    // A component planned for the hero or a unit of the drop.
    HeroCompPackage = 5,
    Complex = 6,
    // A component planned for no unit.
    UnitCompPackage2 = 7,
    Box = 11,
    // A broken building, built again.
    FixTower = 1000,
    // A wealth offer of a challenge battle.
    ChallengeWealth = 2000,
};

// What the roll does with the offer it made.
enum class RewardGetDelay : std::int32_t {
    // Granted at once (SelectAll).
    Immediate = 0,
    // Returned for the player to choose from.
    Delay = 1,
};

} // namespace KV
