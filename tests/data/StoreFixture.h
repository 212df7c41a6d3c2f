#pragma once
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "core/hub/SingletonHub.h"
#include "data/store/DataBase.h"
#include "data/store/DbConnection.h"
#include "engine/platform/Paths.h"
#include "support/FrameworkTest.h"
#include "support/NullServices.h"

namespace testing_support {

// A fresh process with its packaged and persistent folders in temporary folders.
class StoreTest : public FrameworkTest {
protected:
    void SetUp() override {
        FrameworkTest::SetUp();
        engine::Paths::SetPersistentFolder(persistent_.Path());
        engine::Paths::SetPackagedFolder(packaged_.Path());
    }
    void TearDown() override {
        FrameworkTest::TearDown();
        engine::Paths::Reset();
    }
    // A fresh process over the same folders (the stored progress stays).
    void FreshProcess() {
        ResetProcessState();
        InstallNullServices();
        engine::Paths::SetPersistentFolder(persistent_.Path());
        engine::Paths::SetPackagedFolder(packaged_.Path());
    }
    // Opens the store as the start-up does and runs frames until it is open.
    KV::DataBase& OpenStore() {
        bool ready = false;
        KV::DataBase::On([&ready] { ready = true; });
        for (int i = 0; i < 10 && !ready; ++i) Frames(1);
        EXPECT_TRUE(ready) << "the store did not open";
        return KV::Singleton<KV::DataBase>::Dock();
    }
    std::filesystem::path DbFile() const { return persistent_.Path() / "database.db"; }
    // A second, independent connection to a database file.
    static std::unique_ptr<KV::DbConnection> Peek(const std::filesystem::path& file) {
        std::string error;
        auto c = KV::DbConnection::Open(file.string(), error);
        EXPECT_TRUE(c) << error;
        return c;
    }
    // Counts the rows written into `table` from now on (inserts and updates),
    // by name column `column`; read them with WrittenRows().
    static void CountWrites(const std::string& table, const std::string& column) {
        auto& db = KV::Singleton<KV::DataBase>::Dock();
        db.ExecuteNoQuery("CREATE TABLE IF NOT EXISTS written(name)");
        db.ExecuteNoQuery("CREATE TRIGGER count_" + table + " AFTER INSERT ON " + table +
                         " BEGIN INSERT INTO written VALUES (NEW." + column + "); END");
        // An upsert on a row's key replaces it in place: an update.
        db.ExecuteNoQuery("CREATE TRIGGER count_changed_" + table + " AFTER UPDATE ON " + table +
                         " BEGIN INSERT INTO written VALUES (NEW." + column + "); END");
    }
    static std::vector<std::string> WrittenRows() {
        std::vector<std::string> names;
        for (const auto& row : KV::Singleton<KV::DataBase>::Dock().ExecuteQuery("select name from written"))
            names.push_back(row[0].AsText());
        KV::Singleton<KV::DataBase>::Dock().ExecuteNoQuery("DELETE FROM written");
        return names;
    }
    std::filesystem::path Persistent() const { return persistent_.Path(); }
    std::filesystem::path Packaged() const { return packaged_.Path(); }

private:
    TempDir persistent_;
    TempDir packaged_;
};

} // namespace testing_support
