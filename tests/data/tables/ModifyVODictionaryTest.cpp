/*
 * Checks how edit records from AbilityEdit.json change a single field of a unit, bullet, skill,
 * unit skill, buff or buff trigger. Each case builds its own record, applies one edit to it by ID
 * and returns the field as text, so integers, decimals and lists fit in one table of expectations.
 * The edits write into the record they are given, which is why the last test can run a group in
 * turn over the same unit and bullet.
 */
#include <gtest/gtest.h>

#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "core/hub/SingletonHub.h"
#include "data/tables/TablesFixture.h"
#include "data/tables/modify/ModifyVODictionary.h"

using namespace KV;

namespace {

std::string show(const std::vector<int>& list) {
    std::ostringstream o;
    for (std::size_t i = 0; i < list.size(); ++i) o << (i ? "," : "") << list[i];
    return "[" + o.str() + "]";
}
// Default stream output drops trailing zeros, so 6.0 prints as 6 and 2.25 as 2.25.
std::string show(float v) {
    std::ostringstream o;
    o << v;
    return o.str();
}
std::string show(int v) { return std::to_string(v); }

// The base unit for the cases. BuffSlot holds 2 twice, so removing one occurrence can be told from
// removing the value altogether.
UnitVO unit() {
    UnitVO u;
    u.ID = 1010;
    u.Bullet = 100;
    u.ComponentMax = 3;
    u.BuffSlot = {1, 2, 2};
    u.RangeMax = 2.f;
    return u;
}

class ModifyVODictionaryTest : public testing_support::TablesTest {
protected:
    void SetUp() override {
        TablesTest::SetUp();
        // As the cases show, EditType 1 adds, 2 subtracts, 3 multiplies and 4 sets, while Phrase
        // picks the field: for a unit 1010 is Bullet, 1030 BuffSlot, 1060 ComponentMax and 1100
        // RangeMax. An edit whose DataID isn't the ID of the record changes nothing. EditID
        // repeats within a group, while ID names one edit.
        Write("AbilityEdit.json", R"({"Data": [
            {"ID": 1, "EditID": 10, "DataID": 1010, "Phrase": 1010, "EditType": 1, "EditArg1": 2.995},
            {"ID": 2, "EditID": 10, "DataID": 1010, "Phrase": 1010, "EditType": 1, "EditArg1": -1.5},
            {"ID": 3, "EditID": 10, "DataID": 1010, "Phrase": 1010, "EditType": 1, "EditArg1": 0.5},
            {"ID": 4, "EditID": 20, "DataID": 1010, "Phrase": 1060, "EditType": 3, "EditArg1": 1.5},
            {"ID": 5, "EditID": 20, "DataID": 9, "Phrase": 2050, "EditType": 3, "EditArg1": 1.5},
            {"ID": 6, "EditID": 30, "DataID": 8, "Phrase": 6030, "EditType": 1, "EditArg1": 0.5},
            {"ID": 7, "EditID": 30, "DataID": 8, "Phrase": 6030, "EditType": 1, "EditArg1": 1.5},
            {"ID": 8, "EditID": 40, "DataID": 1010, "Phrase": 1030, "EditType": 4, "EditArg1": 5},
            {"ID": 9, "EditID": 40, "DataID": 1010, "Phrase": 1030, "EditType": 1, "EditArg1": 2},
            {"ID": 10, "EditID": 40, "DataID": 1010, "Phrase": 1030, "EditType": 2, "EditArg1": 2},
            {"ID": 11, "EditID": 40, "DataID": 1010, "Phrase": 1030, "EditType": 3, "EditArg1": 2},
            {"ID": 12, "EditID": 50, "DataID": 2000, "Phrase": 1010, "EditType": 4, "EditArg1": 7},
            {"ID": 13, "EditID": 50, "DataID": 1071, "Phrase": 4030, "EditType": 4, "EditArg1": 7},
            {"ID": 14, "EditID": 50, "DataID": 1010, "Phrase": 1010, "EditType": 5, "EditArg1": 7},
            {"ID": 15, "EditID": 60, "DataID": 5, "Phrase": 3030, "EditType": 4, "EditArg1": 2.25},
            {"ID": 16, "EditID": 60, "DataID": 3, "Phrase": 5020, "EditType": 1, "EditArg1": 7},
            {"ID": 17, "EditID": 60, "DataID": 1010, "Phrase": 1100, "EditType": 2, "EditArg1": 0.25},
            {"ID": 18, "EditID": 60, "DataID": 1010, "Phrase": 1050, "EditType": 3, "EditArg1": 2000000000},
            {"ID": 19, "EditID": 70, "DataID": 1010, "Phrase": 1060, "EditType": 1, "EditArg1": 2},
            {"ID": 20, "EditID": 70, "DataID": 9, "Phrase": 2040, "EditType": 1, "EditArg1": 1},
            {"ID": 21, "EditID": 70, "DataID": 1010, "Phrase": 1060, "EditType": 3, "EditArg1": 3}]})");
        Singleton<ModifyVODictionary>::Dock();
        Settle();
    }
    ModifyVODictionary& edits() { return Singleton<ModifyVODictionary>::Dock(); }
};

TEST_F(ModifyVODictionaryTest, EditsChangeOneFieldOfTheRecordTheyName) {
    using Apply = std::function<std::string(ModifyVODictionary&)>;
    // The text in what names the case when it fails; apply makes its own record, so no case sees
    // what another changed.
    struct Case {
        const char* what;
        Apply apply;
        std::string expected;
    };
    // Whole-number fields first turn the argument into a whole number: 1.5 becomes 1, -1.5 becomes
    // -2 and 2.995 counts as 3. Decimal fields take it as it is, so 4 * 1.5 = 6, except a unit
    // skill's Cooldown, where 1.5 moves 3.5 to 4.5. On lists, set leaves one value, add skips a
    // value already there, and multiply does nothing. A product past 32 bits, such as 4 *
    // 2000000000, is held at 2147483647.
    const std::vector<Case> cases = {
        {"2.995 adds 3", [](auto& m) { UnitVO u = unit(); m.ModifyUnitVO(u, 1); return show(u.Bullet); }, "103"},
        {"-1.5 adds -2", [](auto& m) { UnitVO u = unit(); m.ModifyUnitVO(u, 2); return show(u.Bullet); }, "98"},
        {"0.5 adds 0", [](auto& m) { UnitVO u = unit(); m.ModifyUnitVO(u, 3); return show(u.Bullet); }, "100"},
        {"1.5 multiplies a whole number by 1",
         [](auto& m) { UnitVO u = unit(); m.ModifyUnitVO(u, 4); return show(u.ComponentMax); }, "3"},
        {"1.5 multiplies a bullet's decimal by 1.5",
         [](auto& m) { BulletVO b; b.ID = 9; b.RangeMax = 4.f; m.ModifyBulletVO(b, 5); return show(b.RangeMax); }, "6"},
        {"a unit skill's cooldown moves in whole seconds: +0.5",
         [](auto& m) { UnitSkillVO s; s.ID = 8; s.Cooldown = 3.5f; m.ModifyUnitSkillVO(s, 6); return show(s.Cooldown); },
         "3.5"},
        {"a unit skill's cooldown moves in whole seconds: +1.5",
         [](auto& m) { UnitSkillVO s; s.ID = 8; s.Cooldown = 3.5f; m.ModifyUnitSkillVO(s, 7); return show(s.Cooldown); },
         "4.5"},
        {"set leaves one element", [](auto& m) { UnitVO u = unit(); m.ModifyUnitVO(u, 8); return show(u.BuffSlot); }, "[5]"},
        {"add of a present value", [](auto& m) { UnitVO u = unit(); m.ModifyUnitVO(u, 9); return show(u.BuffSlot); },
         "[1,2,2]"},
        {"subtract removes one occurrence",
         [](auto& m) { UnitVO u = unit(); m.ModifyUnitVO(u, 10); return show(u.BuffSlot); }, "[1,2]"},
        {"multiply on a list", [](auto& m) { UnitVO u = unit(); m.ModifyUnitVO(u, 11); return show(u.BuffSlot); },
         "[1,2,2]"},
        {"another record's edit", [](auto& m) { UnitVO u = unit(); m.ModifyUnitVO(u, 12); return show(u.Bullet); }, "100"},
        {"buff phrase 4030", [](auto& m) { BuffVO b; b.ID = 1071; b.Tag = 1; b.Type = 1; b.MaxStack = 2; b.Time = 3;
                                          // The four fields are joined to show that none took the
                                          // 7: they still read 1, 1, 2 and 3.
                                          m.ModifyBuffVO(b, 13);
                                          return show(b.Tag) + show(b.Type) + show(b.MaxStack) + show(b.Time); },
         "1123"},
        {"edit type 5", [](auto& m) { UnitVO u = unit(); m.ModifyUnitVO(u, 14); return show(u.Bullet); }, "100"},
        {"unknown edit", [](auto& m) { UnitVO u = unit(); m.ModifyUnitVO(u, 99); return show(u.Bullet); }, "100"},
        {"a bullet edit given to a unit",
         [](auto& m) { UnitVO u = unit(); u.ID = 9; m.ModifyUnitVO(u, 5); return show(u.RangeMax); }, "2"},
        {"set a skill's decimal",
         [](auto& m) { SkillVO s; s.ID = 5; m.ModifySkillVO(s, 15); return show(s.ElementValue); }, "2.25"},
        {"add to an empty list",
         [](auto& m) { BuffTriggerVO t; t.ID = 3; m.ModifyBuffTriggerVO(t, 16); return show(t.ActivateValue); }, "[7]"},
        {"subtract from a unit's decimal",
         [](auto& m) { UnitVO u = unit(); m.ModifyUnitVO(u, 17); return show(u.RangeMax); }, "1.75"},
        {"a whole-number product stops at the 32-bit limit",
         [](auto& m) { UnitVO u = unit(); u.MagicTag = 4; m.ModifyUnitVO(u, 18); return show(u.MagicTag); }, "2147483647"},
    };
    for (const Case& c : cases) EXPECT_EQ(c.apply(edits()), c.expected) << c.what;
}

TEST_F(ModifyVODictionaryTest, AGroupKeepsFileOrderAndLaterEditsSeeEarlierOnes) {
    // The group is made of the edits that share EditID 70; an unknown EditID gives null rather
    // than an empty list.
    const std::vector<ModifyVO>* group = edits().GetModifyByGroup(70);
    ASSERT_NE(group, nullptr);
    ASSERT_EQ(group->size(), 3u);
    EXPECT_EQ((*group)[0].ID, 19);
    EXPECT_EQ((*group)[2].ID, 21);
    EXPECT_EQ(edits().GetModifyByGroup(71), nullptr);
    EXPECT_EQ(edits().GetModifyByID(20)->Phrase, 2040);
    EXPECT_EQ(edits().GetModifyByID(99), nullptr);

    // Callers walk the group and hand each edit to the operation of its kind.
    UnitVO u = unit();
    // The ID has to be 9, the DataID of edit 20, or the bullet would stay as it is.
    BulletVO b;
    b.ID = 9;
    b.Speed = 10;
    // The order matters: adding 2 and then multiplying by 3 turns 3 into 15, while the other way
    // round would give 11. Kind is 1 for the unit phrase 1060 and 2 for the bullet phrase 2040.
    for (const ModifyVO& e : *group) {
        if (e.Kind() == 1) edits().ModifyUnitVO(u, e.ID);
        if (e.Kind() == 2) edits().ModifyBulletVO(b, e.ID);
    }
    EXPECT_EQ(u.ComponentMax, 15);  // (3 + 2) * 3
    EXPECT_EQ(b.Speed, 11);
}

} // namespace
