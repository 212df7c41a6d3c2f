/*
 * Checks the combat and unit tables against small JSON files written for each test, and the type
 * predicates of UnitVO without a table. The fixture writes six files, docks the six dictionaries
 * that read them and lets the loads finish, so a test body can look rows up at once. The lookups
 * are tested for two promises: a changed result leaves the table as it was, and an unknown id has
 * a defined answer.
 */
#include <gtest/gtest.h>

#include "core/hub/SingletonHub.h"
#include "data/tables/TablesFixture.h"
#include "data/tables/combat/BuffTriggerVODictionary.h"
#include "data/tables/combat/BuffVODictionary.h"
#include "data/tables/combat/BulletVODictionary.h"
#include "data/tables/combat/HeroSkillVODictionary.h"
#include "data/tables/combat/SkillVODictionary.h"
#include "data/tables/unit/UnitVODictionary.h"
#include "engine/core/Log.h"

using namespace KV;

namespace {

class UnitTablesTest : public testing_support::TablesTest {
protected:
    // The order matters: the base set-up creates the Config folder and points the paths at it, the
    // files must exist before the dictionaries are docked, and Settle comes last because the loads
    // need frames to complete.
    void SetUp() override {
        TablesTest::SetUp();
        Write("Unit.json", R"({"Data": [
            {"ID": 1010, "FunctionType": 100, "HP": 150, "SearchSequence": [2, 1], "Buff": [7],
             "FootPrint": [0.4, 0.1, 0.2], "Appearance": "Unit_1010"},
            {"ID": 2000, "FunctionType": 10, "TargetSequence": [4], "SearchSequence": [1]},
            {"ID": 2001, "FunctionType": 10}]})");
        // The rows refer to each other by id: buff 1071 names trigger 3, trigger 3 names bullet 9
        // and bullet 9 names skill 5. Change an id here and the expectations below have to follow.
        Write("Buff.json", R"({"Data": [{"ID": 1071, "Value": {"AttributeID": 12, "Value": -30.5}, "Trigger": [3]}]})");
        Write("Skill.json", R"({"Data": [{"ID": 5, "Type": 1, "Value": 1071, "Condition": [1]}]})");
        Write("Bullet.json", R"({"Data": [{"ID": 9, "Skill": [5], "AttackAngle": 60}]})");
        Write("BuffTrigger.json", R"({"Data": [{"ID": 3, "ActivateValue": [1], "Bullet": 9}]})");
        Write("UnitSkill.json", R"({"Data": [{"ID": 8, "Value": [1, 2], "Cooldown": 3.5}]})");
        Singleton<UnitVODictionary>::Dock();
        Singleton<BuffVODictionary>::Dock();
        Singleton<SkillVODictionary>::Dock();
        Singleton<BulletVODictionary>::Dock();
        Singleton<BuffTriggerVODictionary>::Dock();
        Singleton<HeroSkillVODictionary>::Dock();
        Settle();
    }
};

// Each part changes a looked-up record and then looks the same id up again. The vectors are
// changed as well as the plain numbers, since a shallow copy would pass the HP check and still
// share its lists.
TEST_F(UnitTablesTest, LookupsHandOutCopiesThatNeverReachTheTable) {
    auto& units = Singleton<UnitVODictionary>::Dock();
    UnitVO a = units.GetUnitVOByID(1010);
    UnitVO b = units.GetUnitVOByID(1010);
    a.HP += 10;
    a.Buff.push_back(8);
    a.FootPrint[0] = 9.f;
    EXPECT_EQ(b.HP, 150);
    EXPECT_EQ(units.GetUnitVOByID(1010).HP, 150);
    EXPECT_EQ(units.GetUnitVOByID(1010).Buff, std::vector<int>{7});
    EXPECT_FLOAT_EQ(units.GetUnitVOByID(1010).FootPrint[0], 0.4f);
    EXPECT_EQ(units.GetUnitVOByID(1010).Appearance, "Unit_1010");

    // An empty TargetSequence is filled from SearchSequence, as a list of its own.
    EXPECT_EQ(b.TargetSequence, (std::vector<int>{2, 1}));
    // Unit 1010 has no TargetSequence in its row, so this one came from SearchSequence. Growing it
    // must leave the source list at {2, 1}.
    b.TargetSequence.push_back(4);
    EXPECT_EQ(b.SearchSequence, (std::vector<int>{2, 1}));
    EXPECT_EQ(units.GetUnitVOByID(2000).TargetSequence, std::vector<int>{4});

    // These lookups can come back empty, unlike GetUnitVOByID, so the result is asserted before it
    // is dereferenced.
    auto& buffs = Singleton<BuffVODictionary>::Dock();
    auto buff = buffs.GetBuffInfoByID(1071);
    ASSERT_TRUE(buff);
    buff->Value.Value = 1.f;
    buff->Trigger.clear();
    EXPECT_FLOAT_EQ(buffs.GetBuffInfoByID(1071)->Value.Value, -30.5f);
    EXPECT_EQ(buffs.GetBuffInfoByID(1071)->Value.AttributeID, 12);
    EXPECT_EQ(buffs.GetBuffInfoByID(1071)->Trigger, std::vector<int>{3});

    auto bullet = Singleton<BulletVODictionary>::Dock().GetBulletInfoByID(9);
    ASSERT_TRUE(bullet);
    bullet->Skill.clear();
    EXPECT_EQ(Singleton<BulletVODictionary>::Dock().GetBulletInfoByID(9)->Skill, std::vector<int>{5});
    EXPECT_FLOAT_EQ(bullet->AttackAngle, 60.f);

    EXPECT_EQ(Singleton<BuffTriggerVODictionary>::Dock().GetBuffTriggerVOByID(3)->Bullet, 9);
    EXPECT_FLOAT_EQ(Singleton<HeroSkillVODictionary>::Dock().GetHeroSkillVOByID(8)->Cooldown, 3.5f);
    EXPECT_EQ(Singleton<SkillVODictionary>::Dock().GetSkillVOByID(5)->Condition, std::vector<int>{1});
    // Units 2000 and 2001 have FunctionType 10 and count as cannons; unit 1010 with 100 does not.
    EXPECT_EQ(units.GetCampCannons().size(), 2u);
}

// A missing unit is a record with zero fields, so callers have to test its ID; the other
// dictionaries return something that tests false.
TEST_F(UnitTablesTest, UnknownIdsGiveAnEmptyUnitOrNone) {
    EXPECT_EQ(Singleton<UnitVODictionary>::Dock().GetUnitVOByID(42).ID, 0);
    EXPECT_EQ(Singleton<UnitVODictionary>::Dock().GetUnitVOByID(42).FunctionType, 0);
    EXPECT_FALSE(Singleton<BulletVODictionary>::Dock().GetBulletInfoByID(42));
    EXPECT_FALSE(Singleton<BuffVODictionary>::Dock().GetBuffInfoByID(42));
    EXPECT_FALSE(Singleton<BuffTriggerVODictionary>::Dock().GetBuffTriggerVOByID(42));
    EXPECT_FALSE(Singleton<HeroSkillVODictionary>::Dock().GetHeroSkillVOByID(42));
    // The capture must exist before the lookup whose message it is to hold.
    engine::log::Capture log;
    EXPECT_FALSE(Singleton<SkillVODictionary>::Dock().GetSkillVOByID(123));
    EXPECT_TRUE(log.Contains("Not Find SkillVO 123"));
}

// The subclass bits count only for function type 100: 1 is melee, 2 fly, 4 hero and 8 treasure.
// Types 1 and 10 are towers, and 1000 is a deliver unit.
TEST(UnitVOTest, PredicatesFollowTheFunctionTypeAndSubclassBits) {
    struct Case {
        int functionType, subclass;
        bool melee, fly, hero, treasure, warrior, deliver, tower;
    };
    // Subclass 6 is 2 + 4, so the first row is both fly and hero. The row {0, 15} sets the four
    // bits under another function type and expects no predicate to hold.
    const Case cases[] = {
        {100, 6, false, true, true, false, true, false, false},
        {100, 1, true, false, false, false, true, false, false},
        {100, 8 + 256, false, false, false, true, true, false, false},
        {100, 256, false, false, false, false, true, false, false},  // only the lowest byte counts
        {1, 4, false, false, false, false, false, false, true},
        {10, 0, false, false, false, false, false, false, true},
        {2, 7, false, false, false, false, false, false, false},
        {1000, 1, false, false, false, false, false, true, false},
        {0, 15, false, false, false, false, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "function type " << c.functionType << ", subclass " << c.subclass);
        UnitVO vo;
        vo.FunctionType = c.functionType;
        vo.Subclass = c.subclass;
        EXPECT_EQ(vo.isMeleeCreatureUnitVO(), c.melee);
        EXPECT_EQ(vo.isFlyCreatureUnitVO(), c.fly);
        EXPECT_EQ(vo.isHeroCreatureUnitVO(), c.hero);
        EXPECT_EQ(vo.isTreasureCreatureUnitVO(), c.treasure);
        EXPECT_EQ(vo.isWarriorUnitVO(), c.warrior);
        EXPECT_EQ(vo.isDeliverUnitVO(), c.deliver);
        EXPECT_EQ(vo.isTowerUnitVO(), c.tower);
    }
}

} // namespace
