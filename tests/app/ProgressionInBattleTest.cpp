#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "BootFixture.h"
#include "app/autoplay/AutoPlayer.h"
#include "battle/units/base/AUnit.h"
#include "contracts/IBattleManager.h"
#include "core/define/Define.h"
#include "core/hub/SingletonHub.h"
#include "data/store/RecordCentre.h"
#include "data/tables/level/LevelVODictionary.h"
#include "data/tables/unit/UnitVODictionary.h"
#include "progression/levels/EquipSystem.h"
#include "progression/levels/LevelStruct.h"
#include "progression/levels/LevelSystem.h"

namespace {

using Json = nlohmann::json;
using KV::LevelStruct;
using KV::Singleton;

// Hit points, attack and move speed of a unit.
struct Strength {
    std::int32_t hp = 0;
    std::int32_t atk = 0;
    std::int32_t speed = 0;
    bool operator==(const Strength&) const = default;
};

void PrintTo(const Strength& s, std::ostream* out) {
    *out << "HP " << s.hp << ", attack " << s.atk << ", move speed " << s.speed;
}

// The shipped tables as the files hold them.
Json Table(const std::string& name) {
    std::ifstream in(testing_support::SourceDir() / "content" / "Config" / (name + ".json"));
    return Json::parse(in)["Data"];
}

Json Record(const Json& table, std::int32_t id) {
    for (const Json& r : table)
        if (r.value("ID", 0) == id) return r;
    throw std::runtime_error("no record " + std::to_string(id));
}

// What the rows of a level group at `level` add in the file's own terms: the running
// totals of a unit's ladder, or the attribute pairs and the lasting attribute buffs of
// the evolution rows up to it or of an item's own row.
enum class Rows { Ladder, UpTo, Own };
Strength Added(std::int32_t group, std::int32_t level, Rows how) {
    Strength s;
    auto add = [&s](std::int32_t attribute, std::int32_t amount) {
        if (attribute == 1) s.hp += amount;
        if (attribute == 2) s.speed += amount;
        if (attribute == 3) s.atk += amount;
    };
    const Json buffs = Table("Buff");
    for (const Json& row : Table("Level")) {
        const std::int32_t at = row["Level"];
        if (row["LevelGroup"] != group) continue;
        if (how == Rows::Ladder && at == level)
            for (std::size_t i = 0; i < row["AttributeID"].size(); ++i) add(row["AttributeID"][i], row["Value"][i]);
        if ((how == Rows::UpTo && at <= level) || (how == Rows::Own && at == level))
            for (const Json& f : row["Function"]) {
                if (f["Type"] == 0)
                    for (std::size_t j = 0; j + 1 < f["Values"].size(); j += 2) add(f["Values"][j], f["Values"][j + 1]);
                // An attribute buff without an end: its value for as long as the fight lasts.
                if (f["Type"] == 1)
                    for (const Json& id : f["Values"])
                        if (const Json buff = Record(buffs, id); buff["Type"] == 1 && buff["Time"] == -1)
                            add(buff["Value"]["AttributeID"], buff["Value"]["Value"].get<std::int32_t>());
            }
    }
    return s;
}

Strength Base(std::int32_t unit) {
    const Json r = Record(Table("Unit"), unit);
    return {r["HP"], r["ATK"], r["Mobility"]};
}

Strength operator+(Strength a, Strength b) { return {a.hp + b.hp, a.atk + b.atk, a.speed + b.speed}; }

// The shipped game on its first start. As soon as the level and equipment systems are
// up (before the battle builds a unit), the player pays in the lobby's services, then
// the automatic player takes the game into the fight and each unit is read as a fight
// first shows it.
class ProgressionInBattleTest : public testing_support::PlayedBootTest {
protected:
    static constexpr std::int32_t kHero = 110, kPlain = 1010, kLevelled = 1100, kSword = 1;

    void SetUp() override {
        PlayedBootTest::SetUp();
        seed = 1;
    }

    // Boots and waits for the two services (the start-up makes them: asking for them
    // earlier would make them first).
    void BootToTheLobbyServices() {
        Boot();
        auto up = [] {
            KV::SingletonHub& hub = KV::SingletonHub::Instance();
            const KV::LevelSystem* l = hub.Find<KV::LevelSystem>();
            const KV::EquipSystem* e = hub.Find<KV::EquipSystem>();
            return l && e && l->IsActive() && e->IsActive();
        };
        for (int i = 0; i < 60 * 30 && !up(); ++i) Frames(1);
        ASSERT_TRUE(up());
        ASSERT_TRUE(Field().empty()) << "a unit was built before the player paid";
    }

    // Raises the entry one step for its row's price, as the lobby's upgrade does.
    static bool Raise(std::int32_t unit, std::int32_t type) {
        KV::LevelSystem& levels = Singleton<KV::LevelSystem>::Dock();
        const KV::UnitVO vo = Singleton<KV::UnitVODictionary>::Dock().GetUnitVOByID(unit);
        const std::int32_t group = type == LevelStruct::UnitLevel ? vo.LevelGroup : vo.EvolutionLevelGroup;
        const KV::LevelVO& step =
            Singleton<KV::LevelVODictionary>::Dock().GetLevelVOByGroupIdAndLevel(group, levels.GetLevel(unit, type));
        levels.ChangeCard(unit, step.Card, type);
        KV::RecordCentre::GetRecord(KV::RecordType::Coin, step.Coin);
        return levels.PayAndRaise(unit, type, step.Coin, step.Card);
    }

    // Plays until each of `units` has fought (or the run ends) and answers what each
    // unit was as a fight first showed it.
    std::map<std::int32_t, Strength> Fight(const std::vector<std::int32_t>& units) {
        player = std::make_unique<KV::AutoPlayer>([this](const std::string& line) { lines.push_back(line); });
        std::map<std::int32_t, Strength> field;
        auto seen = [&] {
            return std::all_of(units.begin(), units.end(), [&](std::int32_t u) { return field.count(u) > 0; });
        };
        for (int i = 0; i < 60 * 300 && !seen() && !player->Done(); ++i) {
            Frames(1);
            player->Step();
            if (player->Fighting())
                for (const auto& [unit, strength] : Field()) field.emplace(unit, strength);
        }
        return field;
    }

    // Each unit of the line-up on the field, by unit id, with its strength.
    static std::map<std::int32_t, Strength> Field() {
        std::map<std::int32_t, Strength> field;
        KV::IBattleManager* manager = Manager();
        if (!manager) return field;
        for (const auto& [id, unit] : manager->ActiveUnits())
            if (auto* u = dynamic_cast<KV::AUnit*>(unit); u && u->CombatIdentify() == KV::Combater::Player)
                field[u->VO().ID] = {u->CurAttr().HP(), u->CurAttr().Atk(), u->CurAttr().MoveSpeed()};
        return field;
    }

    // Raises a worn item to `level`, paying each level's fragments and coins on the
    // item page's terms.
    static bool LevelItem(const KV::EquipSystem::Item& item, std::int32_t level) {
        KV::EquipSystem& equipment = Singleton<KV::EquipSystem>::Dock();
        while (item->Level < level) {
            const KV::LevelVO row = item->GetLevelData();
            KV::RecordCentre::GetRecord(KV::EquipSystem::ConvertRecordTypeFromConfig(row.CardType), row.Card);
            KV::RecordCentre::GetRecord(KV::RecordType::Coin, row.Coin);
            if (!equipment.PayAndLevelUp(item)) return false;
        }
        return true;
    }

    std::vector<std::string> lines;
};

// Unit 1100 two levels up, to level 3, through the level-up panel's payment: in the
// fight it has its record's hit points and attack plus the running totals its ladder
// gives at level 3; 1010 and 1030, left at level 1, have their records'.
TEST_F(ProgressionInBattleTest, ALevelledTroopFightsWithItsLaddersHitPointsAndAttack) {
    BootToTheLobbyServices();
    ASSERT_TRUE(Raise(kLevelled, LevelStruct::UnitLevel));
    ASSERT_TRUE(Raise(kLevelled, LevelStruct::UnitLevel));
    ASSERT_EQ(Singleton<KV::LevelSystem>::Dock().GetLevel(kLevelled, LevelStruct::UnitLevel), 3);

    const std::map<std::int32_t, Strength> field = Fight({kPlain, kLevelled, 1030});
    const Json levelled = Record(Table("Unit"), kLevelled);
    const std::map<std::int32_t, Strength> expected = {
        {kPlain, Base(kPlain)},
        {1030, Base(1030)},
        {kLevelled, Base(kLevelled) + Added(levelled["LevelGroup"], 3, Rows::Ladder)},
    };
    for (const auto& [unit, strength] : expected) {
        SCOPED_TRACE(unit);
        ASSERT_TRUE(field.count(unit)) << "never fought: " << testing::PrintToString(lines);
        EXPECT_EQ(field.at(unit), strength);
    }
    EXPECT_GT(field.at(kLevelled).atk, Base(kLevelled).atk);
    EXPECT_GT(field.at(kLevelled).hp, Base(kLevelled).hp);
}

// The hero in the first battle's line-up, two evolutions up to evolution 2 (the hero
// panel's payment) and wearing the long sword (equipment 1) raised to level 2 (the item
// page's): in the fight it has its record's hit points and attack plus the attribute
// pairs of its evolution rows up to 2 and of the sword's level-2 row.
TEST_F(ProgressionInBattleTest, AnEvolvedHeroWearingALevelledItemFightsWithTheirRowsBonuses) {
    KV::Define::Setting::DefaultDeployMilitary.push_back(kHero);
    BootToTheLobbyServices();
    KV::EquipSystem& equipment = Singleton<KV::EquipSystem>::Dock();
    ASSERT_TRUE(Raise(kHero, LevelStruct::EvolutionLevel));
    ASSERT_TRUE(Raise(kHero, LevelStruct::EvolutionLevel));
    ASSERT_EQ(Singleton<KV::LevelSystem>::Dock().GetLevel(kHero, LevelStruct::EvolutionLevel), 2);
    KV::EquipSystem::Item sword = equipment.PushNewWeapon(kSword, 1, 1);
    equipment.EquipHero(kHero, sword, true);
    KV::RecordCentre::GetRecord(KV::RecordType::EquipFrag1, sword->GetLevelData().Card);
    KV::RecordCentre::GetRecord(KV::RecordType::Coin, sword->GetLevelData().Coin);
    ASSERT_TRUE(equipment.PayAndLevelUp(sword));
    ASSERT_EQ(sword->Level, 2);

    const std::map<std::int32_t, Strength> field = Fight({kPlain, kHero});
    ASSERT_TRUE(field.count(kHero) && field.count(kPlain)) << testing::PrintToString(lines);
    const Json hero = Record(Table("Unit"), kHero);
    const std::int32_t swordGroup = Record(Table("Equip"), kSword)["LevelGroup"];
    EXPECT_EQ(field.at(kPlain), Base(kPlain));
    EXPECT_EQ(field.at(kHero), Base(kHero) + Added(hero["LevelGroup"], 1, Rows::Ladder) +
                                   Added(hero["EvolutionLevelGroup"], 2, Rows::UpTo) + Added(swordGroup, 2, Rows::Own));
    EXPECT_GT(field.at(kHero).atk, Base(kHero).atk);
    EXPECT_GT(field.at(kHero).hp, Base(kHero).hp);
}

// One paid step at a time, each in a first battle of its own beside troop 1010 left
// plain: the unit differs from its plain self (its record, and the hero's level-1
// ladder) by exactly the bonuses of the rows it paid for, attribute pairs and lasting
// attribute buffs alike, and 1010 fights with its record's.
enum class Paid { Nothing, LevelledItem, Evolution };

class PaidStepInBattleTest : public ProgressionInBattleTest, public testing::WithParamInterface<Paid> {
protected:
    static constexpr std::int32_t kAmulet = 3;  // the item of equip point 0, here of quality 1
};

TEST_P(PaidStepInBattleTest, TheUnitDiffersFromItsPlainSelfByItsRowsBonuses) {
    const Json units = Table("Unit");
    const Strength heroPlain = Base(kHero) + Added(Record(units, kHero)["LevelGroup"], 1, Rows::Ladder);
    std::int32_t unit = kHero;
    Strength expected = heroPlain;
    if (GetParam() != Paid::Evolution) KV::Define::Setting::DefaultDeployMilitary.push_back(kHero);
    BootToTheLobbyServices();
    switch (GetParam()) {
    case Paid::Nothing: break;
    case Paid::LevelledItem: {
        KV::EquipSystem& equipment = Singleton<KV::EquipSystem>::Dock();
        KV::EquipSystem::Item item = equipment.PushNewWeapon(kAmulet, 1, 1);
        equipment.EquipHero(kHero, item, true);
        // Level 2 is as far as the first world lets an item go.
        ASSERT_TRUE(LevelItem(item, 2));
        ASSERT_EQ(item->Level, 2);
        std::int32_t group = 0;
        for (const Json& r : Table("Equip"))
            if (r["EquipID"] == kAmulet && r["Quality"] == 1) group = r["LevelGroup"];
        expected = heroPlain + Added(group, 2, Rows::Own);
        break;
    }
    case Paid::Evolution:
        unit = kLevelled;
        ASSERT_TRUE(Raise(unit, LevelStruct::EvolutionLevel));
        ASSERT_TRUE(Raise(unit, LevelStruct::EvolutionLevel));
        ASSERT_EQ(Singleton<KV::LevelSystem>::Dock().GetLevel(unit, LevelStruct::EvolutionLevel), 3);
        expected = Base(unit) + Added(Record(units, unit)["EvolutionLevelGroup"], 3, Rows::UpTo);
        break;
    }
    if (GetParam() != Paid::Nothing) {
        EXPECT_NE(expected, unit == kHero ? heroPlain : Base(unit)) << "the rows add nothing";
    }

    const std::map<std::int32_t, Strength> field = Fight({kPlain, unit});
    ASSERT_TRUE(field.count(kPlain) && field.count(unit)) << testing::PrintToString(lines);
    EXPECT_EQ(field.at(kPlain), Base(kPlain));
    EXPECT_EQ(field.at(unit), expected);
}

INSTANTIATE_TEST_SUITE_P(, PaidStepInBattleTest, testing::Values(Paid::Nothing, Paid::LevelledItem, Paid::Evolution),
                         [](const testing::TestParamInfo<Paid>& info) {
                             switch (info.param) {
                             case Paid::Nothing: return std::string("PlainHero");
                             case Paid::LevelledItem: return std::string("HeroWearingAnItemAtLevel2");
                             case Paid::Evolution: return std::string("TroopEvolvedTo3");
                             }
                             return std::string();
                         });

} // namespace
