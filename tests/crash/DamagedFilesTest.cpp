#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "DriverProcess.h"
#include "data/StoreFixture.h"
#include "data/model/Model.h"
#include "data/store/DataBase.h"
#include "data/store/DbConnection.h"
#include "data/store/SaveObject.h"
#include "support/FileRights.h"

namespace {
namespace fs = std::filesystem;
using namespace std::chrono_literals;

void sql(const fs::path& data, const std::string& statement) {
    std::string error;
    auto c = KV::DbConnection::Open((data / "database.db").string(), error);
    ASSERT_TRUE(c) << error;
    c->Execute(statement);
}

class DamagedFilesTest : public ::testing::Test {
protected:
    void SetUp() override {
        data_ = root_.Path() / "data";
        fs::create_directories(data_);
        auto start = crash::PlayPoints(data_, Log(), 3);
        ASSERT_EQ(start["save"], 0);
    }
    fs::path Log() const { return root_.Path() / "driver.log"; }
    testing_support::TempDir root_;
    fs::path data_;
};

} // namespace

// A database that does not open, or fails its integrity check, is set aside whole and
// a new one is started; the preferences, in their own file, stay.
TEST_F(DamagedFilesTest, ADamagedDatabaseIsSetAsideAndTheGameStartsAfreshKeepingThePreferences) {
    {
        std::fstream f(data_ / "database.db", std::ios::in | std::ios::out | std::ios::binary);
        f.seekp(0);
        f << std::string(64, '\x5a');
    }
    const std::string damaged = crash::FileText(data_ / "database.db");
    auto found = crash::PlayPoints(data_, Log(), 1);
    EXPECT_EQ(found["save"], 0);
    EXPECT_EQ(found["equip"], 0);
    EXPECT_EQ(found["pref"], 3);
    auto aside = crash::SetAside(data_, "database");
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_EQ(crash::FileText(aside[0]), damaged);
    // The new file holds the save point made since, and nothing more is set aside.
    EXPECT_EQ(crash::PlayPoints(data_, Log(), 0)["save"], 1);
    EXPECT_EQ(crash::SetAside(data_, "database").size(), 1u);
}

// A preference file that does not parse is set aside and the preferences start
// empty; the progress in the database stays.
TEST_F(DamagedFilesTest, ADamagedPreferenceFileIsSetAsideAndTheProgressStays) {
    { std::ofstream(data_ / "prefs.json", std::ios::trunc) << "{\"AimGuideInt\": 3, \"Lang"; }
    auto found = crash::PlayPoints(data_, Log(), 1);
    EXPECT_EQ(found["save"], 3);
    EXPECT_EQ(found["equip"], 3);
    EXPECT_EQ(found["pref"], 0);
    EXPECT_EQ(crash::SetAside(data_, "prefs").size(), 1u);
    EXPECT_EQ(crash::PlayPoints(data_, Log(), 0)["pref"], 4);
}

// A row that does not read is skipped with a log line; every other row is kept.
TEST(DamagedRowsTest, ADamagedRowIsSkippedAndEverythingElseIsKept) {
    struct Case {
        const char* what;
        const char* statement;
        const char* logged;
        // The store that loses the row, and what it then holds.
        const char* store;
        long holds;
    };
    const Case cases[] = {
        {"a save row", "UPDATE Save SET Value = 'many' WHERE Property = 'MaxMap'", "not a number", "save", 3},
        {"a record row", "UPDATE Record SET Count = 'x' WHERE recordType = 1", "is not a record", "records", 3},
        {"an item row", "UPDATE Equip SET QT = 'gold' WHERE TableID = (SELECT min(TableID) FROM Equip)",
         "is not an item", "equip", 2},
        {"a bag row", "UPDATE CampBag SET id = 'x' WHERE TableID = (SELECT min(TableID) FROM CampBag)",
         "has no type or id", "bagitems", 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        testing_support::TempDir root;
        const fs::path data = root.Path() / "data", log = root.Path() / "driver.log";
        fs::create_directories(data);
        crash::PlayPoints(data, log, 3);
        sql(data, c.statement);
        fs::remove(log);
        auto found = crash::PlayPoints(data, log, 0);
        EXPECT_NE(crash::FileText(log).find(c.logged), std::string::npos) << crash::FileText(log);
        EXPECT_EQ(found[c.store], c.holds);
        for (const char* store : {"save", "tree", "records", "levels", "equip", "kv", "pref"})
            if (std::string(store) != c.store) {
                EXPECT_EQ(found[store], 3) << store;
            }
        if (std::string("bagitems") != c.store) {
            EXPECT_EQ(found["bagitems"], 4);
        }
        EXPECT_TRUE(crash::SetAside(data, "database").empty());
    }
}

namespace {
class KilledThenLockedTest : public testing_support::StoreTest {};
} // namespace

// A run killed right after a save leaves it in the write-ahead log beside the file.
// When the next start finds the folder unwritable, the game still shows that save,
// and once the folder can be written again the file gets it and what followed.
TEST_F(KilledThenLockedTest, SavesLeftInTheWriteAheadLogAreReadFromAnUnwritableFolderAndNeverWrittenOver) {
    const fs::path log = Packaged() / "driver.log";
    long done = 0;
    {
        crash::DriverProcess driver(Persistent(), log);
        while (auto line = driver.Line(10s)) {
            if (line->rfind("done ", 0) == 0) done = std::stol(line->substr(5));
            if (done >= 3) break;
        }
        driver.Kill();
    }
    ASSERT_GE(done, 3);
    ASSERT_TRUE(fs::exists(DbFile().string() + "-wal"));
    {
        testing_support::ObeyFilePermissions obey;
        if (!obey.Obeyed()) GTEST_SKIP() << "cannot give up root's rights over files here";
        fs::permissions(Persistent(), fs::perms::owner_read | fs::perms::owner_exec);
        OpenStore();
        KV::SaveObject& save = KV::Model::NormalSave();
        EXPECT_TRUE(KV::Singleton<KV::DataBase>::Dock().IsInMemory());
        EXPECT_GE(save.MaxMission, done);
        const int held = save.MaxMission;
        fs::permissions(Persistent(), fs::perms::owner_all);
        save.MapID = 4;
        bool saved = false;
        {
            KV::DataBase::SavePoint point("after", [&saved](bool ok) { saved = ok; });
            save.Save();
        }
        KV::Singleton<KV::DataBase>::Dock().Flush();
        EXPECT_TRUE(saved);
        FreshProcess();
        OpenStore();
        EXPECT_EQ(KV::Model::NormalSave().MaxMission, held);
        EXPECT_EQ(KV::Model::NormalSave().MapID, 4);
    }
}

// A database file of 0 bytes (a copy or a disk that stopped before its first page)
// holds nothing: it is kept aside, said in the log, and the game starts as on a first
// run, its saves written to a new file.
TEST_F(DamagedFilesTest, AnEmptyDatabaseFileIsKeptAsideAndSaidAndANewOneTakesTheSaves) {
    fs::remove(data_ / "database.db-wal");
    fs::remove(data_ / "database.db-shm");
    std::ofstream(data_ / "database.db", std::ios::trunc).close();
    auto found = crash::PlayPoints(data_, Log(), 1);
    EXPECT_EQ(found["save"], 0);
    auto aside = crash::SetAside(data_, "database");
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_EQ(fs::file_size(aside[0]), 0u);
    EXPECT_NE(crash::FileText(Log()).find("is empty (0 bytes)"), std::string::npos);
    EXPECT_EQ(crash::PlayPoints(data_, Log(), 0)["save"], 1);
}
