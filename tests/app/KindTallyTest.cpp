#include <gtest/gtest.h>

#include <string>

#include "app/autoplay/KindTally.h"
#include "battle/combat/BattleSignals.h"
#include "battle/combat/CombatBattle.h"
#include "core/hub/SingletonHub.h"
#include "support/FrameworkTest.h"

namespace {

using KV::BattleSignals;
using KV::Combater;
using KV::UnitType;

class KindTallyTest : public testing_support::FrameworkTest {
protected:
    static BattleSignals::Unit Unit(std::uint64_t id, UnitType type, Combater side) {
        return BattleSignals::Unit{id, 1, type, side};
    }
    static void Placed(const BattleSignals::Unit& unit) { BattleSignals::Raise(&BattleSignals::UnitPlaced, unit); }
};

// Each signal counts for the kind it is about, and only for the side that kind counts;
// a hit, a heal or a buff counts only when it did what the kind is for.
TEST_F(KindTallyTest, EachSignalCountsForItsKind) {
    KV::KindTally tally;
    Placed(Unit(1, UnitType::Tower, Combater::Player));
    Placed(Unit(2, UnitType::Tower, Combater::Enemy));
    Placed(Unit(3, UnitType::Wall, Combater::Player));
    Placed(Unit(4, UnitType::Wall, Combater::Third));
    Placed(Unit(5, UnitType::EvaPlus, Combater::None));
    Placed(Unit(6, UnitType::Creature, Combater::Player));
    BattleSignals::Raise(&BattleSignals::Shot, Unit(1, UnitType::Tower, Combater::Player));
    BattleSignals::Raise(&BattleSignals::Shot, Unit(6, UnitType::Creature, Combater::Player));
    // The player's cannon counts its shots apart from the towers'.
    BattleSignals::Raise(&BattleSignals::Shot, Unit(11, UnitType::Camp, Combater::Player));
    BattleSignals::Raise(&BattleSignals::Shot, Unit(11, UnitType::Camp, Combater::Player));
    BattleSignals::Raise(&BattleSignals::UnitDestroyed, Unit(7, UnitType::Camp, Combater::Enemy));
    BattleSignals::Raise(&BattleSignals::UnitDestroyed, Unit(1, UnitType::Tower, Combater::Player));
    BattleSignals::Raise(&BattleSignals::HeroSkillCast, Unit(8, UnitType::Creature, Combater::Player), 500110);
    BattleSignals::Raise(&BattleSignals::BuffApplied, Unit(6, UnitType::Creature, Combater::Player), 1);
    BattleSignals::Raise(&BattleSignals::BuffTriggerFired, Unit(6, UnitType::Creature, Combater::Player), 1);
    // A deliverer counts once, whether it delivers or its trigger fires; a new one again.
    BattleSignals::Raise(&BattleSignals::Delivered, Unit(9, UnitType::Deliver, Combater::Player));
    BattleSignals::Raise(&BattleSignals::BuffTriggerFired, Unit(9, UnitType::Deliver, Combater::Player), 2);
    BattleSignals::Raise(&BattleSignals::BuffTriggerFired, Unit(10, UnitType::Deliver, Combater::Player), 2);
    // A hit, a heal and a buff count for what the unit acting did to whom.
    const auto tower = Unit(1, UnitType::Tower, Combater::Player);
    const auto soldier = Unit(6, UnitType::Creature, Combater::Player);
    const auto monster = Unit(12, UnitType::Creature, Combater::Enemy);
    const auto wall = Unit(3, UnitType::Wall, Combater::Player);
    const BattleSignals::Unit unknown;
    BattleSignals::Raise(&BattleSignals::Hit, monster, tower, 30);
    BattleSignals::Raise(&BattleSignals::Hit, monster, soldier, 30); // not a tower's hit
    BattleSignals::Raise(&BattleSignals::Hit, soldier, Unit(13, UnitType::Tower, Combater::Enemy), 30);
    BattleSignals::Raise(&BattleSignals::Hit, wall, monster, 12);
    BattleSignals::Raise(&BattleSignals::Hit, wall, unknown, 12); // a wall hit by whatever
    BattleSignals::Raise(&BattleSignals::Hit, Unit(14, UnitType::Wall, Combater::Enemy), soldier, 12);
    BattleSignals::Raise(&BattleSignals::Healed, soldier, tower, 40);
    BattleSignals::Raise(&BattleSignals::Healed, tower, tower, 40);     // itself: no ally
    BattleSignals::Raise(&BattleSignals::Healed, monster, tower, 40);   // the other side
    BattleSignals::Raise(&BattleSignals::Healed, soldier, unknown, 40); // no healer known
    BattleSignals::Raise(&BattleSignals::BuffGiven, soldier, tower, 7);
    BattleSignals::Raise(&BattleSignals::BuffGiven, wall, tower, 7);
    BattleSignals::Raise(&BattleSignals::BuffGiven, tower, tower, 7); // itself: no ally
    BattleSignals::Raise(&BattleSignals::BuffGiven, monster, tower, 7);
    BattleSignals::Raise(&BattleSignals::BuffGiven, soldier, Unit(8, UnitType::Creature, Combater::Player), 7);
    // Bases count by side: an enemy base destroyed, the player's own base lost.
    BattleSignals::Raise(&BattleSignals::UnitDestroyed, Unit(15, UnitType::Camp, Combater::Player));
    EXPECT_EQ(tally.Line(),
              "1 towers built, 1 tower shots, 1 tower hits on enemies, 1 tower heals on allies, "
              "2 aura buffs on allies, 2 cannon shots, 1 walls built, 2 wall hits, "
              "0 routes lengthened by walls and stones, 1 enemy bases destroyed, 1 own bases lost, "
              "1 environment pieces placed, 2 deliver units used, 1 hero skills cast, 1 buffs applied, "
              "3 buff triggers fired");
}

// A tally hears the signals of its own life only; without a listener nothing is kept.
TEST_F(KindTallyTest, ATallyHearsOnlyWhileItLives) {
    Placed(Unit(1, UnitType::Tower, Combater::Player));
    {
        KV::KindTally first;
        Placed(Unit(2, UnitType::Tower, Combater::Player));
        EXPECT_EQ(first.towersBuilt, 1);
    }
    EXPECT_EQ(KV::Singleton<KV::CombatBattle>::Dock().Signals.UnitPlaced.Count(), 0u);
    KV::KindTally second;
    EXPECT_EQ(second.towersBuilt, 0);
}

} // namespace
