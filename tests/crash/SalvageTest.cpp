#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

#include "DriverProcess.h"
#include "data/store/DbConnection.h"
#include "support/FrameworkTest.h"

namespace {
namespace fs = std::filesystem;
using namespace std::chrono_literals;

// Writes 4 KiB of random bytes over the first page of `table` in the database file.
void damageTable(const fs::path& db, const std::string& table) {
    std::int64_t page = 0, pageSize = 0;
    {
        std::string error;
        auto c = KV::DbConnection::Open(db.string(), error);
        ASSERT_TRUE(c) << error;
        page = c->Query("SELECT rootpage FROM sqlite_master WHERE type = 'table' AND name = ?", {table})[0][0].integer;
        pageSize = c->Query("PRAGMA page_size")[0][0].integer;
    }
    ASSERT_GT(page, 1);
    ASSERT_FALSE(fs::exists(db.string() + "-wal") && fs::file_size(db.string() + "-wal") > 0);
    std::mt19937 random(62);
    std::string bytes(static_cast<std::size_t>(pageSize), '\0');
    for (char& b : bytes) b = static_cast<char>(random());
    std::fstream f(db, std::ios::in | std::ios::out | std::ios::binary);
    f.seekp((page - 1) * pageSize);
    f.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

} // namespace

// One damaged page costs only its table: everything else is copied into the new
// file, the damaged file is kept as it was and the loss is named in the log.
TEST(SalvageTest, ADamagedPageOfOneTableLosesThatTableAndKeepsEveryOtherRow) {
    testing_support::TempDir root;
    const fs::path data = root.Path() / "data", log = root.Path() / "driver.log";
    fs::create_directories(data);
    ASSERT_EQ(crash::PlayPoints(data, log, 3)["save"], 0);
    damageTable(data / "database.db", "LevelUp");
    const std::string damaged = crash::FileText(data / "database.db");
    fs::remove(log);

    auto found = crash::PlayPoints(data, log, 1);
    const std::string said = crash::FileText(log);
    for (const char* store : {"save", "tree", "records", "equip", "kv", "pref"}) EXPECT_EQ(found[store], 3) << store;
    EXPECT_EQ(found["bagitems"], 4);
    // The cards start again from nothing.
    EXPECT_EQ(found["levels"], 0);
    EXPECT_NE(said.find("started a new database with what still reads: whole: ikv, skv, fkv, Save"), std::string::npos)
        << said;
    EXPECT_NE(said.find("lost from the damaged database: LevelUp"), std::string::npos) << said;
    auto aside = crash::SetAside(data, "database");
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_EQ(crash::FileText(aside[0]), damaged);

    // The new file holds the save point made since and passes its check.
    fs::remove(log);
    found = crash::PlayPoints(data, log, 0);
    for (const char* store : {"save", "tree", "records", "equip", "kv", "pref"}) EXPECT_EQ(found[store], 4) << store;
    EXPECT_EQ(found["levels"], 1);
    EXPECT_EQ(crash::SetAside(data, "database").size(), 1u);
    EXPECT_EQ(crash::FileText(log).find("cannot be used"), std::string::npos);
}
