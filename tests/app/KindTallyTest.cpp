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

// Each signal counts for the kind it is about, and only for the side that kind counts.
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
    EXPECT_EQ(tally.Line(),
              "1 towers built, 1 tower shots, 2 cannon shots, 1 walls built, 1 camp bases destroyed, "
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
