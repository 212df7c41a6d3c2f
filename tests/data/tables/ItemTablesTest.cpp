/*
 * Checks the equipment, magic, component and condition tables, each loaded from a small file and
 * then queried. Equipment and magic are both addressed by a pair, an ID with a quality or a level,
 * but treat a repeated pair differently: equipment logs it and keeps the first record, magic fails
 * to load. Misses differ as well, from null to 0 to an empty record, so the tests spell out the
 * answer of each lookup.
 */
#include <gtest/gtest.h>

#include "core/hub/SingletonHub.h"
#include "data/tables/TablesFixture.h"
#include "data/tables/item/ComponentVODictionary.h"
#include "data/tables/item/ConditionVODictionary.h"
#include "data/tables/item/EquipVODictionary.h"
#include "data/tables/item/MagicVODictionary.h"
#include "engine/core/Log.h"

using namespace KV;

namespace {

class ItemTablesTest : public testing_support::TablesTest {};

// The qualities of equipment 4 are stored as 1, 3, 2, 3, so the highest one is neither the first
// nor simply the last distinct one in the file. Record 4 repeats the pair (4, 3) with icon 99; the
// icon 43 expected below shows that it did not replace record 2.
TEST_F(ItemTablesTest, EquipmentByIdAndQuality) {
    Write("Equip.json", R"({"Data": [
        {"ID": 1, "EquipID": 4, "Quality": 1, "Icon": 41}, {"ID": 2, "EquipID": 4, "Quality": 3, "Icon": 43},
        {"ID": 3, "EquipID": 4, "Quality": 2, "Icon": 42}, {"ID": 4, "EquipID": 4, "Quality": 3, "Icon": 99},
        {"ID": 5, "EquipID": 5, "Quality": 0}]})");
    engine::log::Capture log;
    auto& equips = Singleton<EquipVODictionary>::Dock();
    Settle();
    ASSERT_TRUE(equips.IsLoad());
    EXPECT_EQ(equips.GetBuffInfoByWeaponIDQuality(4, 3)->Icon, 43);  // the first record of a pair is held
    EXPECT_TRUE(log.Contains("record ID 4 repeats equipment 4 at quality 3"));
    EXPECT_EQ(equips.GetMaxGradeWeaponVO(4)->Quality, 3);
    // Equipment 5 exists, but its sole record has quality 0. The search for the highest quality
    // does not count that as a find, so the caller gets null just as for the unknown equipment 6.
    EXPECT_EQ(equips.GetMaxGradeWeaponVO(5), nullptr);  // no quality above 0
    EXPECT_EQ(equips.GetMaxGradeWeaponVO(6), nullptr);
    EXPECT_EQ(equips.GetBuffInfoByWeaponIDQuality(4, 4), nullptr);
    EXPECT_EQ(equips.GetBuffInfoByWeaponIDQuality(4, 2)->Clone().Icon, 42);
}

// Magic 7 has two levels whose Kind and Mutex differ, so the expected values reveal which record a
// lookup reads. Magic 9 exists at level 2 alone, which separates "highest level" from "number of
// records".
TEST_F(ItemTablesTest, MagicsByIdAndLevel) {
    Write("Magic.json", R"({"Data": [
        {"ID": 1, "MagicID": 7, "Level": 1, "Kind": 2, "Mutex": 5},
        {"ID": 2, "MagicID": 7, "Level": 2, "Kind": 1, "Mutex": 1, "Value": [{"BuffID": 310001, "MagicTag": 3}]},
        {"ID": 3, "MagicID": 9, "Level": 2, "Kind": 1, "Mutex": 2},
        {"ID": 4, "MagicID": 8, "Level": 1, "Kind": 1, "Mutex": 6}]})");
    auto& magics = Singleton<MagicVODictionary>::Dock();
    Settle();
    ASSERT_TRUE(magics.IsLoad());
    EXPECT_EQ(magics.GetMagicVOByMagicId(7, 2)->Value.at(0).MagicTag, 3);
    EXPECT_EQ(magics.GetMagicVOByMagicId(7, 3), nullptr);
    EXPECT_EQ(magics.GetMagicKind(7), 2);  // the kind of the first record
    EXPECT_EQ(magics.GetMagicKind(6), 0);
    EXPECT_EQ(magics.GetMaxLevelOfMagic(7), 2);
    EXPECT_EQ(magics.GetMaxLevelOfMagic(6), 0);
    // One record at level 2 gives 2, so the level number counts and not how many records there
    // are.
    EXPECT_EQ(magics.GetMagicVOByMagicId(9, 2)->MaxLevel(), 2);

    // The string is a list of id:level pairs separated by commas. A pair without a record keeps
    // its slot as null, so results stay aligned with the positions in the string: 7:2 yields
    // record 2, and 9:1 has no record.
    const auto list = magics.GetMagicsByIds("7:2,9:1");
    ASSERT_TRUE(list.has_value());
    ASSERT_EQ(list->size(), 2u);
    EXPECT_EQ((*list)[0]->ID, 2);
    EXPECT_EQ((*list)[1], nullptr);
    EXPECT_FALSE(magics.GetMagicsByIds("").has_value());
    // A level that is not a number and a pair without a level each give a null slot, and parsing
    // goes on, so the valid 8:1 at the end is still resolved.
    const auto broken = magics.GetMagicsByIds("7:x,9,8:1");
    ASSERT_EQ(broken->size(), 3u);
    EXPECT_EQ((*broken)[0], nullptr);
    EXPECT_EQ((*broken)[1], nullptr);
    EXPECT_EQ((*broken)[2]->ID, 4);

    // The expected answers agree with a bitwise overlap of the two Mutex values: 5 & 2 is 0, so no
    // conflict, while 6 & 2 is 2, so there is one. An unknown magic, 6 below, conflicts with
    // nothing.
    EXPECT_FALSE(magics.isMutexWithEachOther(7, 9));  // 5 and 2 (the first record of 7)
    EXPECT_TRUE(magics.isMutexWithEachOther(8, 9));   // 6 and 2
    EXPECT_FALSE(magics.isMutexWithEachOther(8, 6));
    EXPECT_EQ(magics.GetMagicByID(3)->MagicID, 9);
    EXPECT_EQ(magics.GetMagicByID(5), nullptr);
    // Record 2 itself has Kind 1, yet the answer is 2: the lookup goes from the record to its
    // magic and reports the kind of that magic's first record, as GetMagicKind() does.
    EXPECT_EQ(magics.GetMagicKindByID(2), 2);
    EXPECT_EQ(magics.GetMagicKindByID(5), 0);
}

// Unlike a repeated equipment pair, which is only logged, a repeated magic and level fails the
// whole table. The record IDs 1 and 2 differ, so it is the pair that is rejected.
TEST_F(ItemTablesTest, AMagicIdAndLevelTwiceIsReported) {
    Write("Magic.json", R"({"Data": [{"ID": 1, "MagicID": 7, "Level": 1}, {"ID": 2, "MagicID": 7, "Level": 1}]})");
    engine::log::Capture log;
    auto& magics = Singleton<MagicVODictionary>::Dock();
    Settle();
    EXPECT_FALSE(magics.IsLoad());
    EXPECT_EQ(magics.LoadState(), TableLoadState::Failed);
    EXPECT_TRUE(log.Contains("/Magic.json"));
    EXPECT_TRUE(log.Contains("record 1: duplicate magic 7 level 1"));
}

TEST_F(ItemTablesTest, ComponentsAndConditions) {
    Write("Component.json", R"({"Data": [{"ID": 3, "Type": 2, "Describe": [14000032],
        "Effect": [{"ID": 12, "BuffID": 1071}, {"ID": 1, "AttributeID": 2, "Value": 2.5, "MagicID": 1, "MagicLevel": 1}]}]})");
    Write("Condition.json", R"({"Data": [{"ID": 1, "Type": 1, "Value2": 5000, "Matching": [2], "Target": 1}]})");
    auto& components = Singleton<ComponentVODictionary>::Dock();
    auto& conditions = Singleton<ConditionVODictionary>::Dock();
    Settle();
    ASSERT_NE(components.GetComponentInfoByID(3), nullptr);
    EXPECT_EQ(components.GetComponentInfoByID(3)->Effect.at(0).BuffID, 1071);
    EXPECT_FLOAT_EQ(components.GetComponentInfoByID(3)->Effect.at(1).Value, 2.5f);
    // Started after the load so that the message found below can only stem from the failed
    // component lookup.
    engine::log::Capture log;
    EXPECT_EQ(components.GetComponentInfoByID(4), nullptr);
    EXPECT_TRUE(log.Contains("No Component4"));
    EXPECT_EQ(conditions.GetConditionVOByID(1).Matching, std::vector<int>{2});
    // This lookup has no null to signal a miss. A caller has to recognise one by the fields of the
    // result, such as ID 0.
    EXPECT_EQ(conditions.GetConditionVOByID(2).Type, 0);  // an empty record, not none
    EXPECT_EQ(conditions.GetConditionVOByID(2).ID, 0);
}

} // namespace
