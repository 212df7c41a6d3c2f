/*
 * Checks how a save maps onto a table with one row per property. Load fills the object from the
 * rows, keeps defaults where a row is missing or unusable, and deletes rows that belong to no
 * property. Save then writes the properties that differ from what is known to be stored, and Flush
 * has to follow before the table is read. The tests prepare or obstruct the table with direct
 * database calls and compare both sides.
 */
#include <gtest/gtest.h>

#include "data/store/DataBase.h"
#include "data/store/SaveObject.h"
#include "engine/core/Log.h"
#include "StoreFixture.h"

using namespace KV;

class SaveObjectTest : public testing_support::StoreTest {};

TEST_F(SaveObjectTest, FirstStartWritesEveryPropertyOnceThenOnlyChangedRows) {
    auto& db = OpenStore();
    SaveObject save = SaveObject::Load("Save");
    db.Flush();
    EXPECT_EQ(SaveObject::Properties().size(), 51u);
    DbRows rows = db.SelectFullTableData("Save");
    ASSERT_EQ(rows.size(), 51u);
    // Property is the second column, after TableID. The first and last names show that the rows
    // follow the order of the property list.
    EXPECT_EQ(rows[0][1].AsText(), "AppVersion");
    EXPECT_EQ(rows[50][1].AsText(), "ShowChallengeRed");
    EXPECT_EQ(save.CampCannon, 2000);
    EXPECT_EQ(save.FarmHarvestTime, "0");

    // The triggers go in after the first start has written its rows, so just later writes are
    // counted.
    CountWrites("Save", "Property");
    save.Save();
    db.Flush();
    EXPECT_TRUE(WrittenRows().empty());

    // The row id is remembered to show that a changed property updates its row in place; deleting
    // and inserting it again could give it another id.
    std::int64_t levelRow = db.SelectData("Save", {"TableID"}, {"Property", "Level"})[0][0].integer;
    save.Level = 4;
    // This number does not fit in 32 bits. The text on the next line has a single quote, which
    // would end an SQL string if it were pasted into the statement.
    save.PhysicalTime = 1700000000123;
    save.MapTheme = "it's|中文|\"x\"";
    save.Save();
    db.Flush();
    EXPECT_EQ(WrittenRows(), (std::vector<std::string>{"Level", "PhysicalTime", "MapTheme"}));
    EXPECT_EQ(db.SelectData("Save", {"TableID"}, {"Property", "Level"})[0][0].integer, levelRow);
    EXPECT_EQ(db.SelectFullTableData("Save").size(), 51u);

    SaveObject again = SaveObject::Load("Save");
    EXPECT_EQ(again.Level, 4);
    EXPECT_EQ(again.PhysicalTime, 1700000000123);
    EXPECT_EQ(again.MapTheme, "it's|中文|\"x\"");
}

TEST_F(SaveObjectTest, BadRowsAreSkippedAndRowsOfDroppedPropertiesDeleted) {
    auto& db = OpenStore();
    db.CreateTable("Save02", {"Property", "Value"}, {"String", "String"});
    // "abc" is no number and 99999999999 is above the 32-bit maximum of 2147483647, so both
    // properties keep their default of 1. The blanks around " 1 " are accepted. One bad row does
    // not stop the others from loading.
    std::vector<DataBase::Row> rows{{"MaxMap", "abc"},    {"Level", "7"},      {"OldProperty", "1"},
                                    {"MapID", "99999999999"}, {"NodeTree", "[1,2]"}, {"IsOver", " 1 "}};
    db.InsertBatchValues("Save02", rows);
    engine::log::Capture log;
    SaveObject save = SaveObject::Load("Save02");
    EXPECT_TRUE(log.Contains("\"MaxMap\" holds \"abc\", not a number"));
    EXPECT_TRUE(log.Contains("\"MapID\" holds \"99999999999\""));
    EXPECT_EQ(save.MaxMap, 1);
    EXPECT_EQ(save.MapID, 1);
    EXPECT_EQ(save.Level, 7);
    EXPECT_EQ(save.NodeTree, "[1,2]");
    EXPECT_EQ(save.IsOver, 1);
    db.Flush();
    EXPECT_TRUE(db.SelectData("Save02", {"Value"}, {"Property", "OldProperty"}).empty());

    // The skipped rows are written again with the values the save holds.
    save.Save();
    db.Flush();
    EXPECT_EQ(db.SelectData("Save02", {"Value"}, {"Property", "MaxMap"})[0][0].AsText(), "1");
}

TEST_F(SaveObjectTest, ARowWhoseWriteFailedIsWrittenByTheNextSave) {
    auto& db = OpenStore();
    SaveObject save = SaveObject::Load("Save");
    // The MaxMission row exists already, yet a trigger before insert can stop its write, because
    // rows are written as upserts and an upsert begins as an insert.
    db.ExecuteNoQuery("CREATE TRIGGER refuse BEFORE INSERT ON Save WHEN NEW.Property = 'MaxMission' "
                     "BEGIN SELECT RAISE(ABORT, 'disk full'); END;");
    save.MaxMission = 3;
    save.Level = 2;
    save.Save();
    db.Flush();
    // One background write for the batch: nothing of it was kept.
    EXPECT_EQ(db.SelectData("Save", {"Value"}, {"Property", "Level"})[0][0].AsText(), "1");
    db.ExecuteNoQuery("DROP TRIGGER refuse");
    // Nothing has changed since the failed write, so this works only if both rows still count as
    // unsaved. That includes Level, whose own row was not refused but was rolled back with the
    // batch.
    save.Save();
    db.Flush();
    EXPECT_EQ(db.SelectData("Save", {"Value"}, {"Property", "MaxMission"})[0][0].AsText(), "3");
    EXPECT_EQ(db.SelectData("Save", {"Value"}, {"Property", "Level"})[0][0].AsText(), "2");
}

TEST_F(SaveObjectTest, ResetClearsTheRunAndKeepsTheProgress) {
    // No store is opened here: Reset works on the object in memory.
    SaveObject save("Save");
    save.CampCannon = 2003;
    save.MaxMap = 3;
    save.AppVersion = "1.2";
    save.PhysicalTime = 99;
    save.Level = 5;
    save.NodeTree = "{}";
    save.NeedStrength = 0;
    save.Reset();
    EXPECT_EQ(save.CampCannon, 2000);
    for (int v : {save.MapNodeID, save.MonsterGroupID, save.BornMonsterGroupID, save.BornMonsterGroupSelectIndex})
        EXPECT_EQ(v, 0);
    // The defaults are not all 0: this one goes back to -1, and Level and NeedStrength go back to
    // 1.
    EXPECT_EQ(save.MapGroupVoID, -1);
    EXPECT_EQ(save.Level, 1);
    EXPECT_EQ(save.NeedStrength, 1);
    EXPECT_EQ(save.NodeTree, "");
    EXPECT_EQ(save.MaxMap, 3);
    EXPECT_EQ(save.AppVersion, "1.2");
    EXPECT_EQ(save.PhysicalTime, 99);
    // A second reset must give the same values, so the first may not alter the defaults it copies
    // from.
    save.Reset();
    EXPECT_EQ(save.CampCannon, 2000);
}

// Rows as a save of an earlier version wrote them: some property keys carry the
// spelling they were first stored under.
TEST_F(SaveObjectTest, ASaveWithTheEarlierStoredKeysLoadsEveryValueAndKeepsItsRows) {
    auto& db = OpenStore();
    db.CreateTable("Save", {"Property", "Value"}, {"String", "String"});
    std::vector<DataBase::Row> rows{
        {"RechageDaily", "3|1|0"},
        {"IDVOModifys", "1010:2"},
        {"MagicTagVOModifys", "7:1"},
        {"TroopDeployControlerCanche", "1030,2"},
        {"TroopDeployControlerCallCanche", "1100,1"},
        {"FarmHavestTime", "1700000000"},
        {"StateSkillDeliverPermmisionAdd", "4"},
        {"MaxMap", "2"},
        {"Level", "3"},
    };
    const std::vector<DataBase::Row> stored = rows;  // the insert consumes `rows`
    db.InsertBatchValues("Save", rows);
    SaveObject save = SaveObject::Load("Save");
    EXPECT_EQ(save.RechargeDaily, "3|1|0");
    EXPECT_EQ(save.IDVOModifies, "1010:2");
    EXPECT_EQ(save.MagicTagVOModifies, "7:1");
    EXPECT_EQ(save.TroopDeployControllerCache, "1030,2");
    EXPECT_EQ(save.TroopDeployControllerCallCache, "1100,1");
    EXPECT_EQ(save.FarmHarvestTime, "1700000000");
    EXPECT_EQ(save.StateSkillDeliverPermissionAdd, 4);
    EXPECT_EQ(save.MaxMap, 2);
    EXPECT_EQ(save.Level, 3);

    // The member has the corrected spelling while its row has the earlier one. The change must go
    // to the earlier key; a second row under the new spelling would leave two values for one
    // property.
    save.FarmHarvestTime = "1800000000";
    save.Save();
    db.Flush();
    // Load deletes rows of unknown properties, so the earlier keys must be recognised. Exactly one
    // row for each key shows that none was deleted or doubled.
    for (const auto& row : stored)
        EXPECT_EQ(db.SelectData("Save", {"Property"}, {"Property", row[0].Text()}).size(), 1u) << row[0].Text();
    EXPECT_EQ(db.SelectData("Save", {"Value"}, {"Property", "FarmHavestTime"})[0][0].AsText(), "1800000000");
    EXPECT_TRUE(db.SelectData("Save", {"Value"}, {"Property", "FarmHarvestTime"}).empty());
    EXPECT_EQ(SaveObject::Load("Save").FarmHarvestTime, "1800000000");
}
