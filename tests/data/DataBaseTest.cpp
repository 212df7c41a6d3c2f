/*
 * Runs the game's store against real SQLite files in a test folder and checks what reached them,
 * mostly by reading the file back through a second connection. A typical test opens the store,
 * writes through it, flushes so that queued writes are finished, and then compares the rows.
 * FreshProcess followed by OpenStore plays a restart on the same folder, so a value read
 * afterwards must have come from the file. Failures are provoked with triggers that raise an
 * error, a write lock held by another connection, damaged files and a folder that cannot be made.
 * Queued writes report their failure through a callback, while at-once calls throw DbError.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <vector>

#include "core/define/Define.h"
#include "data/store/DataBase.h"
#include "data/store/DbStatements.h"
#include "data/store/SaveObject.h"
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
    // The map is keyed by the KEY column, so two rows with one key would collapse into the later
    // one. Its size therefore counts distinct keys, not rows.
    std::map<std::string, std::pair<std::int64_t, std::string>> out;
    for (const auto& row : c.Query("select * from " + table)) out[row[1].AsText()] = {row[0].integer, row[2].AsText()};
    return out;
}
} // namespace

class DataBaseTest : public testing_support::StoreTest {};

// The seeded value 3 differs from the fallback -1, so reading 3 proves that the packaged file was
// in place before the store first read.
TEST_F(DataBaseTest, FirstRunCopiesThePackagedDatabaseBeforeReadingIt) {
    {
        // The block ends the seeding connection before the store starts, so nothing holds the
        // packaged file open while it is copied.
        auto seed = Peek(Packaged() / "database.db");
        seed->Execute("create table ikv(TableID INTEGER PRIMARY KEY AUTOINCREMENT, [KEY] Text, [VALUE] Int)");
        seed->Execute("insert into ikv values (NULL, 'FirstEnter', '3')");
    }
    bool ready = false, second = false;
    DataBase::On([&] { ready = true; });
    // Both callbacks are registered before the store is open, and a second registration must not
    // replace the first.
    DataBase::On([&] { second = true; });
    EXPECT_FALSE(ready);  // opening spreads over frames
    Frames(3);
    ASSERT_TRUE(ready);
    EXPECT_TRUE(second);
    EXPECT_TRUE(fs::exists(DbFile()));
    EXPECT_EQ(DataBase::GetInt("FirstEnter", -1), 3);
    auto& db = Singleton<DataBase>::Dock();
    // The seed holds ikv alone, so the two other key/value tables must have been added to the
    // copied file.
    EXPECT_TRUE(db.IsExitTable("skv"));
    EXPECT_TRUE(db.IsExitTable("fkv"));
    EXPECT_FALSE(db.IsInMemory());
    // A later start keeps the file it has.
    DataBase::SetInt("FirstEnter", 9);
    FreshProcess();
    OpenStore();
    // The packaged file still says 3, so copying it again over the player's file would show here
    // as 3 instead of 9.
    EXPECT_EQ(DataBase::GetInt("FirstEnter", -1), 9);
}

// One key is set twice and one text serves as both key and value, because keys have to survive
// quoting just as values do.
TEST_F(DataBaseTest, KeyValuesKeepOneRowPerKeyAndRoundTripAnyText) {
    OpenStore();
    DataBase::SetInt("PressAccGuide", 1);
    DataBase::SetInt("Other", 5);
    DataBase::SetInt("PressAccGuide", 2);
    DataBase::SetFloat("BGM_VOL", 0.25f);
    // A float that takes nine digits comes back to its last bit.
    DataBase::SetFloat("Fine", 1.00000012f);
    // Quotes, non-ASCII letters and a whole SQL statement would break or change the query if the
    // text were pasted into it instead of being bound.
    const std::string tricky = "it's \"quoted\" | 中文 ''; DROP TABLE ikv; --";
    DataBase::SetString(tricky, tricky);
    Singleton<DataBase>::Dock().Flush();

    auto peek = Peek(DbFile());
    auto ints = kvRows(*peek, "ikv");
    ASSERT_EQ(ints.size(), 2u);
    // The second write keeps TableID 1. Deleting the row and inserting a new one would have moved
    // it to 3, since "Other" already took 2.
    EXPECT_EQ(ints["PressAccGuide"], (std::pair<std::int64_t, std::string>{1, "2"}));
    EXPECT_EQ(ints["Other"].first, 2);
    EXPECT_EQ(kvRows(*peek, "fkv")["BGM_VOL"].second, "0.25");
    EXPECT_EQ(kvRows(*peek, "skv")[tricky].second, tricky);

    FreshProcess();
    OpenStore();
    EXPECT_EQ(DataBase::GetString(tricky, ""), tricky);
    EXPECT_FLOAT_EQ(DataBase::GetFloat("BGM_VOL", 1.f), 0.25f);
    // Compared exactly, unlike the volume above, where EXPECT_FLOAT_EQ tolerates a few last-bit
    // steps. 1.00000012f is the next float after 1, so text with six digits would come back as
    // plain 1.
    EXPECT_EQ(DataBase::GetFloat("Fine", 0.f), 1.00000012f);
    EXPECT_EQ(DataBase::GetInt("missing", 7), 7);
}

// Covers how text cells turn into numbers: blanks around the number are accepted, but a second
// sign or a trailing letter makes the whole text no number.
TEST(DbValueTest, ANumberIsTheWholeTextWithOneSignAtMost) {
    struct Case {
        const char* text;
        // An empty optional means the text is not a number of that kind. "1.5" has no integer but
        // is the real 1.5, while "5x" and the empty text are neither.
        std::optional<std::int64_t> integer;
        std::optional<double> real;
    };
    const Case cases[] = {
        {" 42 ", 42, 42.0}, {"+7", 7, 7.0},      {"-3", -3, -3.0},  {"+-5", {}, {}},
        {"--5", {}, {}},    {"1.5", {}, 1.5},    {"5x", {}, {}},    {"", {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        DbValue v;
        // The kind has to be Text so that the conversions parse the text member instead of taking
        // a stored number.
        v.kind = DbValue::Kind::Text;
        v.text = c.text;
        EXPECT_EQ(v.ToInt64(), c.integer);
        EXPECT_EQ(v.ToDouble(), c.real);
    }
}

// A value found in the device preferences beats the table's, is moved into the table and is then
// removed from the preferences.
TEST_F(DataBaseTest, ValuesLeftInTheDevicePreferencesMoveIntoTheTables) {
    PreferenceStore::Device().SetFloat("AE_VOL", 0.5f);
    // Before the store is open the device preferences answer and nothing is stored.
    EXPECT_FLOAT_EQ(DataBase::GetFloat("AE_VOL", 1.f), 0.5f);
    EXPECT_EQ(DataBase::GetInt("Guide", -1), -1);
    // The two reads above must not open the store as a side effect.
    EXPECT_FALSE(Singleton<DataBase>::Dock().IsConnected());

    OpenStore();
    DataBase::SetFloat("AE_VOL", 0.75f);
    PreferenceStore::Device().SetFloat("AE_VOL", 0.5f);  // the lobby's sound switch
    // The table holds 0.75 at this point, so 0.5 can only come from the device preferences. This
    // read also performs the move.
    EXPECT_FLOAT_EQ(DataBase::GetFloat("AE_VOL", 1.f), 0.5f);
    EXPECT_FALSE(PreferenceStore::Device().HasKey("AE_VOL"));
    // The device key is gone now, so this second read shows that the table itself took over 0.5.
    EXPECT_FLOAT_EQ(DataBase::GetFloat("AE_VOL", 1.f), 0.5f);
    EXPECT_EQ(kvRows(*Peek(DbFile()), "fkv")["AE_VOL"].second, "0.5");
}

// Mixes key/value writes, batches and single upserts, so that a later write overtaken by an
// earlier one would leave a stale number behind.
TEST_F(DataBaseTest, WritesReachTheFileInTheOrderTheyWereMade) {
    auto& db = OpenStore();
    db.CreateTable("Record", {"recordType", "Count", "Limit"}, {"int", "int", "int"});
    // The range includes 2000, which is also a multiple of 100, so the last batch and the last
    // single upsert both carry 2000.
    for (int i = 0; i <= 2000; ++i) {
        DataBase::SetInt("Counter", i);
        if (i % 100 == 0) {
            DataBase::Queue values{{"1", std::to_string(i), "0"}, {"3", "0", "0"}},
                conditions{{"recordType", "1"}, {"recordType", "3"}};
            db.InsertOrUpdateDataBatches("Record", values, conditions);
            // The call takes the rows out of the caller's queues, so they must be filled anew for
            // each batch.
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
    // 21 batches and 2001 single upserts touch just the record types 1, 2 and 3, so more than
    // three rows would mean that an upsert had inserted a duplicate.
    EXPECT_EQ(peek->Query("select count(*) from Record")[0][0].integer, 3);
}

// Flush is not called here: pausing the application has to finish the first 300 writes, and
// closing the store the other 300.
TEST_F(DataBaseTest, PauseAndCloseFlushAndFlushedWritesSurviveAKill) {
    auto& db = OpenStore();
    for (int i = 0; i < 300; ++i) DataBase::SetInt("k" + std::to_string(i), i);
    engine::Application::Instance().SetPaused(true);
    EXPECT_EQ(db.AsyncTaskProcessCount(), 0);
    engine::Application::Instance().SetPaused(false);

    // Copy the files as they are on disk while the store is still open, as if the
    // process died right now.
    testing_support::TempDir after;
    // In write-ahead logging, committed rows may still sit in the -wal file, so a copy of the main
    // file alone could miss them. Side files that do not exist are skipped.
    for (const char* suffix : {"", "-wal", "-shm"}) {
        fs::path f = DbFile().string() + suffix;
        if (fs::exists(f)) fs::copy_file(f, after.Path() / ("database.db" + std::string(suffix)));
    }
    EXPECT_EQ(kvRows(*Peek(after.Path() / "database.db"), "ikv").size(), 300u);

    // These keys, k300 to k599, get neither a pause nor a flush, which leaves the closing of the
    // store as their way into the file.
    for (int i = 300; i < 600; ++i) DataBase::SetInt("k" + std::to_string(i), i);
    testing_support::ResetProcessState();  // destroys the hub: the store closes
    EXPECT_EQ(kvRows(*Peek(DbFile()), "ikv").size(), 600u);
}

namespace {
// Binary mode keeps the bytes as they are, so that a damaged file can be compared byte for byte
// with the copy set aside.
std::string fileText(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), {});
}

// The database files set aside in `folder`.
std::vector<fs::path> brokenCopies(const fs::path& folder) {
    std::vector<fs::path> out;
    for (auto& e : fs::directory_iterator(folder)) {
        std::string name = e.path().filename().string();
        // Both ends of the name are checked, so a side file such as one ending in .db-wal is not
        // counted as another copy.
        if (name.starts_with("database.broken-") && name.ends_with(".db")) out.push_back(e.path());
    }
    return out;
}

// A database whose first page reads while a later one is damaged.
void writeDamagedDatabase(const fs::path& file) {
    {
        // The connection lives in its own block and is closed before the raw bytes are
        // overwritten, so SQLite cannot write its own pages over the damage afterwards.
        std::string error;
        auto c = KV::DbConnection::Open(file.string(), error);
        ASSERT_TRUE(c) << error;
        c->Execute("CREATE TABLE progress(TableID INTEGER PRIMARY KEY, note Text)");
        c->Transaction([&] {
            // 400 notes of 100 letters make about 40,000 bytes, or some ten pages of 4096 bytes,
            // enough for the damaged spot to lie inside the data.
            for (int i = 0; i < 400; ++i)
                c->Execute("INSERT INTO progress(note) VALUES (?)", {std::string(100, static_cast<char>('a' + i % 26))});
        });
    }
    std::fstream f(file, std::ios::in | std::ios::out | std::ios::binary);
    // Offset 4096 * 3 + 8 = 12296 falls in the fourth page when pages have 4096 bytes. The first
    // page, with the file header and the schema, stays intact, so the file still opens and the
    // damage shows up in the integrity check.
    f.seekp(4096 * 3 + 8);
    f << std::string(200, '\xff');
}
} // namespace

TEST_F(DataBaseTest, ADamagedFileIsKeptAsideAndTheNextStartsUseTheNewOne) {
    struct Case {
        const char* what;
        std::function<void(const fs::path&)> damage;
    };
    const Case cases[] = {
        {"not a database", [](const fs::path& f) { std::ofstream(f) << "this is not a database, but somebody's progress"; }},
        {"fails its integrity check", writeDamagedDatabase},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The store of the previous case is closed before its folder is emptied. Leftover copies
        // would upset the count of exactly one set-aside file below.
        testing_support::ResetProcessState();
        for (auto& e : fs::directory_iterator(Persistent())) fs::remove_all(e.path());
        FreshProcess();
        c.damage(DbFile());
        // Read before the store opens, as the file under this name is replaced by a new one during
        // the start.
        const std::string before = fileText(DbFile());
        {
            engine::log::Capture log;
            auto& db = OpenStore();
            EXPECT_FALSE(db.IsInMemory());
            auto copies = brokenCopies(Persistent());
            ASSERT_EQ(copies.size(), 1u);
            // The copy must hold the player's bytes unchanged, including the damage, so that
            // nothing is lost by setting it aside.
            EXPECT_EQ(fileText(copies[0]), before);
            EXPECT_TRUE(log.Contains("kept it as " + copies[0].string()));
            DataBase::SetInt("a", 1);
        }
        // The second start opens the new file and sets nothing more aside.
        FreshProcess();
        engine::log::Capture log;
        OpenStore();
        EXPECT_EQ(DataBase::GetInt("a", 0), 1);
        EXPECT_EQ(brokenCopies(Persistent()).size(), 1u);
        // The replacement has to open without complaint, otherwise each start would set another
        // file aside.
        EXPECT_FALSE(log.Contains("cannot"));
    }
}

TEST_F(DataBaseTest, ADataFolderThatCannotBeWrittenIsReportedAndTheGameRunsOnWithoutSaving) {
    { std::ofstream(Persistent() / "not-a-folder") << "x"; }
    // A regular file stands where a parent folder is needed, so creating the folder fails whatever
    // rights the user running the test has.
    engine::Paths::SetPersistentFolder(Persistent() / "not-a-folder" / "bastion");
    engine::log::Capture log;
    auto& db = OpenStore();
    EXPECT_TRUE(db.IsInMemory());
    EXPECT_TRUE(log.Contains("cannot be written"));
    EXPECT_TRUE(log.Contains("without saving"));
    DataBase::SetInt("a", 1);
    // The value is still answered during the session, although it has no file to go to.
    EXPECT_EQ(DataBase::GetInt("a", 0), 1);
}

TEST_F(DataBaseTest, ACopyInMemoryHoldsTheFileAndLeavesItAlone) {
    {
        auto seed = Peek(DbFile());
        seed->Execute("CREATE TABLE ikv(TableID INTEGER PRIMARY KEY AUTOINCREMENT, [KEY] Text, [VALUE] Int)");
        seed->Execute("INSERT INTO ikv VALUES (NULL, 'FirstEnter', 1)");
    }
    std::string error;
    auto copy = DbConnection::OpenCopyInMemory(DbFile().string(), error);
    ASSERT_TRUE(copy) << error;
    EXPECT_TRUE(copy->IsInMemory());
    EXPECT_EQ(copy->Query("select [VALUE] from ikv")[0][0].integer, 1);
    // The copy is changed to 2 while the file must keep 1, which shows that the two share no
    // storage.
    copy->Execute("UPDATE ikv SET [VALUE] = 2");
    EXPECT_EQ(Peek(DbFile())->Query("select [VALUE] from ikv")[0][0].integer, 1);
    // A missing source file still yields a usable connection rather than a null one.
    EXPECT_TRUE(DbConnection::OpenCopyInMemory((Persistent() / "missing.db").string(), error));
}

// Separates three kinds of write under a lock: queued writes report failure to their callback,
// at-once calls throw, and key/value and save writes are kept to be tried again.
TEST_F(DataBaseTest, AWriteLockHeldPastTheTimeOutFailsOnlyTheWritesMadeMeanwhile) {
    auto& db = OpenStore();
    db.CreateTable("Record", {"recordType", "Count", "Limit"}, {"int", "int", "int"});
    db.CreateTable("CampBag", {"type", "id", "value"}, {"int", "int", "string"});
    SaveObject save = SaveObject::Load("Save");
    // The tables and the loaded save must be settled before the lock is taken, or their own writes
    // would be among the failures.
    db.Flush();
    db.ExecuteNoQuery("PRAGMA busy_timeout = 0");  // the time-out passes at once

    auto other = Peek(DbFile());
    // BEGIN IMMEDIATE takes the write lock at once, without changing a row, and holds it until the
    // COMMIT below.
    other->Execute("BEGIN IMMEDIATE");
    engine::log::Capture log;
    std::vector<std::string> failed;
    // The returned callback notes failures and ignores successes, so an empty list later means
    // that no watched write failed. It keeps just the pointer, which is fine for string literals.
    auto note = [&failed](const char* what) { return [&failed, what](bool ok) { if (!ok) failed.push_back(what); }; };
    DataBase::SetInt("Guide", 1);
    save.MaxMap = 5;
    save.Save();
    DataBase::Queue values{{"1", "20", "0"}}, conditions{{"recordType", "1"}};
    db.InsertOrUpdateDataBatches("Record", values, conditions, note("upsert batch"));
    std::vector<DataBase::Row> bag{{"1", "1010", "B|"}};
    db.ClearAndInsertBatchValues("CampBag", bag, note("rewrite"));
    std::vector<DataBase::Row> more{{"1", "1030", "B|"}};
    EXPECT_THROW(db.InsertBatchValues("CampBag", more), DbError);
    EXPECT_THROW(db.ClearTable("CampBag"), DbError);
    db.Flush();
    // Two names are expected: SetInt and Save were given no callback, and the two at-once calls
    // threw instead.
    EXPECT_EQ(failed, (std::vector<std::string>{"upsert batch", "rewrite"}));
    EXPECT_TRUE(log.Contains("database is locked"));
    other->Execute("COMMIT");

    // Every later write lands, and the failed key/value and save rows are written again.
    failed.clear();
    // MaxMap is not changed again, so the 5 found in the file below shows that a failed save does
    // not count its properties as written.
    save.Save();
    DataBase::Queue values2{{"1", "30", "0"}}, conditions2{{"recordType", "1"}};
    db.InsertOrUpdateDataBatches("Record", values2, conditions2, note("upsert batch"));
    // No record of type 9 exists. Deleting nothing must still count as success, so this callback
    // may not add a failure.
    DataBase::Queue gone{{"recordType", "9"}};
    db.DeleteBatchDatas("Record", gone, note("delete batch"));
    std::vector<DataBase::Row> bag2{{"1", "1010", "B|"}, {"2", "5", "T|"}};
    db.ClearAndInsertBatchValues("CampBag", bag2, note("rewrite"));
    std::vector<DataBase::Row> more2{{"1", "1030", "B|"}};
    db.InsertBatchValues("CampBag", more2);
    db.Flush();
    EXPECT_TRUE(failed.empty());
    DataBase::SetInt("Other", 2);
    db.Flush();
    auto peek = Peek(DbFile());
    auto ints = kvRows(*peek, "ikv");
    // "Guide" was set just once, during the lock, so its row proves the repeated write.
    EXPECT_EQ(ints["Guide"].second, "1");
    EXPECT_EQ(ints["Other"].second, "2");
    EXPECT_EQ(peek->Query("select Value from Save where Property = 'MaxMap'")[0][0].AsText(), "5");
    EXPECT_EQ(peek->Query("select Count from Record where recordType = 1")[0][0].integer, 30);
    // Two rows come from the rewrite and one from the insert after it. Rows from the calls that
    // failed during the lock must not turn up as extras.
    EXPECT_EQ(peek->Query("select count(*) from CampBag")[0][0].integer, 3);
}

// Starts from files whose keys are not unique and checks that each table is reduced to the row
// with the highest TableID per key.
TEST_F(DataBaseTest, RowsHeldTwiceForOneKeyKeepTheNewestAndStayOne) {
    {
        auto seed = Peek(DbFile());
        seed->Execute("CREATE TABLE ikv(TableID INTEGER PRIMARY KEY AUTOINCREMENT, [KEY] Text, [VALUE] Int)");
        // This index does not enforce uniqueness. The last check expects it to be gone once the
        // unique one has taken over.
        seed->Execute("CREATE INDEX ikv_key ON ikv([KEY])");
        for (const char* row : {"(1, 'Guide', 1)", "(2, 'Other', 7)", "(3, 'Guide', 2)", "(4, 'Guide', 3)"})
            seed->Execute(std::string("INSERT INTO ikv VALUES ") + row);
        seed->Execute("CREATE TABLE Record(TableID INTEGER PRIMARY KEY AUTOINCREMENT, [recordType] Int, [Count] Int, "
                      "[Limit] Int)");
        seed->Execute("INSERT INTO Record VALUES (1, 1, 20, 0), (2, 1, 25, 0)");
    }
    engine::log::Capture log;
    auto& db = OpenStore();
    // "Guide" sits in rows 1, 3 and 4 with the values 1, 2 and 3. Row 4 wins, and the other two
    // are the 2 older rows named in the log.
    EXPECT_EQ(DataBase::GetInt("Guide", 0), 3);
    EXPECT_EQ(DataBase::GetInt("Other", 0), 7);
    // One message so far, for ikv: the duplicates in Record are dealt with when that table is
    // first asked for, by IsExitTable below.
    EXPECT_EQ(log.Count("kept the newest row of each key"), 1);
    EXPECT_TRUE(log.Contains("\"ikv\" held 2 older row(s)"));
    EXPECT_TRUE(db.IsExitTable("Record"));
    EXPECT_TRUE(log.Contains("\"Record\" held 1 older row(s)"));
    auto peek = Peek(DbFile());
    EXPECT_EQ(peek->Query("select count(*) from Record")[0][0].integer, 1);
    EXPECT_EQ(peek->Query("select Count from Record")[0][0].integer, 25);
    // The key is unique from now on: a change replaces the one row.
    DataBase::SetInt("Guide", 4);
    db.Flush();
    auto rows = kvRows(*peek, "ikv");
    EXPECT_EQ(rows.size(), 2u);
    // The surviving row keeps TableID 4 and takes the new value 4, so the change replaced it in
    // place.
    EXPECT_EQ(rows["Guide"], (std::pair<std::int64_t, std::string>{4, "4"}));
    // The insert comes from another connection and bypasses the store, so it is the file's own
    // unique index that refuses it.
    EXPECT_THROW(peek->Execute("INSERT INTO ikv VALUES (NULL, 'Guide', 9)"), DbError);
    EXPECT_EQ(peek->Query("select count(*) from sqlite_master where name = 'ikv_key'")[0][0].integer, 0);
}

TEST_F(DataBaseTest, ClearingRestartsRowIdsAndBatchInsertIsAllOrNothing) {
    auto& db = OpenStore();
    db.CreateTable("CampBag", {"type", "id", "value"}, {"int", "int", "string"});
    std::vector<DataBase::Row> rows{{"1", "1010", "B|x"}, {"2", "5", "T|"}};
    db.InsertBatchValues("CampBag", rows);
    EXPECT_TRUE(rows.empty());
    db.ClearTable("CampBag");
    std::vector<DataBase::Row> empty;
    // An empty batch is accepted and does nothing.
    db.InsertBatchValues("CampBag", empty);
    EXPECT_TRUE(db.SelectFullTableData("CampBag").empty());
    std::vector<DataBase::Row> one{{"1", "1030", "B|"}};
    db.InsertBatchValues("CampBag", one);
    // Two rows had been inserted before the clearing, so ids that simply ran on would give 3 here
    // instead of 1.
    EXPECT_EQ(db.SelectFullTableData("CampBag")[0][0].integer, 1);

    db.ExecuteNoQuery("CREATE TRIGGER no_five BEFORE INSERT ON CampBag WHEN NEW.id = 5 "
                     "BEGIN SELECT RAISE(ABORT, 'disk says no'); END;");
    // The first row passes the trigger and the second is refused. If the batch were not one
    // transaction, the row with id 7 would stay behind.
    std::vector<DataBase::Row> failing{{"1", "7", "B|"}, {"2", "5", "B|"}};
    EXPECT_THROW(db.InsertBatchValues("CampBag", failing), DbError);
    // A failed batch leaves the caller's rows in place, whereas a successful one empties the list,
    // so the caller can try again.
    EXPECT_EQ(failing.size(), 2u);
    EXPECT_EQ(db.SelectFullTableData("CampBag").size(), 1u);

    // The rewrite of a whole table runs in one transaction too: a failure keeps the old rows.
    std::vector<DataBase::Row> rewrite{{"1", "8", "B|"}, {"2", "5", "B|"}};
    // Starts as true so that a callback that never ran would fail the check below.
    bool reported = true;
    db.ClearAndInsertBatchValues("CampBag", rewrite, [&](bool ok) { reported = ok; });
    db.Flush();
    EXPECT_FALSE(reported);
    EXPECT_EQ(db.SelectFullTableData("CampBag").size(), 1u);
    std::vector<DataBase::Row> good{{"1", "8", "B|"}, {"1", "9", "B|"}};
    db.ClearAndInsertBatchValues("CampBag", good);
    // No flush is needed: an at-once read sees the queued rewrite. In its rows, column 0 is the
    // TableID, 1 the type and 2 the id.
    DbRows after = db.SelectFullTableData("CampBag");
    ASSERT_EQ(after.size(), 2u);
    EXPECT_EQ(after[0][0].integer, 1);
    EXPECT_EQ(after[1][2].integer, 9);
}

TEST_F(DataBaseTest, DroppingTheDatabaseLeavesNoTableAndTheStoreGoesOn) {
    auto& db = OpenStore();
    db.CreateTable("CampBag", {"type", "id", "value"}, {"int", "int", "string"});
    std::vector<DataBase::Row> rows{{"1", "1010", "B|x"}};
    db.InsertBatchValues("CampBag", rows);
    DataBase::SetInt("FirstEnter", 3);
    // Puts the 3 into the file first, so that the -1 read later means the drop removed it.
    db.Flush();

    db.DropDatabase();
    EXPECT_FALSE(db.IsExitTable("CampBag"));
    EXPECT_FALSE(db.IsExitTable("ikv"));
    // The next start of the key/value entries makes their tables again, empty.
    DataBase::InitDataPrefs();
    EXPECT_EQ(DataBase::GetInt("FirstEnter", -1), -1);
    db.CreateTable("CampBag", {"type", "id", "value"}, {"int", "int", "string"});
    std::vector<DataBase::Row> again{{"2", "5", "T|"}};
    db.InsertBatchValues("CampBag", again);
    ASSERT_EQ(db.SelectFullTableData("CampBag").size(), 1u);
    EXPECT_EQ(db.SelectFullTableData("CampBag")[0][2].integer, 5);
}

TEST_F(DataBaseTest, AFailedKeyValueWriteIsWrittenAgain) {
    auto& db = OpenStore();
    // ROLLBACK ends the whole transaction, so writes batched with the failing one are
    // undone too; each must be reported and written again.
    db.ExecuteNoQuery("CREATE TRIGGER refuse BEFORE INSERT ON ikv WHEN NEW.[KEY] = 'Guide' "
                     "BEGIN SELECT RAISE(ROLLBACK, 'disk full'); END;");
    engine::log::Capture log;
    // The harmless A and B writes surround the refused one, so some of them share its transaction
    // and are rolled back with it.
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
    // No new value is set after the trigger is gone; this flush alone has to bring the pending
    // rows to the file.
    db.Flush();
    auto rows = kvRows(*Peek(DbFile()), "ikv");
    // 20 A keys, 20 B keys and the one "Guide" row make 41, so none of the undone neighbours was
    // lost.
    EXPECT_EQ(rows.size(), 41u);
    EXPECT_EQ(rows["Guide"].second, "19");
    EXPECT_EQ(rows["B19"].second, "19");
}

// The same save is played twice, with bag id 5, which the trigger refuses, and with 6, which
// passes. Both the file and the callbacks must agree on the outcome.
TEST_F(DataBaseTest, ASavePointReachesTheFileWholeOrNotAtAllAndEveryPartHearsWhich) {
    auto& db = OpenStore();
    db.CreateTable("Record", {"recordType", "Count", "Limit"}, {"int", "int", "int"});
    db.CreateTable("CampBag", {"type", "id", "value"}, {"int", "int", "string"});
    db.ExecuteNoQuery("CREATE TRIGGER no_five BEFORE INSERT ON CampBag WHEN NEW.id = 5 "
                     "BEGIN SELECT RAISE(ABORT, 'disk says no'); END;");
    std::vector<std::string> heard;
    auto note = [&heard](std::string what) { return [&heard, what](bool ok) { heard.push_back(what + (ok ? " ok" : " failed")); }; };
    auto save = [&](const std::string& bagId) {
        // Without this flush, writes left from earlier could make the task count at the end of the
        // lambda differ from 0.
        db.Flush();  // nothing left running
        DataBase::SavePoint point("win", note("win"));
        DataBase::SetInt("Stage", 2);
        {
            DataBase::SavePoint inner("records", note("records"));
            DataBase::Queue values{{"2", "50", "0"}}, conditions{{"recordType", "2"}};
            db.InsertOrUpdateDataBatches("Record", values, conditions, note("upsert"));
        }
        std::vector<DataBase::Row> bag{{"2", bagId, "B|"}};
        db.ClearAndInsertBatchValues("CampBag", bag, note("bag"));
        EXPECT_EQ(db.AsyncTaskProcessCount(), 0);  // gathered until the save point ends
    };
    engine::log::Capture log;
    save("5");
    db.Flush();
    // Callbacks come in order, a nested save point after its own writes and the outer one last.
    // The record upsert was fine by itself but hears "failed", because the bag write undid the
    // shared transaction.
    EXPECT_EQ(heard, (std::vector<std::string>{"upsert failed", "records failed", "bag failed", "win failed"}));
    EXPECT_TRUE(log.Contains("save \"win\" failed"));
    auto peek = Peek(DbFile());
    EXPECT_EQ(kvRows(*peek, "ikv").count("Stage"), 0u);
    EXPECT_EQ(peek->Query("select count(*) from Record")[0][0].integer, 0);

    heard.clear();
    save("6");
    // A read inside a save point sees the writes made before it.
    {
        DataBase::SavePoint point("read");
        DataBase::SetInt("Seen", 1);
        // The other connection sees nothing yet, as the save point is still open, while the
        // store's own read on the next line already finds the row.
        EXPECT_EQ(kvRows(*Peek(DbFile()), "ikv").count("Seen"), 0u);
        EXPECT_EQ(db.SelectData("ikv", {"VALUE"}, {"KEY", "Seen"}).size(), 1u);
    }
    db.Flush();
    EXPECT_EQ(heard, (std::vector<std::string>{"upsert ok", "records ok", "bag ok", "win ok"}));
    EXPECT_EQ(kvRows(*peek, "ikv")["Stage"].second, "2");
    EXPECT_EQ(peek->Query("select Count from Record")[0][0].integer, 50);
    EXPECT_EQ(peek->Query("select id from CampBag")[0][0].integer, 6);
}

// A save point that drops a table the file never had (a run that bought nothing drops
// its bag at the world's end) is no fault: its other writes reach the file with it.
TEST_F(DataBaseTest, ASavePointThatDropsATableNeverMadeLandsItsOtherWrites) {
    auto& db = OpenStore();
    std::vector<std::string> heard;
    {
        DataBase::SavePoint point("world end", [&heard](bool ok) { heard.push_back(ok ? "ok" : "failed"); });
        DataBase::SetInt("MapID", 2);
        db.DeleteTable("CampBag");
    }
    db.Flush();
    EXPECT_EQ(heard, std::vector<std::string>{"ok"});
    EXPECT_EQ(kvRows(*Peek(DbFile()), "ikv")["MapID"].second, "2");
}

TEST_F(DataBaseTest, NamesOffTheListAreRefused) {
    auto& db = OpenStore();
    // Table and column names cannot be bound as SQL parameters, so the store compares them with a
    // list of known names before they go into a statement.
    EXPECT_THROW(db.SelectFullTableData("ikv; DROP TABLE ikv"), DbError);
    // Conditions are given as name and value in turn, so the first entry is the one checked as a
    // column name.
    EXPECT_THROW(db.SelectData("ikv", {"VALUE"}, {"1=1 or KEY", "x"}), DbError);
    EXPECT_THROW(db.CreateTable("Secrets", {"a"}, {"int"}), DbError);
    EXPECT_THROW(db.DeleteData("ikv", {}), DbError);  // never "delete everything" by accident
    EXPECT_TRUE(db.IsExitTable("ikv"));
}

TEST_F(DataBaseTest, ColumnTypeWords) {
    struct Case { const char* name; const char* word; };
    // The letter case of the type name does not matter, and "long" maps to Text, not Int.
    for (const Case& c : {Case{"int", "Int"}, Case{"String", "Text"}, Case{"FLOAT", "Float"}, Case{"bool", "Bool"},
                          Case{"long", "Text"}})
        EXPECT_EQ(DbStatements::stringType2DBtype(c.name), c.word) << c.name;
}

TEST_F(DataBaseTest, WritesOfNestedSavePointsLandTogetherOrNotAtAll) {
    auto& db = OpenStore();
    db.CreateTable("Record", {"recordType", "Count", "Limit"}, {"int", "int", "int"});
    db.CreateTable("CampBag", {"type", "id", "value"}, {"int", "int", "string"});
    db.ExecuteNoQuery("CREATE TRIGGER no_five BEFORE INSERT ON CampBag WHEN NEW.id = 5 "
                     "BEGIN SELECT RAISE(ABORT, 'disk says no'); END;");
    auto write = [&](const std::string& count, const std::string& bagId) {
        // The callbacks hold a reference to this local list, so the flush before the return must
        // have run them both.
        std::vector<bool> reports;
        {
            DataBase::SavePoint point("save point");
            // Declared second and so destroyed first: its end must not commit anything while the
            // outer save point is still open.
            DataBase::SavePoint inner("inner");  // nested save points hand in with the outer one
            db.InsertOrUpdateValue("Record", {"2", count, "0"}, {"recordType", "2"},
                                   [&](bool ok) { reports.push_back(ok); });
            std::vector<DataBase::Row> bag{{"1", bagId, "B|"}};
            db.ClearAndInsertBatchValues("CampBag", bag, [&](bool ok) { reports.push_back(ok); });
        }
        db.Flush();
        return reports;
    };
    EXPECT_EQ(write("10", "7"), (std::vector<bool>{true, true}));
    // A failing write of the scope undoes the others: the previous save stays whole.
    EXPECT_EQ(write("20", "5"), (std::vector<bool>{false, false}));
    auto peek = Peek(DbFile());
    // The second call tried to store 20 and was undone together with its refused bag row, so the
    // 10 of the first call remains.
    EXPECT_EQ(peek->Query("select Count from Record where recordType = 2")[0][0].integer, 10);
    EXPECT_EQ(peek->Query("select id from CampBag")[0][0].integer, 7);
}

// A row's numbers are stored as the same numbers written as text would be, by the
// column's type: numbers in number columns, their decimal text in text columns and in
// columns of no type (a table made by hand). An upsert keeps the row's TableID, and
// one whose conditions are not the table's key finds its row as before.
TEST_F(DataBaseTest, NumbersAreStoredAsTheirTextWouldBeAndUpsertsKeepTheirRow) {
    {
        auto seed = Peek(DbFile());
        // Columns without a type convert nothing, so whatever the store binds is what typeof
        // reports later.
        seed->Execute("CREATE TABLE Gift(TableID INTEGER PRIMARY KEY AUTOINCREMENT, Idx, NextTime, Count)");
        seed->Execute("CREATE UNIQUE INDEX Gift_unique_key ON Gift(Idx)");
        // No unique key index: the upsert finds its row by the key all the same.
        seed->Execute("CREATE TABLE Farming(TableID INTEGER PRIMARY KEY AUTOINCREMENT, [Type] Int, [Id] Int, "
                      "[Value] Int)");
    }
    auto& db = OpenStore();
    db.CreateTable("Record", {"recordType", "Count", "Limit"}, {"int", "int", "int"});
    db.CreateTable("Save", {"Property", "Value"}, {"String", "String"});
    db.CreateTable("CampBag", {"type", "id", "value"}, {"int", "int", "string"});
    // One row is given as numbers and the other as text; both have to end up as integers in the
    // Int columns.
    DataBase::Queue values{{5, 20, 0}, {"6", "21", "0"}}, conditions{{"recordType", 5}, {"recordType", "6"}};
    db.InsertOrUpdateDataBatches("Record", values, conditions);
    db.InsertOrUpdateValue("Save", {"Level", 7}, {"Property", "Level"});
    db.InsertOrUpdateValue("Gift", {3, 1700000000, 2}, {"Idx", 3});
    db.InsertOrUpdateValue("Farming", {1, 2, 30}, {"Type", 1, "Id", 2});
    std::vector<DataBase::Row> bag{{1, 1010, "B|"}};
    db.ClearAndInsertBatchValues("CampBag", bag);
    db.Flush();
    auto peek = Peek(DbFile());
    // Flattens the result row by row into one list of texts, so two rows of three columns give six
    // entries.
    auto types = [&](const std::string& sql) {
        std::vector<std::string> out;
        for (const auto& row : peek->Query(sql))
            for (const auto& cell : row) out.push_back(cell.AsText());
        return out;
    };
    using Texts = std::vector<std::string>;
    EXPECT_EQ(types("SELECT typeof(recordType), typeof([Count]), [Count] FROM Record ORDER BY recordType"),
              (Texts{"integer", "integer", "20", "integer", "integer", "21"}));
    EXPECT_EQ(types("SELECT typeof(Value), Value FROM Save"), (Texts{"text", "7"}));
    // The values were handed in as numbers, yet they must be stored as text here. A later
    // condition on "3" would otherwise not match the stored 3, as SQLite does not treat a number
    // and a text as equal without a column type.
    EXPECT_EQ(types("SELECT typeof(Idx), typeof(NextTime), NextTime FROM Gift"), (Texts{"text", "text", "1700000000"}));
    EXPECT_EQ(types("SELECT typeof(Value), Value FROM Farming"), (Texts{"integer", "30"}));
    EXPECT_EQ(types("SELECT typeof(id), typeof(value) FROM CampBag"), (Texts{"integer", "text"}));

    const std::int64_t recordId = peek->Query("SELECT TableID FROM Record WHERE recordType = 5")[0][0].integer;
    // Type 5 is already there and is updated, while type 7 is new and is inserted, both within one
    // batch.
    DataBase::Queue again{{5, 40, 1}, {7, 1, 0}}, keys{{"recordType", 5}, {"recordType", 7}};
    db.InsertOrUpdateDataBatches("Record", again, keys);
    db.InsertOrUpdateValue("Gift", {3, 1700000100, 3}, {"Idx", "3"});
    // The conditions name Id before Type, the reverse of the column order, so they must be matched
    // by name and not by position.
    db.InsertOrUpdateValue("Farming", {1, 2, 31}, {"Id", 2, "Type", 1});
    // Conditions on another column than the key: the row they find is replaced.
    db.InsertOrUpdateValue("Record", {8, 21, 0}, {"Count", 21});
    db.Flush();
    // The row with type 6 had the count 21, so the last upsert turned it into type 8. That leaves
    // 5, 7 and 8, with no 6.
    EXPECT_EQ(types("SELECT recordType, [Count], [Limit] FROM Record ORDER BY recordType"),
              (Texts{"5", "40", "1", "7", "1", "0", "8", "21", "0"}));
    EXPECT_EQ(peek->Query("SELECT TableID FROM Record WHERE recordType = 5")[0][0].integer, recordId);
    EXPECT_EQ(types("SELECT Idx, NextTime, Count FROM Gift"), (Texts{"3", "1700000100", "3"}));
    EXPECT_EQ(types("SELECT [Type], [Id], Value FROM Farming"), (Texts{"1", "2", "31"}));
}
