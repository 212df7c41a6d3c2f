#include <gtest/gtest.h>

#include <filesystem>

#include "app/autoplay/EffectTally.h"
#include "battle/combat/BattleSignals.h"
#include "battle/map/MapData.h"
#include "core/hub/SingletonHub.h"
#include "data/tables/TablesFixture.h"
#include "data/tables/combat/BulletVODictionary.h"
#include "data/tables/unit/UnitVODictionary.h"
#include "engine/platform/Paths.h"

namespace {

using KV::BattleSignals;
using KV::Combater;
using KV::UnitType;

// The tally over the shipped unit and bullet tables, which tell the hero and its
// normal attack.
class EffectTallyTest : public testing_support::TablesTest {
protected:
    void SetUp() override {
        TablesTest::SetUp();
        for (const char* table : {"Unit.json", "Bullet.json"})
            std::filesystem::copy_file(testing_support::SourceDir() / "content/Config" / table,
                                       std::filesystem::path(engine::Paths::PackagedFolder()) / "Config" / table);
        KV::Singleton<KV::UnitVODictionary>::Dock();
        KV::Singleton<KV::BulletVODictionary>::Dock();
        Settle();
    }
    static BattleSignals::Unit Unit(std::int32_t unitId, UnitType type, Combater side) {
        return BattleSignals::Unit{static_cast<std::uint64_t>(unitId), unitId, type, side};
    }
    static void Hit(const BattleSignals::Unit& by, std::int32_t skill, std::int32_t amount) {
        BattleSignals::SkillHit hit{by, Unit(5001, UnitType::Creature, Combater::Enemy), skill, amount};
        BattleSignals::Raise(&BattleSignals::Damaged, hit);
    }
};

// Hit points go to the kind of unit that took them off: troops by unit id, the hero
// with its normal attack (the skills of its record's bullet) apart, towers, magics,
// the cannon and the monsters; heals, slows, reactions, water entries and the path
// searches of dropped pieces are counted.
TEST_F(EffectTallyTest, HitPointsGoToTheKindThatMovedThem) {
    KV::EffectTally tally;
    const auto troop = Unit(1010, UnitType::Creature, Combater::Player);
    const auto hero = Unit(110, UnitType::Creature, Combater::Player);
    Hit(troop, 201010, 15);
    Hit(troop, 201010, 15);
    Hit(Unit(1100, UnitType::Creature, Combater::Player), 201100, 10);
    Hit(hero, 200110, 30);  // its own bullet's skill
    Hit(hero, 200111, 15);  // its freeze volley's
    Hit(Unit(3010, UnitType::Tower, Combater::Player), 203010, 18);
    Hit(Unit(4001, UnitType::Deliver, Combater::Player), 204001, 80);
    Hit(Unit(2000, UnitType::Camp, Combater::Player), 202000, 20);
    Hit(Unit(5001, UnitType::Creature, Combater::Enemy), 205001, 10);
    Hit(BattleSignals::Unit{}, 201010, 7);  // a shooter that had left: nobody's
    BattleSignals::Raise(&BattleSignals::Healed, troop, Unit(3020, UnitType::Tower, Combater::Player), 12);
    BattleSignals::Raise(&BattleSignals::Slowed, Unit(5001, UnitType::Creature, Combater::Enemy), 1071);
    BattleSignals::Raise(&BattleSignals::ElementReacted, hero, static_cast<int>(BattleSignals::Reaction::IceMelted));
    BattleSignals::Raise(&BattleSignals::ElementReacted, hero, static_cast<int>(BattleSignals::Reaction::FirePutOut));
    BattleSignals::Raise(&BattleSignals::ElementReacted, hero, static_cast<int>(BattleSignals::Reaction::AreaBurns));
    BattleSignals::Raise(&BattleSignals::WaterEffect, Unit(1100, UnitType::Creature, Combater::Player), 1);
    BattleSignals::Raise(&BattleSignals::WaterEffect, Unit(1100, UnitType::Creature, Combater::Player), 0);
    // Two dropped pieces had the way searched; the second would have sealed the field.
    KV::Singleton<KV::MapData>::Dock().Edit().PieceDropSearched.Invoke(2, true);
    KV::Singleton<KV::MapData>::Dock().Edit().PieceDropSearched.Invoke(2, false);
    EXPECT_EQ(tally.Line(),
              "damage by troops 40 (1010: 30, 1100: 10), by the hero 45 (normal attack 30), by towers 18, by magics 80, "
              "by the cannon 20, by monsters 10; 12 healed; 1 slows; element reactions: 1 areas burnt, 0 grass pieces "
              "caught fire, 2 ice reactions; 1 water entries; 2 path searches from dropped pieces");
}

} // namespace
