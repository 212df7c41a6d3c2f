#include "data/store/DbSalvage.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>

#include "support/FrameworkTest.h"

using namespace KV;
namespace fs = std::filesystem;

namespace {

constexpr int kRows = 600;

std::string valueOf(int n) { return "value-" + std::to_string(n) + "|" + std::string(40, 'v'); }

// A file with the table "Save" of kRows rows over many pages, and a small "Record".
fs::path makeFile(const fs::path& folder) {
    const fs::path file = folder / "database.db";
    std::string error;
    auto c = DbConnection::Open(file.string(), error);
    EXPECT_TRUE(c) << error;
    c->Execute("CREATE TABLE Save(TableID INTEGER PRIMARY KEY AUTOINCREMENT, [Property] Text, [Value] Text)");
    c->Execute("CREATE TABLE Record(TableID INTEGER PRIMARY KEY AUTOINCREMENT, [recordType] Int, [Count] Int, "
               "[Limit] Int)");
    c->Execute("CREATE TABLE Notes(TableID INTEGER PRIMARY KEY, text)");
    c->Transaction([&] {
        for (int n = 1; n <= kRows; ++n)
            c->Execute("INSERT INTO Save(Property, Value) VALUES (?, ?)", {"P" + std::to_string(n), valueOf(n)});
        c->Execute("INSERT INTO Record(recordType, Count) VALUES (1, 250)");
    });
    return file;
}

// Overwrites the page that holds `marker` with random bytes.
void damagePageWith(const fs::path& file, const std::string& marker) {
    std::string bytes;
    {
        std::ifstream in(file, std::ios::binary);
        bytes.assign(std::istreambuf_iterator<char>(in), {});
    }
    const std::size_t at = bytes.find(marker);
    ASSERT_NE(at, std::string::npos);
    const std::size_t page = 4096, start = at / page * page;
    std::mt19937 random(7);
    for (std::size_t i = start; i < start + page; ++i) bytes[i] = static_cast<char>(random());
    std::ofstream(file, std::ios::binary | std::ios::trunc).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

} // namespace

TEST(DbSalvageTest, ADamagedPageLosesOnlyTheRowsOnItAndKeepsTheTablesTypes) {
    testing_support::TempDir folder;
    const fs::path file = makeFile(folder.Path());
    damagePageWith(file, valueOf(300));
    std::string error;
    ASSERT_FALSE(DbConnection::Open(file.string(), error));

    DbSalvage::Result salvage = DbSalvage::Read(file.string());
    ASSERT_TRUE(salvage.copy) << salvage.error;
    ASSERT_EQ(salvage.tables.size(), 2u);
    EXPECT_EQ(salvage.foreign, std::vector<std::string>{"Notes"});
    const DbSalvage::Table& save = salvage.tables[0];
    EXPECT_EQ(save.name, "Save");
    ASSERT_EQ(save.lost.size(), 1u);
    EXPECT_LE(save.lost[0].first, 300);
    EXPECT_GE(save.lost[0].second, 300);
    EXPECT_EQ(save.rowsRead, kRows - (save.lost[0].second - save.lost[0].first + 1));
    EXPECT_GT(save.rowsRead, kRows / 2);
    EXPECT_NE(DbSalvage::Describe(save).find("rows of TableID " + std::to_string(save.lost[0].first)), std::string::npos);

    DbConnection& copy = *salvage.copy;
    EXPECT_EQ(copy.Query("SELECT Value FROM Save WHERE TableID = 1")[0][0].AsText(), valueOf(1));
    EXPECT_EQ(copy.Query("SELECT Value FROM Save WHERE TableID = ?", {std::to_string(kRows)})[0][0].AsText(),
              valueOf(kRows));
    EXPECT_TRUE(copy.Query("SELECT 1 FROM Save WHERE Property = 'P300'").empty());
    // Numbers stay numbers, an absent value stays absent, and the next row goes on
    // after the last one.
    EXPECT_TRUE(salvage.tables[1].Whole());
    auto record = copy.Query("SELECT typeof(Count), typeof([Limit]) FROM Record WHERE recordType = '1'");
    ASSERT_EQ(record.size(), 1u);
    EXPECT_EQ(record[0][0].AsText(), "integer");
    EXPECT_EQ(record[0][1].AsText(), "null");
    copy.Execute("INSERT INTO Save(Property, Value) VALUES ('new', 'x')");
    EXPECT_EQ(copy.Query("SELECT TableID FROM Save WHERE Property = 'new'")[0][0].integer, kRows + 1);
    EXPECT_EQ(copy.Query("PRAGMA integrity_check")[0][0].AsText(), "ok");
    // Reading left nothing beside the file.
    EXPECT_FALSE(fs::exists(file.string() + "-shm"));
}

TEST(DbSalvageTest, AFileThatIsNoDatabaseGivesNothing) {
    testing_support::TempDir folder;
    const fs::path file = folder.Path() / "database.db";
    std::ofstream(file) << std::string(8192, 'Z');
    DbSalvage::Result salvage = DbSalvage::Read(file.string());
    EXPECT_FALSE(salvage.copy);
    EXPECT_FALSE(salvage.error.empty());
}

// A file cut short (a copy or a disk that stopped before its last page) reads up to
// where it ends: the rows of the pages it still holds are kept, the missing page's
// rows are the only loss.
TEST(DbSalvageTest, AFileCutShortKeepsTheRowsOfThePagesItStillHolds) {
    testing_support::TempDir folder;
    const fs::path file = makeFile(folder.Path());
    fs::resize_file(file, fs::file_size(file) - 4096);
    std::string error;
    ASSERT_FALSE(DbConnection::Open(file.string(), error));

    DbSalvage::Result salvage = DbSalvage::Read(file.string());
    ASSERT_TRUE(salvage.copy) << salvage.error;
    std::int64_t read = 0;
    for (const DbSalvage::Table& table : salvage.tables) {
        EXPECT_TRUE(table.error.empty()) << DbSalvage::Describe(table);
        read += table.rowsRead;
    }
    // One page holds a few dozen of the long rows at most.
    EXPECT_GE(read, kRows + 1 - 80);
    EXPECT_EQ(salvage.copy->Query("SELECT Value FROM Save WHERE TableID = 1")[0][0].AsText(), valueOf(1));
}
