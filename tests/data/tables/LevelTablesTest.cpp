/*
 * Checks the level, level-up and player level tables. The level table turns the running totals of
 * its file into steps per level, and lookups add the steps up again for a unit, whose level group
 * comes from the unit table. The level-up table starts the level system through
 * IProgressionTables, but not before the unit table is in too, so the tests install a callback on
 * the test double before they let frames run. Other tests cover level files that cannot be
 * converted, a missing progression service and the lookups by unit, world and tab.
 */
#include <gtest/gtest.h>

#include "contracts/IProgressionTables.h"
#include "contracts/Services.h"
#include "core/hub/SingletonHub.h"
#include "data/model/Model.h"
#include "data/store/SaveObject.h"
#include "data/tables/TablesFixture.h"
#include "data/tables/level/LevelUpVODictionary.h"
#include "data/tables/level/LevelVODictionary.h"
#include "data/tables/level/PlayerLevelVODictionary.h"
#include "data/tables/unit/UnitVODictionary.h"
#include "engine/core/Log.h"
#include "support/NullServices.h"

using namespace KV;

namespace {

class LevelTablesTest : public testing_support::TablesTest {};

// The file holds totals and the table holds differences to the level before. In group 7 attribute
// 3 goes 10, 15, 25 and becomes 10, 5, 10, and attribute 1 goes 4, 9, 9 and becomes 4, 5, 0. The
// first row of a group keeps its values, even though another group's row stands right before it in
// the file.
TEST_F(LevelTablesTest, RunningTotalsBecomeStepsWithinAGroup) {
    Write("Unit.json", R"({"Data": [{"ID": 1010, "FunctionType": 100, "LevelGroup": 7}]})");
    Write("Level.json", R"({"Data": [
        {"ID": 1, "LevelGroup": 6, "Level": 1, "Card": 1, "AttributeID": [1], "Value": [100]},
        {"ID": 2, "LevelGroup": 6, "Level": 2, "Card": 2, "AttributeID": [1], "Value": [140]},
        {"ID": 3, "LevelGroup": 7, "Level": 1, "Card": 1, "AttributeID": [3, 1], "Value": [10, 4],
         "Function": [{"Type": 1, "Values": [310002], "Name": 5}]},
        {"ID": 4, "LevelGroup": 7, "Level": 2, "Card": 3, "AttributeID": [3, 1], "Value": [15, 9]},
        {"ID": 5, "LevelGroup": 7, "Level": 3, "Card": 0, "Coin": 600, "AttributeID": [3, 1], "Value": [25, 9]}]})");
    // Needed by the lookups that take a unit ID: unit 1010 leads to level group 7 through this
    // table.
    Singleton<UnitVODictionary>::Dock();
    auto& levels = Singleton<LevelVODictionary>::Dock();
    Settle();
    ASSERT_TRUE(levels.IsLoad());
    auto steps = [&](std::int32_t group, std::int32_t level) { return levels.GetLevelVOByGroupIdAndLevel(group, level).Value; };
    EXPECT_EQ(steps(7, 1), (std::vector<int>{10, 4}));  // not reduced by row 2 of group 6
    EXPECT_EQ(steps(7, 2), (std::vector<int>{5, 5}));
    EXPECT_EQ(steps(7, 3), (std::vector<int>{10, 0}));
    EXPECT_EQ(steps(6, 2), std::vector<int>{40});
    EXPECT_EQ(levels.GetLevelVOByGroupIdAndLevel(7, 3).Coin, 600);  // only values are converted

    // Starts at -1, a value no step below has, so an untouched output would be noticed.
    std::int32_t next = -1;
    // The arguments are attribute, level and unit. The result is the sum of the steps up to that
    // level, 10 + 5 = 15, and the output receives the step to the following level, 10. At level 3
    // the sum is 25 and there is no further row, so the output becomes 0.
    EXPECT_EQ(levels.GetUnitAddAttrValueWithLevel(3, 2, 1010, next), 15);
    EXPECT_EQ(next, 10);
    EXPECT_EQ(levels.GetUnitAddAttrValueWithLevel(3, 3, 1010, next), 25);
    EXPECT_EQ(next, 0);
    EXPECT_EQ(levels.GetUnitAddAttrValueWithLevel(1, 1, 1010, next), 4);
    EXPECT_EQ(next, 5);
    EXPECT_EQ(levels.GetUnitAddAttrValueWithLevel(2, 2, 1010, next), 0);  // move speed, which the ladder lacks

    // Misses: an empty row, never none; none for a group without rows.
    EXPECT_EQ(levels.GetLevelVOByGroupIdAndLevel(7, 4).Card, 0);
    EXPECT_TRUE(levels.GetLevelVOByGroupIdAndLevel(8, 1).Value.empty());
    // The row of the highest level is returned, here ID 5 at level 3, and not the level number. A
    // group without rows gives null.
    EXPECT_EQ(levels.GetMaxLevel(7)->ID, 5);
    EXPECT_EQ(levels.GetMaxLevel(8), nullptr);
    EXPECT_EQ(levels.GetLevels(6)->size(), 2u);
    EXPECT_FALSE(levels.GetLevels(8).has_value());
    EXPECT_EQ(levels.GetAllLevelInfos().size(), 5u);
    EXPECT_EQ(levels.GetLevelVOByGroupIdAndLevel(7, 1).Function.at(0).Values, std::vector<int>{310002});
}

// The conversion subtracts the previous row, which puts two demands on the file. IDs must run
// without a gap, so 1 followed by 3 fails on the missing 2. A row may not have more values than
// the row before it in its group, since the 5 in the second case would have nothing to be
// subtracted from.
TEST_F(LevelTablesTest, ALevelFileThatCannotBeConvertedIsReported) {
    struct Case {
        const char* file;
        const char* reason;
    };
    const Case cases[] = {
        {R"({"Data": [{"ID": 1, "LevelGroup": 7, "Value": [1]}, {"ID": 3, "LevelGroup": 7, "Value": [2]}]})",
         "ID 2 is missing"},
        {R"({"Data": [{"ID": 1, "LevelGroup": 7, "Value": [1]}, {"ID": 2, "LevelGroup": 7, "Value": [2, 5]}]})",
         "row 2 holds more values than row 1 of its level group 7"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reason);
        // Dropping the table makes the next Dock() create it anew and read the file just written;
        // the one from the previous case has already failed and would keep that state.
        SingletonHub::Instance().UnRegister(std::type_index(typeid(LevelVODictionary)));
        Write("Level.json", c.file);
        engine::log::Capture log;
        auto& levels = Singleton<LevelVODictionary>::Dock();
        Settle();
        EXPECT_FALSE(levels.IsLoad());
        EXPECT_EQ(levels.LoadState(), TableLoadState::Failed);
        EXPECT_TRUE(log.Contains("/Level.json"));
        EXPECT_TRUE(log.Contains(c.reason));
    }
}

// The level system makes a hero's evolution entry from the unit's record: it is
// activated once the unit table is in as well, also when nothing asked for the unit
// table before the level-up table came in.
TEST_F(LevelTablesTest, TheLevelSystemIsActivatedOnceTheUnitTableHasLoadedToo) {
    Write("Unit.json", R"({"Data": [{"ID": 110, "FunctionType": 100, "Subclass": 4}]})");
    Write("LevelUp.json", R"({"Data": [{"ID": 1, "Type": 1, "Value": 110, "UnLockType": 1, "UnLockValue": 10}]})");
    int activations = 0;
    bool unitsLoaded = false;
    // Set before the table is docked, as the start may come during any of the frames that follow.
    testing_support::TestProgressionTables().onLevelSystemStart = [&] {
        ++activations;
        // Dock() would create the unit table if it did not exist yet, but a table docked just now
        // is still loading. True is therefore possible only if it was requested earlier and has
        // come in.
        unitsLoaded = Singleton<UnitVODictionary>::Dock().IsLoad();
    };
    Singleton<LevelUpVODictionary>::Dock();
    Settle();  // the level-up table
    Settle();  // the unit table it asked for
    EXPECT_EQ(activations, 1);
    EXPECT_TRUE(unitsLoaded);
}

using LevelTablesDeathTest = LevelTablesTest;

// A process that did not install the progression the tables start: the level-up table's
// load stops naming it, instead of leaving the level system off.
TEST_F(LevelTablesDeathTest, LoadingWithoutTheProgressionInstalledStopsNamingIt) {
    Write("Unit.json", R"({"Data": [{"ID": 110, "FunctionType": 100, "Subclass": 4}]})");
    Write("LevelUp.json", R"({"Data": [{"ID": 1, "Type": 1, "Value": 110, "UnLockType": 1, "UnLockValue": 10}]})");
    // A null pointer takes away the installed progression, so that the level-up table finds
    // nothing to start.
    Services::Install<IProgressionTables>(nullptr);
    // The block runs in a child process, so the docking and the abort do not reach this one. The
    // whole load has to happen inside the block, with one Settle() for each of the two tables; the
    // text is matched against what the child writes to its error output.
    EXPECT_DEATH(
        {
            Singleton<LevelUpVODictionary>::Dock();
            Settle();
            Settle();
        },
        "IProgressionTables is called but not installed");
}

// Unit 1010 has three rows that differ in tab, type and unlock condition, so each lookup below can
// show which fields it goes by. Unit 2001 has no level-up row at all.
TEST_F(LevelTablesTest, LevelUpEntriesAndTheNearestUnlock) {
    Write("Unit.json", R"({"Data": [{"ID": 2000, "FunctionType": 10}, {"ID": 2001, "FunctionType": 10},
                                     {"ID": 1010, "FunctionType": 100}]})");
    Write("LevelUp.json", R"({"Data": [
        {"ID": 1, "Tab": 0, "Type": 0, "Value": 2000, "UnLockType": 0, "UnLockValue": 2},
        {"ID": 2, "Tab": 1, "Type": 0, "Value": 1010, "UnLockType": 0, "UnLockValue": 5},
        {"ID": 3, "Tab": 1, "Type": 1, "Value": 1010, "UnLockType": 1, "UnLockValue": 4, "IfLevelUp": 1},
        {"ID": 4, "Tab": 0, "Type": 0, "Value": 1010, "UnLockType": 0, "UnLockValue": 2}]})");
    SaveObject save(Define::TableName::SaveTable);
    save.MaxMap = 3;
    bool activatedLoaded = false;
    int activations = 0;
    Model::SaveObject(save);
    Model::LinkCurrentSave();
    Singleton<UnitVODictionary>::Dock();
    auto& levelUps = Singleton<LevelUpVODictionary>::Dock();
    testing_support::TestProgressionTables().onLevelSystemStart = [&] {
        ++activations;
        activatedLoaded = levelUps.IsLoad();
    };
    Settle();
    EXPECT_EQ(activations, 1);
    EXPECT_TRUE(activatedLoaded);  // the level system reads a loaded table
    EXPECT_EQ(levelUps.GetNearestUnlockLevel(), 4);
    // The save is changed after it was linked, and the next lookup follows, so the model works on
    // this very object and it has to outlive the calls. No UnLockValue in the file is above 5, and
    // the answer is then 10000 rather than an error code.
    save.MaxMap = 5;
    EXPECT_EQ(levelUps.GetNearestUnlockLevel(), 10000);
    // The second argument is matched against Type, not Tab: rows 2 and 3 both have Tab 1, but only
    // row 3 has Type 1 and IfLevelUp 1.
    EXPECT_EQ(levelUps.GetLevelUpByUidTid(1010, 1)->IfLevelUp, 1);
    EXPECT_EQ(levelUps.GetLevelUpByUidTid(2000, 1), nullptr);
    // Rows 1 and 4 have UnLockType 0 and the value 2, and their units come back in file order.
    EXPECT_EQ(levelUps.GetUnlockInWorldUnit(2), (std::vector<int>{2000, 1010}));
    EXPECT_TRUE(levelUps.GetUnlockInWorldUnit(4).empty());  // unlocked by paying, not by a world
    // Rows 2 and 3 of this unit say tab 1 and the later row 4 says tab 0, so the last row does not
    // win. A unit without a row gives -1, because 0 is a real tab.
    EXPECT_EQ(levelUps.GetUnitTab(1010), 1);
    EXPECT_EQ(levelUps.GetUnitTab(3), -1);
    // Units 2000 and 2001 share FunctionType 10, but 2001 has no level-up row and is left out;
    // 1010 has rows but another FunctionType. The result holds unit records, hence the unit ID in
    // the check.
    const auto camps = levelUps.GetCampCannons();
    ASSERT_EQ(camps.size(), 1u);
    EXPECT_EQ(camps[0].ID, 2000);
    EXPECT_EQ(levelUps.GetAllLevelUpInfo().size(), 4u);
}

// The misses differ by lookup: null for the record, -1 for the experience and 0 for the level.
// Asking before the file is in is allowed and is answered like an unknown level.
TEST_F(LevelTablesTest, PlayerLevels) {
    Write("PlayerLV.json", R"({"Data": [{"ID": 1, "Level": 1, "LevelUpExp": 100}, {"ID": 2, "Level": 2, "LevelUpExp": 250}]})");
    auto& players = Singleton<PlayerLevelVODictionary>::Dock();
    EXPECT_EQ(players.GetPlayerLevelVO(1), nullptr);  // empty before the load
    Settle();
    EXPECT_EQ(players.GetPlayerUpExp(2), 250);
    EXPECT_EQ(players.GetPlayerUpExp(3), -1);
    EXPECT_EQ(players.GetPlayerLevel(2), 2);
    EXPECT_EQ(players.GetPlayerLevel(5), 0);
    EXPECT_EQ(players.GetPlayerLevelVO(1)->LevelUpExp, 100);
}

} // namespace
