/*
 * Checks how a unit's levels and worn items change its record, its bullet's record and its
 * attributes in a fight. A test sets levels or equips an item on the shared LevelSystem and
 * EquipSystem, then lets the level rules or ProgressionBonuses edit a copy of a record or a
 * recording unit. Level rules run before item rules, so an item wins where both set the same
 * value. The last fixture repeats the attribute check over the shipped tables and takes its
 * expected numbers straight from the JSON file.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>

#include <nlohmann/json.hpp>

#include "LevelsFixture.h"
#include "battle/combat/CombatUnitFakes.h"
#include "contracts/IUnitProgression.h"
#include "contracts/Services.h"
#include "progression/levels/EquipSystem.h"
#include "progression/levels/LevelSystem.h"
#include "progression/levels/ProgressionBonuses.h"
#include "support/FrameworkTest.h"

using namespace KV;
using Item = EquipSystem::Item;

namespace {

// A unit with real change attributes that records what it was given, in order.
class BonusUnit : public doubles::FakeCombatUnit {
public:
    using FakeCombatUnit::FakeCombatUnit;
    // The value is cut to an integer only for the recorded pair; the base class gets the whole
    // component, so ChangeAttr() still shows real results.
    void ChangeAttribute(const ComponentObj& c, bool isAdd) override {
        given.emplace_back(c.AttributeID, static_cast<int>(c.Value));
        FakeCombatUnit::ChangeAttribute(c, isAdd);
    }
    // Only recorded, not passed to the base class. Progression grants its buffs outside any
    // attack, so the attacker has to be null.
    void AddBuff(std::int32_t buffId, ICombatUnit* atker) override {
        buffs.push_back(buffId);
        EXPECT_EQ(atker, nullptr);
    }
    std::vector<std::pair<int, int>> given;
    std::vector<std::int32_t> buffs;
};

class BonusesTest : public testing_support::LevelsTest {
protected:
    void SetUp() override {
        LevelsTest::SetUp();
        Singleton<LevelSystem>::Dock().Active();
    }
    LevelSystem& Levels() { return Singleton<LevelSystem>::Dock(); }
    EquipSystem& Equipment() { return Singleton<EquipSystem>::Dock(); }
    // Returned by value: a test edits its own copy, and the next call gives the dictionary's
    // record without those edits.
    static UnitVO Hero() { return Singleton<UnitVODictionary>::Dock().GetUnitVOByID(110); }
    // Only the id and the range are set. 9001 is the bullet the fixture's edits aim at, and 2 is
    // the range they start from.
    static BulletVO Bullet(std::int32_t id = 9001) {
        BulletVO vo;
        vo.ID = id;
        vo.RangeValue = 2.f;
        return vo;
    }
};

TEST_F(BonusesTest, EveryReachedEvolutionRowEditsTheRecordsOfItsPhraseRange) {
    struct Case {
        std::int32_t evolution;
        std::int32_t components;
        std::vector<std::int32_t> limit;
    };
    // A reached row replaces the list of the row before it: at evolution 2 the limit is 7003
    // alone, not 7001, 7002 and 7003. ComponentMax stays at 1 until evolution 3 makes it 99.
    for (const Case& c : {Case{0, 1, {}}, Case{1, 1, {7001, 7002}}, Case{2, 1, {7003}}, Case{3, 99, {7004}}}) {
        SCOPED_TRACE(c.evolution);
        // The last argument picks the ladder: 1 is the evolution, 0 the unit's own level.
        Levels().SetUnitLevel(110, c.evolution, 1);
        UnitVO hero = Hero();
        Levels().CurrentVO(110, hero);
        EXPECT_EQ(hero.ComponentMax, c.components);
        EXPECT_EQ(hero.CompLimit, c.limit);
        // The range edit holds from evolution 0 on and does not pile up as rows are reached: 2 +
        // 1.5 = 3.5 in all four cases.
        BulletVO mine = Bullet(), other = Bullet(9002);
        Levels().CurrentBulletVO(110, mine);
        Levels().CurrentBulletVO(110, other);
        EXPECT_FLOAT_EQ(mine.RangeValue, 3.5f);  // the bullet edit of group 501, and only it
        EXPECT_FLOAT_EQ(other.RangeValue, 2.f);
    }
    UnitVO warrior = Singleton<UnitVODictionary>::Dock().GetUnitVOByID(1010);
    Levels().CurrentVO(1010, warrior);
    EXPECT_TRUE(warrior.CompLimit.empty());
}

TEST_F(BonusesTest, EquipmentRulesComeAfterTheLevelRulesAndUseOnlyTheItemsOwnLevel) {
    Levels().SetUnitLevel(110, 2, 1);
    Item sword = Equipment().PushNewWeapon(2, 1, 3);
    Equipment().EquipHero(110, sword, false);
    ProgressionBonuses bonuses;
    UnitVO hero = Hero();
    bonuses.EditUnitVO(hero);
    // Evolution 2 alone gives 7003; the item's rule runs later and puts 7100 in its place.
    EXPECT_EQ(hero.CompLimit, (std::vector<std::int32_t>{7100}));
    BulletVO bullet = Bullet();
    bonuses.EditBulletVO(110, bullet);
    EXPECT_FLOAT_EQ(bullet.RangeValue, 4.f);  // level +1.5 first, then the item sets 4

    // sword points to the object the equipment system holds, so the new level counts at once and
    // the rule of level 3 no longer applies.
    sword->Level = 2;  // a level whose row has no functions
    // Taken again, because the first copy already carries the edits checked above.
    hero = Hero();
    bonuses.EditUnitVO(hero);
    EXPECT_EQ(hero.CompLimit, (std::vector<std::int32_t>{7003}));
    // A hero that wears nothing keeps the level rules only.
    UnitVO other = Singleton<UnitVODictionary>::Dock().GetUnitVOByID(130);
    bonuses.EditUnitVO(other);
    EXPECT_TRUE(other.CompLimit.empty());
}

TEST_F(BonusesTest, UnitBonusesAreTheItemsThenTheLevelsAttributesAndBuffs) {
    Levels().SetUnitLevel(110, 2, 0);
    Levels().SetUnitLevel(110, 2, 1);
    Equipment().EquipHero(110, Equipment().PushNewWeapon(2, 1, 3), false);
    BonusUnit unit(Hero());
    ProgressionBonuses().GrantBonuses(unit);
    // Level totals go into fields of their own and not through ChangeAttribute, which is why 25
    // and 250 do not appear among the recorded pairs.
    EXPECT_EQ(unit.ChangeAttr().LevelAtk(), 25);
    EXPECT_EQ(unit.ChangeAttr().LevelHp(), 250);
    // The item's pair, then the evolution row's two pairs (the fifth value has no partner).
    EXPECT_EQ(unit.given, (std::vector<std::pair<int, int>>{{3, 7}, {3, 5}, {1, 50}}));
    EXPECT_EQ(unit.buffs, std::vector<std::int32_t>{801});

    // Set, not added: a second grant leaves the level values as they are.
    ProgressionBonuses().GrantBonuses(unit);
    // Adding would have given 50.
    EXPECT_EQ(unit.ChangeAttr().LevelAtk(), 25);

    // This unit has neither a level set nor an item, so the grant leaves it as it was.
    BonusUnit plain(Singleton<UnitVODictionary>::Dock().GetUnitVOByID(1020));
    ProgressionBonuses().GrantBonuses(plain);
    EXPECT_EQ(plain.ChangeAttr().LevelAtk(), 0);
    EXPECT_TRUE(plain.given.empty());
}

TEST_F(BonusesTest, UnitsReachTheRulesThroughTheInstalledService) {
    Levels().SetUnitLevel(110, 3, 1);
    UnitVO before = Hero();
    Services::Get<IUnitProgression>().EditUnitVO(before);
    EXPECT_EQ(before.ComponentMax, 0);  // the test's null progression: unchanged
    EXPECT_EQ(Services::Get<IUnitProgression>().UnitLevel(110), 0);

    Services::Install<IUnitProgression>(std::make_unique<ProgressionBonuses>());
    UnitVO hero = Hero();
    Services::Get<IUnitProgression>().EditUnitVO(hero);
    EXPECT_EQ(hero.ComponentMax, 99);
    // The evolution is 3, yet the answer is 1: UnitLevel reads the other ladder, which this test
    // does not touch.
    EXPECT_EQ(Services::Get<IUnitProgression>().UnitLevel(110), 1);
}

// The shipped level, unit and level-up tables, as the game loads them.
class ShippedBonusesTest : public testing_support::LobbyTest {
protected:
    void SetUp() override {
        LobbyTest::SetUp();
        // The shipped files replace the fixture's small ones before LoadTables runs; in the other
        // order the small tables would be loaded.
        for (const char* name : {"Unit.json", "LevelUp.json", "Level.json", "AbilityEdit.json", "Equip.json", "World.json"})
            std::filesystem::copy_file(testing_support::SourceDir() / "content" / "Config" / name,
                                       Packaged() / "Config" / name, std::filesystem::copy_options::overwrite_existing);
        LoadTables<UnitVODictionary, LevelVODictionary, ModifyVODictionary, EquipVODictionary, WorldVODictionary,
                   LevelUpVODictionary>();
        Singleton<LevelSystem>::Dock().Active();
    }
    // Parses the source file directly, so the expected numbers do not pass through the
    // dictionaries and rules being checked.
    static nlohmann::json File(const char* name) {
        std::ifstream in(testing_support::SourceDir() / "content" / "Config" / name);
        return nlohmann::json::parse(in)["Data"];
    }
};

// Every unit the player levels, at every level of its ladder: the level's hit points
// and attack are the running totals the file's row holds, and a unit that attacks
// gains attack over its ladder.
TEST_F(ShippedBonusesTest, EveryLevelOfAShippedLadderGivesItsTotals) {
    LevelSystem& levels = Singleton<LevelSystem>::Dock();
    const nlohmann::json ladders = File("Level.json");
    int checked = 0;
    for (const auto& [key, entry] : levels.Entries()) {
        // Entries are keyed by unit and ladder; the evolution ladder holds no running totals to
        // compare.
        if (key.second != LevelStruct::UnitLevel) continue;
        const UnitVO vo = Singleton<UnitVODictionary>::Dock().GetUnitVOByID(key.first);
        std::int32_t topAttack = 0;
        for (const nlohmann::json& row : ladders) {
            if (row["LevelGroup"] != vo.LevelGroup) continue;
            const std::int32_t level = row["Level"];
            // A row that lacks one of the two attributes is expected to give 0 for it.
            std::int32_t hp = 0, atk = 0;
            // AttributeID and Value are parallel lists: the number at index i belongs to the
            // attribute at index i.
            for (std::size_t i = 0; i < row["AttributeID"].size(); ++i) {
                if (row["AttributeID"][i] == LevelSystem::LevelHpAttribute) hp = row["Value"][i];
                if (row["AttributeID"][i] == LevelSystem::LevelAttackAttribute) atk = row["Value"][i];
            }
            SCOPED_TRACE(testing::Message() << "unit " << vo.ID << " level " << level);
            levels.SetUnitLevel(vo.ID, level, LevelStruct::UnitLevel);
            BonusUnit unit(vo);
            ProgressionBonuses().GrantBonuses(unit);
            EXPECT_EQ(unit.ChangeAttr().LevelHp(), hp);
            EXPECT_EQ(unit.ChangeAttr().LevelAtk(), atk);
            topAttack = std::max(topAttack, atk);
            ++checked;
        }
        // Units without a bullet, or with an attack of 1 or less, are left out, as their ladders
        // need not raise attack.
        if (vo.ATK > 1 && vo.Bullet != 0) {
            EXPECT_GT(topAttack, 0) << "unit " << vo.ID << " never gains attack";
        }
    }
    // Without this the test would pass when no unit has a ladder or no row matches a group.
    EXPECT_GT(checked, 0);
}

} // namespace
