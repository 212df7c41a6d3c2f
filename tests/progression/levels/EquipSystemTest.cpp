/*
 * Follows items from the Equip table into memory and back: they are loaded, worn, levelled,
 * combined or taken apart, saved, and read again after a restart. Restart() and Tables() set up a
 * new start over the same files, and the next Equipment() call then loads the table afresh, so
 * stored rows and log captures have to be ready before it. Loading also repairs the table: rows
 * sharing an item id are merged or renumbered, and an older column layout is rewritten. The
 * layoutStep hook is called at the named steps of such a rewrite, which lets a test fail it or
 * copy the files midway.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <algorithm>
#include <filesystem>
#include <tuple>

#include "LevelsFixture.h"
#include "data/store/RecordCentre.h"
#include "engine/core/Log.h"
#include "engine/platform/Paths.h"
#include "progression/levels/EquipSystem.h"
#include "progression/levels/EquipTableLayout.h"
#include "support/NullServices.h"

using namespace KV;
using Item = EquipSystem::Item;
using Row = std::vector<std::string>;

namespace {

class EquipSystemTest : public testing_support::LevelsTest {
protected:
    EquipSystem& Equipment() { return Singleton<EquipSystem>::Dock(); }
    // The table's PHREO texts, by item id.
    std::map<std::string, std::string> Heroes() {
        std::map<std::string, std::string> heroes;
        // Rows() leaves out the table's own TableID, so PHREO is column 4 here, but column 5 in
        // the full rows of SelectFullTableData.
        for (const Row& row : Rows("Equip")) heroes[row[0]] = row[4];
        return heroes;
    }
    static std::string Id(const Item& item) { return std::to_string(item->InstanceID); }
    // An old-layout table: PHREO an integer column holding one hero id per row.
    void OldLayoutTable() {
        DataBase& db = Singleton<DataBase>::Dock();
        db.CreateTable("Equip", {"IID", "WID", "QT", "LV", "PHREO"}, {"string", "int", "int", "int", "int"});
        // A hero id means the item is worn by that hero; -1 marks a new item that nobody has worn
        // yet.
        std::vector<DataBase::Row> rows{{"11", "2", "1", "2", "110"}, {"12", "3", "1", "1", "130"},
                                        {"13", "2", "1", "1", "-1"}};
        db.InsertBatchValues("Equip", rows);
    }
    // The column type of PHREO.
    static std::string PhreoType(DbConnection& c) {
        // table_info gives one row per column, with the name at index 1 and the declared type at
        // index 2.
        for (const auto& row : c.Query("PRAGMA table_info(Equip)"))
            if (row[1].AsText() == "PHREO") {
                std::string type = row[2].AsText();
                // Lowered so that the comparison does not depend on how the declaration was
                // spelled. The cast to unsigned char is needed because tolower is undefined for
                // negative values.
                for (char& ch : type) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
                return type;
            }
        return "";
    }
};

TEST_F(EquipSystemTest, AnItemStoredUnderAnotherTextOfItsIdIsWrittenAgainUnderItsId) {
    DataBase& db = Singleton<DataBase>::Dock();
    db.CreateTable("Equip", {"IID", "WID", "QT", "LV", "PHREO"}, {"string", "int", "int", "int", "string"});
    // "0011" and "11" both read as the number 11, but as texts in the table they are different
    // keys.
    std::vector<DataBase::Row> rows{{"0011", "2", "1", "2", "110"}, {"12", "3", "1", "1", "-1"}};
    db.InsertBatchValues("Equip", rows);
    // The first Equipment() call loads the table, so the rows have to be stored before it.
    EquipSystem& equip = Equipment();
    ASSERT_NE(equip.GetWeapon(11), nullptr);
    // The load itself corrected the text, before any Save(), and the row kept its place and its
    // other values.
    EXPECT_EQ(Rows("Equip"), (std::vector<Row>{{"11", "2", "1", "2", "110"}, {"12", "3", "1", "1", "-1"}}));

    // Its next save finds its row: one row, and the next start reads it without a word.
    equip.GetWeapon(11)->LevelUp();
    equip.Save();
    EXPECT_EQ(Rows("Equip"), (std::vector<Row>{{"11", "2", "1", "3", "110"}, {"12", "3", "1", "1", "-1"}}));
    Restart();
    Tables();
    // Started after the tables are loaded but before Equipment() reads the items, so it catches
    // whatever that load has to say.
    engine::log::Capture log;
    EXPECT_EQ(Equipment().GetWeapon(11)->Level, 3);
    EXPECT_EQ(log.Count("is not an item"), 0);
}

// Rows that hold one item id under two texts of it ("0011" beside "11"): each item
// keeps one row under its own id and nothing the rows held is lost, so that its saves
// reach the row the next start reads.
TEST_F(EquipSystemTest, RowsOfOneItemIdAreMergedOrGivenNewIdsAndTheNextStartReadsTheSaves) {
    struct Case {
        const char* what;
        std::vector<DataBase::Row> rows;
        // The items as (equipment, quality, level, heroes), and whether the first keeps id 11.
        std::vector<std::tuple<std::int32_t, std::int32_t, std::int32_t, std::string>> items;
        // How often each of the two log messages is expected: rows merged into another one, and
        // items moved to a new id.
        std::size_t merged, renumbered;
        bool keepsId;
    };
    // Rows of the same equipment are one item, and the row that is further on is kept. Quality
    // counts before level: quality 2 at level 1 beats quality 1 at level 5. Rows of different
    // equipment are separate items, so both stay and one gets a new id. In the last case the
    // unreadable row goes on holding "11", so the readable item has to take another id.
    const std::vector<Case> cases{
        {"one item twice, further in its own text",
         {{"0011", "2", "1", "2", "110"}, {"11", "2", "1", "4", "110"}},
         {{2, 1, 4, "110"}},
         1, 0, true},
        {"one item twice, further under the other text",
         {{"11", "2", "1", "5", ""}, {"0011", "2", "2", "1", "110"}},
         {{2, 2, 1, "110"}},
         1, 0, true},
        {"one item three times",
         {{"011", "2", "1", "3", ""}, {"0011", "2", "1", "1", ""}, {"11", "2", "1", "2", ""}},
         {{2, 1, 3, ""}},
         2, 0, true},
        {"two items of one id",
         {{"0011", "2", "1", "2", "110"}, {"11", "3", "1", "3", "130"}},
         {{2, 1, 2, "110"}, {3, 1, 3, "130"}},
         0, 1, true},
        {"the id's own text in a row that does not read",
         {{"11", "two", "1", "1", ""}, {"0011", "2", "1", "2", "110"}},
         {{2, 1, 2, "110"}},
         0, 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Creates the system first, so that its own first load is over and the OnInit() below is
        // the one that meets the prepared rows.
        Equipment();
        DataBase& db = Singleton<DataBase>::Dock();
        // The table is built anew for each case, since the rows of the case before are still in
        // it.
        db.DeleteTable("Equip");
        EquipTableLayout::Create(db);
        std::vector<DataBase::Row> stored = c.rows;
        db.InsertBatchValues("Equip", stored);
        engine::log::Capture log;
        Equipment().OnInit();
        EXPECT_EQ(log.Count("hold one item 11"), static_cast<int>(c.merged));
        EXPECT_EQ(log.Count("an id another row holds"), static_cast<int>(c.renumbered));

        std::vector<std::tuple<std::int32_t, std::int32_t, std::int32_t, std::string>> items;
        for (const Item& item : Equipment().AllWeapons())
            items.emplace_back(item->EquipID, item->Quality, item->Level, item->HeroText());
        // The order in the bag is not part of the check; the expected lists are written in sorted
        // order.
        std::sort(items.begin(), items.end());
        EXPECT_EQ(items, c.items);
        EXPECT_EQ(Equipment().GetWeapon(11) != nullptr, c.keepsId);
        // One row per item under its own id, and the rows that do not read as they were.
        const std::size_t unread = c.keepsId ? 0 : 1;
        const std::vector<Row> rows = Rows("Equip");
        ASSERT_EQ(rows.size(), c.items.size() + unread);
        for (const Item& item : Equipment().AllWeapons())
            EXPECT_EQ(std::count_if(rows.begin(), rows.end(), [&](const Row& r) { return r[0] == Id(item); }), 1);
        if (!c.keepsId) {
            // Unchanged in content, but now last: the rewrite puts it behind the items although it
            // was stored first.
            EXPECT_EQ(rows.back(), (Row{"11", "two", "1", "1", ""}));
        }

        // A level raised and saved is what the next start reads, without a word.
        Item raised = Equipment().AllWeapons().front();
        // Id and level are copied because the restart makes a new EquipSystem; raised would still
        // point to the object of the old one.
        const std::uint64_t id = raised->InstanceID;
        const std::int32_t level = raised->Level + 1;
        raised->Level = level;
        Equipment().Save();
        Restart();
        Tables();
        engine::log::Capture again;
        ASSERT_NE(Equipment().GetWeapon(id), nullptr);
        EXPECT_EQ(Equipment().GetWeapon(id)->Level, level);
        EXPECT_EQ(Equipment().AllWeapons().size(), c.items.size());
        EXPECT_EQ(again.Count("hold one item"), 0);
        EXPECT_EQ(again.Count("an id another row holds"), 0);
        // The unreadable row has survived the save and the second load as well.
        EXPECT_EQ(Rows("Equip").size(), c.items.size() + unread);
    }
}

// A merge that cannot be written leaves the file as it was and writes nothing this
// run (its saves would reach a row the next start does not read); the next start merges.
TEST_F(EquipSystemTest, AMergeThatCannotBeWrittenLeavesTheRowsAsTheyWere) {
    Equipment();
    DataBase& db = Singleton<DataBase>::Dock();
    db.DeleteTable("Equip");
    EquipTableLayout::Create(db);
    const std::vector<Row> stored{{"0011", "2", "1", "2", "110"}, {"11", "2", "1", "4", ""}};
    std::vector<DataBase::Row> rows;
    // Builds the batch from stored, which is kept unchanged for the comparison after the failed
    // merge.
    for (const Row& row : stored) rows.emplace_back(row.begin(), row.end());
    db.InsertBatchValues("Equip", rows);
    // The steps come in the order drop, create, insert. Failing at insert, when the old table is
    // already gone inside the transaction, shows that the rollback brings it back.
    Equipment().layoutStep = [](const std::string& step) {
        if (step == "insert") throw DbError("disk full");
    };
    engine::log::Capture log;
    Equipment().OnInit();
    EXPECT_TRUE(log.Contains("the items are not written in this run"));
    // The items are still usable in memory; only writing is switched off.
    ASSERT_NE(Equipment().GetWeapon(11), nullptr);
    Equipment().GetWeapon(11)->Level = 5;
    Equipment().Save();
    // Neither the merge nor the level 5 set above has reached the table.
    EXPECT_EQ(Rows("Equip"), stored);

    Equipment().layoutStep = {};
    // Loads the table again as a next start would. The level 5 existed only in memory and is gone;
    // of the two stored rows the one at level 4 is kept, with its own hero text.
    Equipment().OnInit();
    EXPECT_EQ(Rows("Equip"), (std::vector<Row>{{"11", "2", "1", "4", ""}}));
}

TEST_F(EquipSystemTest, EquippingAndReplacingAreSavedAsTheWearingHeroes) {
    EquipSystem& equip = Equipment();
    Item sword = equip.PushNewWeapon(2, 1, 1);
    EXPECT_TRUE(sword->IsNew());
    equip.Save();
    EXPECT_EQ(Heroes()[Id(sword)], "-1");

    equip.EquipHero(110, sword, true);
    equip.EquipHero(120, sword, true);
    // Several wearers share one item, and their ids are joined with a bar.
    EXPECT_EQ(Heroes()[Id(sword)], "110|120");
    EXPECT_TRUE(sword->isEquipped());
    ASSERT_NE(equip.GetHeroWeaponedWeapons(110), nullptr);
    // The hero's list is indexed by slot: in the fixture's tables equipment 2 goes to slot 0,
    // equipment 3 to slot 1 and equipment 4 to slot 2.
    EXPECT_EQ((*equip.GetHeroWeaponedWeapons(110))[0], sword);

    // Another item in the same slot takes hero 110 off the sword; a kind the hero does
    // not take changes nothing.
    Item other = equip.PushNewWeapon(2, 2, 1);
    equip.ReplaceHeroEquip(110, sword, other);
    Item shield = equip.PushNewWeapon(3, 1, 1);
    equip.EquipHero(120, shield, true);
    equip.Save();
    EXPECT_EQ(Heroes()[Id(sword)], "120");
    EXPECT_EQ(Heroes()[Id(other)], "110");
    // The refused attempt did not even count as wearing: the shield is still marked as new.
    EXPECT_EQ(Heroes()[Id(shield)], "-1");
    // Hero 120 was the sword's last wearer, so this leaves the sword with nobody.
    equip.EquipHero(120, other, true);
    EXPECT_EQ(Heroes()[Id(sword)], "");  // taken off, no longer new
    EXPECT_FALSE(sword->isEquipped());
    EXPECT_FALSE(sword->IsNew());

    Restart();
    Tables();
    // other still points to the item object from before the restart, which is enough to supply the
    // id.
    Item back = Equipment().GetWeapon(other->InstanceID);
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->HeroText(), "110|120");
    EXPECT_EQ((*Equipment().GetHeroWeaponedWeapons(120))[0], back);
}

TEST_F(EquipSystemTest, SavingTwiceWritesNothingAndAFailedWriteIsWrittenAgain) {
    EquipSystem& equip = Equipment();
    Item sword = equip.PushNewWeapon(2, 1, 1);
    equip.Save();
    // Lets the first save finish before counting starts; otherwise its row would show up among the
    // written ones.
    Settle();
    CountWrites("Equip", "IID");
    equip.Save();
    Settle();
    EXPECT_TRUE(WrittenRows().empty());

    RefuseWrites("Equip");
    sword->Level = 3;
    equip.Save();
    Settle();
    Heal();
    // The refused write left level 1 in the table, while the item in memory is at 3.
    EXPECT_EQ(Rows("Equip")[0][3], "1");
    // Nothing about the item has changed since the failed save, so this writes only because a
    // refused row still counts as unsaved.
    equip.Save();
    EXPECT_EQ(Rows("Equip")[0][3], "3");
}

TEST_F(EquipSystemTest, ComposeMovesTheHeroesOntoOneItemOfTheNextQuality) {
    EquipSystem& equip = Equipment();
    Item a = equip.PushNewWeapon(2, 1, 2), b = equip.PushNewWeapon(2, 1, 5), c = equip.PushNewWeapon(2, 1, 3);
    equip.EquipHero(110, a, false);
    equip.EquipHero(130, b, false);
    equip.Save();
    // CanCompose accepts at most one worn item here: a and b are both worn, whereas in the next
    // line only a is.
    EXPECT_FALSE(EquipSystem::CanCompose({a, b, c}));  // two of them are worn
    EXPECT_TRUE(EquipSystem::CanCompose({a, c, equip.PushNewWeapon(2, 1, 1), equip.PushNewWeapon(2, 1, 1)}));

    // CombineEquip does not apply that limit. It takes the same three items and hands the result
    // to both wearers.
    Item made = equip.CombineEquip({a, b, c});
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->Quality, 2);
    // The highest level among the sources, 2, 5 and 3, carries over.
    EXPECT_EQ(made->Level, 5);
    EXPECT_EQ(made->HeroText(), "110|130");
    EXPECT_EQ((*equip.GetHeroWeaponedWeapons(110))[0], made);
    EXPECT_EQ((*equip.GetHeroWeaponedWeapons(130))[0], made);
    for (const Item& source : {a, b, c}) EXPECT_EQ(equip.GetWeapon(source->InstanceID), nullptr);
    // Read without a Save() in between: combining writes the new row and removes the three old
    // ones itself.
    const auto stored = Heroes();
    EXPECT_EQ(stored.count(Id(a)) + stored.count(Id(b)) + stored.count(Id(c)), 0u);
    EXPECT_EQ(stored.at(Id(made)), "110|130");
}

TEST_F(EquipSystemTest, ComposeRefusesWhatItCannotDoWholeAndChangesNothing) {
    EquipSystem& equip = Equipment();
    Item a = equip.PushNewWeapon(2, 1, 1), b = equip.PushNewWeapon(2, 1, 1), c = equip.PushNewWeapon(2, 1, 1);
    Item top = equip.PushNewWeapon(2, 2, 1), shield = equip.PushNewWeapon(3, 1, 1);
    Item ring = equip.PushNewWeapon(4, 1, 1), ring2 = equip.PushNewWeapon(4, 1, 1), ring3 = equip.PushNewWeapon(4, 1, 1);
    Item gone = equip.PushNewWeapon(2, 1, 1);
    // A separate object with the id and values of gone. As gone is taken apart below, neither of
    // the two is in the bag when the cases run.
    Item ghost = std::make_shared<EquipObj>(*gone);
    equip.EquipHero(120, ring, false);  // 120 does not take the kind of the next ring quality
    equip.Save();
    ASSERT_TRUE(equip.DecomposeEquip(gone));
    // Taken after the save and the decomposition, so that any later difference comes from a
    // refused combination.
    const auto before = Heroes();
    const std::size_t count = equip.AllWeapons().size();

    struct Case {
        const char* what;
        std::vector<Item> items;
        const char* reason;
    };
    // Each case breaks one condition, and CombineRefusal has to name it. The list is built after
    // count was taken, so the two items pushed for the top quality case are not in that number.
    for (const Case& k : {Case{"two", {a, b}, "fewer than 3"}, Case{"twice", {a, b, a}, "listed twice"},
                          Case{"mixed", {a, b, shield}, "differ"}, Case{"decomposed", {a, b, gone}, "not in the bag"},
                          Case{"a copy", {a, b, ghost}, "not in the bag"}, Case{"null", {a, b, nullptr}, "not in the bag"},
                          Case{"top quality", {top, equip.PushNewWeapon(2, 2, 1), equip.PushNewWeapon(2, 2, 1)},
                               "no quality above"},
                          Case{"wearer refuses", {ring, ring2, ring3}, "hero 120 cannot wear"}}) {
        SCOPED_TRACE(k.what);
        EXPECT_NE(equip.CombineRefusal(k.items).find(k.reason), std::string::npos) << equip.CombineRefusal(k.items);
        EXPECT_EQ(equip.CombineEquip(k.items), nullptr);
    }
    EXPECT_EQ(equip.AllWeapons().size(), count + 2);  // only the two pushed for a case
    EXPECT_EQ((*equip.GetHeroWeaponedWeapons(120))[2], ring);
    EXPECT_EQ(ring->HeroText(), "120");
    Settle();
    // The two items pushed for a case are not here either, because a new item gets its row only
    // with the next Save().
    EXPECT_EQ(Heroes(), before);
}

TEST_F(EquipSystemTest, DecomposePaysItsLevelRowAndRefusesWornItems) {
    EquipSystem& equip = Equipment();
    Item sword = equip.PushNewWeapon(2, 1, 1), worn = equip.PushNewWeapon(2, 1, 1), bare = equip.PushNewWeapon(2, 1, 2);
    equip.EquipHero(110, worn, false);
    equip.Save();
    ASSERT_TRUE(equip.DecomposeEquip(sword));
    // The pay comes from the row for the item's level: level 1 gives 100 coins and 2 fragments.
    EXPECT_EQ(RecordCentre::CheckRecord(RecordType::Coin), 100);
    EXPECT_EQ(RecordCentre::CheckRecord(RecordType::EquipFrag0), 2);
    EXPECT_EQ(equip.GetWeapon(sword->InstanceID), nullptr);

    EXPECT_NE(equip.DecomposeRefusal(worn).find("worn by hero 110"), std::string::npos);
    EXPECT_FALSE(equip.DecomposeEquip(worn));
    // The level 2 item has nothing to pay out, and it is refused rather than destroyed for
    // nothing.
    EXPECT_NE(equip.DecomposeRefusal(bare).find("yields nothing"), std::string::npos);
    EXPECT_FALSE(equip.DecomposeEquip(bare));
    EXPECT_FALSE(equip.DecomposeEquip(sword));  // already gone
    // Still the pay for one item: the second try on the same pointer was refused and paid nothing.
    EXPECT_EQ(RecordCentre::CheckRecord(RecordType::Coin), 100);
    EXPECT_EQ((*equip.GetHeroWeaponedWeapons(110))[0], worn);
    equip.Save();
    // Three items were made and one was taken apart, so the worn one and the refused one remain.
    EXPECT_EQ(Rows("Equip").size(), 2u);
}

TEST_F(EquipSystemTest, LevelUpStopsAtTheWorldCapTheGroupTopAndAShortfall) {
    EquipSystem& equip = Equipment();
    Item sword = equip.PushNewWeapon(2, 1, 1);
    EXPECT_FALSE(equip.LevelUp(sword));  // no fragments
    // The two stocks are filled one after the other, so each shortage is seen to stop the level-up
    // by itself.
    RecordCentre::SetRecord(RecordType::EquipFrag0, 50);
    EXPECT_FALSE(equip.LevelUp(sword));  // no coin
    RecordCentre::SetRecord(RecordType::Coin, 500);
    for (int level = 2; level <= 4; ++level) {
        EXPECT_TRUE(equip.LevelUp(sword));
        EXPECT_EQ(sword->Level, level);
    }
    EXPECT_FALSE(equip.LevelUp(sword));  // world 1 caps items at 4
    // Reaching the second world lifts the cap of 4, so the next call gives 5, where the item group
    // ends.
    Model::NormalSave().MaxMap = 2;
    EXPECT_TRUE(equip.LevelUp(sword));
    EXPECT_EQ(sword->Level, 5);
    EXPECT_FALSE(equip.LevelUp(sword));  // the group's top level
    EXPECT_FALSE(equip.LevelUp(equip.PushNewWeapon(9, 1, 1)));  // no record
    // The prices are the caller's to pay.
    EXPECT_EQ(RecordCentre::CheckRecord(RecordType::Coin), 500);
}

TEST_F(EquipSystemTest, TheOldLayoutIsWrittenAgainInOneTransaction) {
    // The old table has to exist before the first Equipment() call, which finds the integer column
    // and rewrites it.
    OldLayoutTable();
    EquipSystem& equip = Equipment();
    ASSERT_EQ(equip.AllWeapons().size(), 3u);
    EXPECT_EQ((*equip.GetHeroWeaponedWeapons(110))[0], equip.GetWeapon(11));
    EXPECT_EQ((*equip.GetHeroWeaponedWeapons(130))[1], equip.GetWeapon(12));
    EXPECT_TRUE(equip.GetWeapon(13)->IsNew());
    const auto rows = Rows("Equip");
    EXPECT_EQ(rows, (std::vector<Row>{{"11", "2", "1", "2", "110"}, {"12", "3", "1", "1", "130"},
                                      {"13", "2", "1", "1", "-1"}}));
    // The rows read the same in both layouts, so only the column type and the kind of the stored
    // values show that the rewrite took place.
    EXPECT_EQ(PhreoType(*Peek(DbFile())), "text");
    for (const auto& row : Singleton<DataBase>::Dock().SelectFullTableData("Equip"))
        EXPECT_EQ(row[5].kind, DbValue::Kind::Text);

    // The next start reads the current layout and writes nothing.
    Restart();
    Tables();
    // Counting starts before Equipment() loads, so a repeated rewrite would be noticed as well as
    // an unneeded save.
    CountWrites("Equip", "IID");
    EXPECT_EQ(Equipment().AllWeapons().size(), 3u);
    Equipment().Save();
    Settle();
    EXPECT_TRUE(WrittenRows().empty());
}

TEST_F(EquipSystemTest, AProcessEndingInsideTheLayoutRewriteLeavesTheOldLayout) {
    for (const char* step : {"drop", "create", "insert"}) {
        SCOPED_TRACE(step);
        // Gives each step a new start on the fixture's own folder, since the pass before ended by
        // resetting the process state.
        Restart();
        Tables();
        Equipment();  // made first, so that the load below sees the hook
        DataBase& db = Singleton<DataBase>::Dock();
        db.DeleteTable("Equip");
        OldLayoutTable();
        // What the disk holds when the process ends at that step (the shared-memory
        // index is rebuilt from the log when it is missing).
        testing_support::TempDir crashed;
        Equipment().layoutStep = [&](const std::string& done) {
            if (done != step) return;
            // In write-ahead mode SQLite keeps recent commits in the -wal file until a checkpoint,
            // so the main file alone could lack the old rows.
            for (const char* suffix : {"", "-wal"}) {
                std::filesystem::path file = DbFile().string() + suffix;
                if (std::filesystem::exists(file))
                    std::filesystem::copy_file(file, crashed.Path() / file.filename());
            }
        };
        // The rewrite runs to its end in the fixture's folder; what the test examines is the copy
        // taken at the chosen step.
        Equipment().OnInit();
        ASSERT_TRUE(std::filesystem::exists(crashed.Path() / "database.db"));

        auto after = Peek(crashed.Path() / "database.db");
        const auto rows = after->Query("SELECT IID, PHREO FROM Equip ORDER BY TableID");
        ASSERT_EQ(rows.size(), 3u);
        // The copy was made before the commit, so a reader sees none of the rewrite, whichever
        // step it had reached.
        EXPECT_EQ(rows[0][1].kind, DbValue::Kind::Integer);  // the old layout, whole
        EXPECT_EQ(rows[0][1].integer, 110);
        EXPECT_EQ(PhreoType(*after), "int");
        // Closes this connection before the start below opens the same file.
        after.reset();

        // A start over the crashed files migrates them and loses no item.
        Singleton<DataBase>::Dock().Flush();
        testing_support::ResetProcessState();
        testing_support::InstallNullServices();
        // The start-up is spelled out here because it has to run over the copied files instead of
        // the fixture's folder.
        engine::Paths::SetPersistentFolder(crashed.Path());
        engine::Paths::SetPackagedFolder(Packaged());
        OpenStore();
        Singleton<RecordCentre>::Dock().Active();
        Tables();
        EXPECT_EQ(Equipment().AllWeapons().size(), 3u);
        EXPECT_EQ(Equipment().GetWeapon(11)->HeroText(), "110");
        Singleton<DataBase>::Dock().Flush();
        testing_support::ResetProcessState();
        // Back to the fixture's folders, so that the next pass and the teardown do not work on the
        // copy, which is deleted at the end of this pass.
        engine::Paths::SetPersistentFolder(Persistent());
        engine::Paths::SetPackagedFolder(Packaged());
        EXPECT_EQ(PhreoType(*Peek(crashed.Path() / "database.db")), "text");
    }
}

TEST_F(EquipSystemTest, AFailingStepOfTheRewriteKeepsTheOldLayoutAndTheItems) {
    Equipment();
    Singleton<DataBase>::Dock().DeleteTable("Equip");
    OldLayoutTable();
    // Fails after the old table was dropped inside the transaction, so the rollback has to restore
    // the table as well as its rows.
    Equipment().layoutStep = [](const std::string& step) {
        if (step == "insert") throw DbError("disk full");
    };
    Equipment().OnInit();
    // A failed rewrite does not keep the items from being loaded.
    EXPECT_EQ(Equipment().AllWeapons().size(), 3u);
    EXPECT_EQ(PhreoType(*Peek(DbFile())), "int");
    EXPECT_EQ(Rows("Equip").size(), 3u);
    // The next start tries again.
    Equipment().layoutStep = {};
    // Stands for the next start: the old layout is found again, and without the failing hook the
    // rewrite goes through.
    Equipment().OnInit();
    EXPECT_EQ(PhreoType(*Peek(DbFile())), "text");
    EXPECT_EQ(Rows("Equip").size(), 3u);
}

} // namespace
