#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "core/define/Define.h"
#include "data/store/DataBase.h"
#include "data/store/DbStatements.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/platform/PreferenceStore.h"
#include "StoreFixture.h"

using namespace KV;
namespace fs = std::filesystem;
using engine::PreferenceStore;

namespace {
// Rows of a key/value table as seen by another connection: key -> (TableID, value text).
std::map<std::string, std::pair<std::int64_t, std::string>> kvRows(KV::DbConnection& c, const std::string& table) {
    std::map<std::string, std::pair<std::int64_t, std::string>> out;
    for (const auto& row : c.Query("select * from " + table)) out[row[1].AsText()] = {row[0].integer, row[2].AsText()};
    return out;
}
} // namespace

class DataBaseTest : public testing_support::StoreTest {};

TEST_F(DataBaseTest, FirstRunCopiesThePackagedDatabaseBeforeReadingIt) {
    {
        auto seed = Peek(Packaged() / "database.db");
        seed->Execute("create table ikv(TableID INTEGER PRIMARY KEY AUTOINCREMENT, [KEY] Text, [VALUE] Int)");
        seed->Execute("insert into ikv values (NULL, 'FirstEnter', '3')");
    }
    bool ready = false, second = false;
    DataBase::On([&] { ready = true; });
    DataBase::On([&] { second = true; });
    EXPECT_FALSE(ready);  // opening spreads over frames
    Frames(3);
    ASSERT_TRUE(ready);
    EXPECT_TRUE(second);
    EXPECT_TRUE(fs::exists(DbFile()));
    EXPECT_EQ(DataBase::GetInt("FirstEnter", -1), 3);
    auto& db = Singleton<DataBase>::Dock();
    EXPECT_TRUE(db.IsExitTable("skv"));
    EXPECT_TRUE(db.IsExitTable("fkv"));
    EXPECT_FALSE(db.IsInMemory());
    // A later start keeps the file it has.
    DataBase::SetInt("FirstEnter", 9);
    testing_support::ResetProcessState();
    engine::Paths::SetPersistentFolder(Persistent());
    engine::Paths::SetPackagedFolder(Packaged());
    OpenStore();
    EXPECT_EQ(DataBase::GetInt("FirstEnter", -1), 9);
}

TEST_F(DataBaseTest, KeyValuesKeepOneRowPerKeyAndRoundTripAnyText) {
    OpenStore();
    DataBase::SetInt("PressAccGuide", 1);
    DataBase::SetInt("Other", 5);
    DataBase::SetInt("PressAccGuide", 2);
    DataBase::SetFloat("BGM_VOL", 0.25f);
    const std::string tricky = "it's \"quoted\" | 中文 ''; DROP TABLE ikv; --";
    DataBase::SetString(tricky, tricky);
    Singleton<DataBase>::Dock().Flush();

    auto peek = Peek(DbFile());
    auto ints = kvRows(*peek, "ikv");
    ASSERT_EQ(ints.size(), 2u);
    EXPECT_EQ(ints["PressAccGuide"], (std::pair<std::int64_t, std::string>{1, "2"}));
    EXPECT_EQ(ints["Other"].first, 2);
    EXPECT_EQ(kvRows(*peek, "fkv")["BGM_VOL"].second, "0.25");
    EXPECT_EQ(kvRows(*peek, "skv")[tricky].second, tricky);

    testing_support::ResetProcessState();
    engine::Paths::SetPersistentFolder(Persistent());
    OpenStore();
    EXPECT_EQ(DataBase::GetString(tricky, ""), tricky);
    EXPECT_FLOAT_EQ(DataBase::GetFloat("BGM_VOL", 1.f), 0.25f);
    EXPECT_EQ(DataBase::GetInt("missing", 7), 7);
}

TEST_F(DataBaseTest, ValuesLeftInTheDevicePreferencesMoveIntoTheTables) {
    PreferenceStore::Device().SetFloat("AE_VOL", 0.5f);
    // Before the store is open the device preferences answer and nothing is stored.
    EXPECT_FLOAT_EQ(DataBase::GetFloat("AE_VOL", 1.f), 0.5f);
    EXPECT_EQ(DataBase::GetInt("Guide", -1), -1);
    EXPECT_FALSE(Singleton<DataBase>::Dock().IsConnected());

    OpenStore();
    DataBase::SetFloat("AE_VOL", 0.75f);
    PreferenceStore::Device().SetFloat("AE_VOL", 0.5f);  // the lobby's sound switch
    EXPECT_FLOAT_EQ(DataBase::GetFloat("AE_VOL", 1.f), 0.5f);
    EXPECT_FALSE(PreferenceStore::Device().HasKey("AE_VOL"));
    EXPECT_FLOAT_EQ(DataBase::GetFloat("AE_VOL", 1.f), 0.5f);
    EXPECT_EQ(kvRows(*Peek(DbFile()), "fkv")["AE_VOL"].second, "0.5");
}

TEST_F(DataBaseTest, WritesReachTheFileInTheOrderTheyWereMade) {
    auto& db = OpenStore();
    db.CreateTable("Record", {"recordType", "Count", "Limit"}, {"int", "int", "int"});
    for (int i = 0; i <= 2000; ++i) {
        DataBase::SetInt("Counter", i);
        if (i % 100 == 0) {
            DataBase::Queue values{{"1", std::to_string(i), "0"}, {"3", "0", "0"}},
                conditions{{"recordType", "1"}, {"recordType", "3"}};
            db.InsertOrUpdateDataBatches("Record", values, conditions);
            EXPECT_TRUE(values.empty() && conditions.empty());
        }
        db.InsertOrUpdateValue("Record", {"2", std::to_string(i), "0"}, {"recordType", "2"});
    }
    // An at-once read sees every write made before it.
    DbRows rows = db.SelectData("Record", {"Count"}, {"recordType", "2"});
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0][0].integer, 2000);
    db.Flush();
    EXPECT_EQ(db.AsyncTaskProcessCount(), 0);
    auto peek = Peek(DbFile());
    EXPECT_EQ(kvRows(*peek, "ikv")["Counter"].second, "2000");
    EXPECT_EQ(peek->Query("select Count from Record where recordType = 1")[0][0].integer, 2000);
    EXPECT_EQ(peek->Query("select count(*) from Record")[0][0].integer, 3);
}

TEST_F(DataBaseTest, PauseAndCloseFlushAndFlushedWritesSurviveAKill) {
    auto& db = OpenStore();
    for (int i = 0; i < 300; ++i) DataBase::SetInt("k" + std::to_string(i), i);
    engine::Application::Instance().SetPaused(true);
    EXPECT_EQ(db.AsyncTaskProcessCount(), 0);
    engine::Application::Instance().SetPaused(false);

    // Copy the files as they are on disk while the store is still open, as if the
    // process died right now.
    testing_support::TempDir after;
    for (const char* suffix : {"", "-wal", "-shm"}) {
        fs::path f = DbFile().string() + suffix;
        if (fs::exists(f)) fs::copy_file(f, after.Path() / ("database.db" + std::string(suffix)));
    }
    EXPECT_EQ(kvRows(*Peek(after.Path() / "database.db"), "ikv").size(), 300u);

    for (int i = 300; i < 600; ++i) DataBase::SetInt("k" + std::to_string(i), i);
    testing_support::ResetProcessState();  // destroys the hub: the store closes
    EXPECT_EQ(kvRows(*Peek(DbFile()), "ikv").size(), 600u);
}

TEST_F(DataBaseTest, AStoreThatCannotOpenRunsInMemoryAndLeavesTheFileAlone) {
    { std::ofstream(DbFile()) << "this is not a database, but somebody's progress"; }
    engine::log::Capture log;
    auto& db = OpenStore();
    EXPECT_TRUE(db.IsInMemory());
    EXPECT_TRUE(log.Contains("Running on a fresh database in memory"));
    DataBase::SetInt("a", 1);
    EXPECT_EQ(DataBase::GetInt("a", 0), 1);
    db.Flush();
    std::ifstream in(DbFile());
    std::string text((std::istreambuf_iterator<char>(in)), {});
    EXPECT_EQ(text, "this is not a database, but somebody's progress");
}

TEST_F(DataBaseTest, ClearingRestartsRowIdsAndBatchInsertIsAllOrNothing) {
    auto& db = OpenStore();
    db.CreateTable("CampBag", {"type", "id", "value"}, {"int", "int", "string"});
    std::vector<DataBase::Row> rows{{"1", "1010", "B|x"}, {"2", "5", "T|"}};
    db.InsertBatchValues("CampBag", rows);
    EXPECT_TRUE(rows.empty());
    db.ClearTable("CampBag");
    std::vector<DataBase::Row> empty;
    db.InsertBatchValues("CampBag", empty);
    EXPECT_TRUE(db.SelectFullTableData("CampBag").empty());
    std::vector<DataBase::Row> one{{"1", "1030", "B|"}};
    db.InsertBatchValues("CampBag", one);
    EXPECT_EQ(db.SelectFullTableData("CampBag")[0][0].integer, 1);

    db.ExecuteNoQuery("CREATE TRIGGER no_five BEFORE INSERT ON CampBag WHEN NEW.id = 5 "
                     "BEGIN SELECT RAISE(ABORT, 'disk says no'); END;");
    std::vector<DataBase::Row> failing{{"1", "7", "B|"}, {"2", "5", "B|"}};
    EXPECT_THROW(db.InsertBatchValues("CampBag", failing), DbError);
    EXPECT_EQ(failing.size(), 2u);
    EXPECT_EQ(db.SelectFullTableData("CampBag").size(), 1u);

    // The rewrite of a whole table runs in one transaction too: a failure keeps the old rows.
    std::vector<DataBase::Row> rewrite{{"1", "8", "B|"}, {"2", "5", "B|"}};
    bool reported = true;
    db.ClearAndInsertBatchValues("CampBag", rewrite, [&](bool ok) { reported = ok; });
    db.Flush();
    EXPECT_FALSE(reported);
    EXPECT_EQ(db.SelectFullTableData("CampBag").size(), 1u);
    std::vector<DataBase::Row> good{{"1", "8", "B|"}, {"1", "9", "B|"}};
    db.ClearAndInsertBatchValues("CampBag", good);
    DbRows after = db.SelectFullTableData("CampBag");
    ASSERT_EQ(after.size(), 2u);
    EXPECT_EQ(after[0][0].integer, 1);
    EXPECT_EQ(after[1][2].integer, 9);
}

TEST_F(DataBaseTest, AFailedKeyValueWriteIsWrittenAgain) {
    auto& db = OpenStore();
    // ROLLBACK ends the whole transaction, so writes batched with the failing one are
    // undone too; each must be reported and written again.
    db.ExecuteNoQuery("CREATE TRIGGER refuse BEFORE INSERT ON ikv WHEN NEW.[KEY] = 'Guide' "
                     "BEGIN SELECT RAISE(ROLLBACK, 'disk full'); END;");
    engine::log::Capture log;
    for (int round = 0; round < 20; ++round) {
        DataBase::SetInt("A" + std::to_string(round), round);
        DataBase::SetInt("Guide", round);
        DataBase::SetInt("B" + std::to_string(round), round);
    }
    db.Flush();
    EXPECT_TRUE(log.Contains("disk full"));
    EXPECT_EQ(kvRows(*Peek(DbFile()), "ikv").count("Guide"), 0u);
    EXPECT_EQ(DataBase::GetInt("Guide", 0), 19);  // the game goes on with the value
    db.ExecuteNoQuery("DROP TRIGGER refuse");
    db.Flush();
    auto rows = kvRows(*Peek(DbFile()), "ikv");
    EXPECT_EQ(rows.size(), 41u);
    EXPECT_EQ(rows["Guide"].second, "19");
    EXPECT_EQ(rows["B19"].second, "19");
}

TEST_F(DataBaseTest, NamesOffTheListAreRefused) {
    auto& db = OpenStore();
    EXPECT_THROW(db.SelectFullTableData("ikv; DROP TABLE ikv"), DbError);
    EXPECT_THROW(db.SelectData("ikv", {"VALUE"}, {"1=1 or KEY", "x"}), DbError);
    EXPECT_THROW(db.CreateTable("Secrets", {"a"}, {"int"}), DbError);
    EXPECT_THROW(db.DeleteData("ikv", {}), DbError);  // never "delete everything" by accident
    EXPECT_TRUE(db.IsExitTable("ikv"));
}

TEST_F(DataBaseTest, ColumnTypeWords) {
    struct Case { const char* name; const char* word; };
    for (const Case& c : {Case{"int", "Int"}, Case{"String", "Text"}, Case{"FLOAT", "Float"}, Case{"bool", "Bool"},
                          Case{"long", "Text"}})
        EXPECT_EQ(DbStatements::stringType2DBtype(c.name), c.word) << c.name;
}
