/*
 * Runs the record amounts against a real database file. OpenStore and then Active load the Record
 * table or write the start amounts; after that the static calls change amounts held in memory, and
 * these reach rows keyed by type and tag. Flush comes before a look at the table so that pending
 * writes have landed. Tests that need particular rows insert them between OpenStore and Active,
 * because Active is what reads them.
 */
#include <gtest/gtest.h>

#include <limits>
#include <vector>

#include "core/hub/SingletonHub.h"
#include "data/store/DataBase.h"
#include "data/store/RecordCentre.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "StoreFixture.h"

using namespace KV;

class RecordCentreTest : public testing_support::StoreTest {
protected:
    // The store must be open before Active reads from it. The flush puts the start rows in the
    // table before a test counts rows or installs triggers.
    DataBase& Start() {
        DataBase& db = OpenStore();
        Singleton<RecordCentre>::Dock().Active();
        db.Flush();
        return db;
    }
    // Reads the amount in the table, not the one in memory. The key is tag * 10000 + type, so tag
    // 0 gives the plain type number. A result of -1 means there is no such row, which keeps it
    // apart from a stored 0.
    static std::int64_t Count(DataBase& db, int key) {
        DbRows rows = db.SelectData("Record", {"Count"}, {"recordType", std::to_string(key)});
        return rows.empty() ? -1 : rows[0][0].integer;
    }
};

TEST_F(RecordCentreTest, ANewInstallationWritesTheStartAmounts) {
    auto& db = Start();
    DbRows rows = db.SelectFullTableData("Record");
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(Count(db, 1), 20);
    EXPECT_EQ(Count(db, 10), 30);
    EXPECT_EQ(Count(db, 60), 1);
    EXPECT_EQ(RecordCentre::CheckRecord(RecordType::Physical), 20);
}

TEST_F(RecordCentreTest, ChangesHonourLimitsAndZeroAndAreWrittenAtOnce) {
    EXPECT_FALSE(RecordCentre::GetRecord(RecordType::Coin, 5));  // not active yet
    auto& db = Start();
    RecordCentre::SetRecordLimit(RecordType::BattleQi, 10, 1);
    RecordCentre::SetRecord(RecordType::BattleQi, 10, 1);
    // The limit decides whether a gain may start and does not cut its result. At 10 of 10 a gain
    // of 1 is refused, while from 9 a gain of 5 goes through whole and ends at 14.
    EXPECT_FALSE(RecordCentre::GetRecord(RecordType::BattleQi, 1, 1));
    RecordCentre::SetRecord(RecordType::BattleQi, 9, 1);
    EXPECT_TRUE(RecordCentre::GetRecord(RecordType::BattleQi, 5, 1));
    EXPECT_EQ(RecordCentre::CheckRecord(RecordType::BattleQi, 1), 14);

    // Consuming is all or nothing: asking for 21 of 20 leaves the 20 untouched, and asking for
    // exactly 20 is allowed and leaves 0.
    EXPECT_FALSE(RecordCentre::ConsumeRecord(RecordType::Physical, 21));
    EXPECT_EQ(RecordCentre::CheckRecord(RecordType::Physical), 20);
    EXPECT_TRUE(RecordCentre::ConsumeRecord(RecordType::Physical, 20));
    EXPECT_EQ(RecordCentre::CheckRecord(RecordType::Physical), 0);

    CountWrites("Record", "recordType");
    // A gain of 0 succeeds but changes nothing, so no row is written. The gain of 7 then writes
    // the one row of Coin, whose key is 2.
    EXPECT_TRUE(RecordCentre::GetRecord(RecordType::Coin, 0));
    db.Flush();
    EXPECT_TRUE(WrittenRows().empty());
    EXPECT_TRUE(RecordCentre::GetRecord(RecordType::Coin, 7));
    db.Flush();
    EXPECT_EQ(WrittenRows(), std::vector<std::string>{"2"});
    // An amount spent down to nothing keeps its row with 0 in it; a missing row would read as -1.
    EXPECT_EQ(Count(db, 1), 0);
    // BattleQi tag 1 went through a change, so its row carries the limit.
    EXPECT_EQ(db.SelectData("Record", {"Count", "Limit"}, {"recordType", "10011"})[0][1].integer, 10);
}

TEST_F(RecordCentreTest, ClaimsCountAtOnceAndSettleIntoTheAmount) {
    Start();
    std::int64_t id = RecordCentre::GetClaims(RecordType::Coin, 50);
    // A pending claim is part of what CheckRecord returns. Clearing it moves the 50 into the held
    // amount, so the total is the same before and after.
    EXPECT_EQ(RecordCentre::CheckRecord(RecordType::Coin), 50);
    RecordCentre::ClearClaims(id);
    EXPECT_EQ(RecordCentre::CheckRecord(RecordType::Coin), 50);
    // CheckRecord would give 50 whether the claim is pending or settled, so the held amount is
    // read directly to tell the two apart.
    EXPECT_EQ(Singleton<RecordCentre>::Dock().Records[RecordType::Coin][0], 50);
    // Clearing the same id again must not add the 50 a second time.
    RecordCentre::ClearClaims(id);  // no longer a claim
    EXPECT_EQ(RecordCentre::CheckRecord(RecordType::Coin), 50);

    RecordCentre::GetClaims(RecordType::Diamond, 3);
    RecordCentre::GetClaims(RecordType::Diamond, 4);
    EXPECT_TRUE(RecordCentre::GetRecord(RecordType::Diamond, 1));  // settles both first
    // Two claims of 3 and 4 plus the gain of 1 make 8, all of it in the held amount.
    EXPECT_EQ(Singleton<RecordCentre>::Dock().Records[RecordType::Diamond][0], 8);
}

TEST_F(RecordCentreTest, PauseWritesChangedRowsOnceAndRowsRoundTrip) {
    Start();
    CountWrites("Record", "recordType");
    RecordCentre::SetRecord(RecordType::BattleQi, 6, 2);
    engine::Application::Instance().SetPaused(true);
    engine::Application::Instance().SetPaused(false);
    // Tag 2 of type 11 has the key 2 * 10000 + 11 = 20011. WrittenRows empties its list as it
    // reads, so the check after the second pause sees that pause alone.
    EXPECT_EQ(WrittenRows(), std::vector<std::string>{"20011"});
    engine::Application::Instance().SetPaused(true);
    engine::Application::Instance().SetPaused(false);
    EXPECT_TRUE(WrittenRows().empty());

    // Quit saves in the late disposal pass, and the store flushes after it.
    RecordCentre::SetRecord(RecordType::Coin, 40);
    engine::Application::Instance().Quit();
    // A separate connection reads the file, so the 40 has to be on disk by the time Quit returns.
    EXPECT_EQ(Peek(DbFile())->Query("select Count from Record where recordType = 2")[0][0].integer, 40);

    testing_support::ResetProcessState();
    // The folder is set again before Start so that the new process opens the same database and
    // finds the row of tag 2.
    engine::Paths::SetPersistentFolder(Persistent());
    Start();
    EXPECT_EQ(RecordCentre::CheckRecord(RecordType::BattleQi, 2), 6);
}

TEST_F(RecordCentreTest, BadRowsAreSkippedWithALogLine) {
    auto& db = OpenStore();
    db.CreateTable("Record", {"recordType", "Count", "Limit"}, {"int", "int", "int"});
    // Four of the six rows are unusable: type 99, the key "x", the count "lots" and the key -1.
    // The row of type 4 has a bad limit only, so it keeps its count of 9 and goes without a limit.
    std::vector<DataBase::Row> rows{{"2", "120", "0"}, {"99", "5", "0"},  {"x", "1", "0"},
                                    {"3", "lots", "0"}, {"4", "9", "none"}, {"-1", "1", "0"}};
    db.InsertBatchValues("Record", rows);
    engine::log::Capture log;
    Singleton<RecordCentre>::Dock().Active();
    EXPECT_EQ(log.Count("is not a record; skipped"), 4);
    EXPECT_TRUE(log.Contains("not a number; it has no limit"));
    EXPECT_EQ(RecordCentre::CheckRecord(RecordType::Coin), 120);
    EXPECT_EQ(RecordCentre::CheckRecord(RecordType::Diamond), 0);
    EXPECT_EQ(RecordCentre::CheckRecord(RecordType::Key), 9);
    // Stored rows do not disappear because the start amounts of a new install differ.
    EXPECT_EQ(RecordCentre::CheckRecord(RecordType::Physical), 20);
}

TEST_F(RecordCentreTest, AFailedWriteIsWrittenAgainAndNothingIsWrittenBeforeTheTableWasRead) {
    auto& db = OpenStore();
    db.CreateTable("Record", {"recordType", "Count", "Limit"}, {"int", "int", "int"});
    std::vector<DataBase::Row> rows{{"1", "3", "0"}};
    db.InsertBatchValues("Record", rows);
    Singleton<RecordCentre>::Dock();  // reached early, e.g. by a page binding a view
    // The instance exists but Active has not run. Saving on this pause would replace the stored 3
    // with an amount that was not read from the table.
    engine::Application::Instance().SetPaused(true);
    engine::Application::Instance().SetPaused(false);
    EXPECT_EQ(Count(db, 1), 3);

    Singleton<RecordCentre>::Dock().Active();
    db.ExecuteNoQuery("CREATE TRIGGER refuse BEFORE INSERT ON Record WHEN NEW.recordType = 2 "
                     "BEGIN SELECT RAISE(ABORT, 'disk full'); END;");
    // The gain returns true although the database refuses its row later: the amount in memory is
    // what counts. The row stays marked as unsaved, which is why the Save after the trigger is
    // dropped writes the 5.
    EXPECT_TRUE(RecordCentre::GetRecord(RecordType::Coin, 5));
    db.Flush();
    EXPECT_EQ(Count(db, 2), -1);
    db.ExecuteNoQuery("DROP TRIGGER refuse");
    RecordCentre::Save();
    db.Flush();
    EXPECT_EQ(Count(db, 2), 5);
}

TEST_F(RecordCentreTest, ViewsHearTheCurrentAmountAndCountTowardsChanges) {
    Start();
    std::vector<int> heard;
    RecordCentre::Listener listener = [&](int v) { heard.push_back(v); };
    RecordCentre::Bind(RecordType::Coin, listener);
    EXPECT_EQ(heard, std::vector<int>{0});
    RecordCentre::GetRecord(RecordType::Coin, 100);
    // Thirty frames of 0.02 make 0.6 seconds, enough for the count to finish. More than three
    // calls show that values between 0 and 100 were heard on the way.
    Frames(30, 0.02f);
    EXPECT_GT(heard.size(), 3u);
    EXPECT_EQ(heard.back(), 100);
    EXPECT_EQ(RecordCentre::View(RecordType::Coin).Value(), 100);
    RecordCentre::DeBind(RecordType::Coin, listener);
    std::size_t before = heard.size();
    RecordCentre::GetRecord(RecordType::Coin, 1);
    Frames(5, 0.02f);
    EXPECT_EQ(heard.size(), before);
}

TEST_F(RecordCentreTest, AListenerMayDropItsViewWhileItCounts) {
    Start();
    // Dropped by the listener on a step of the count, and on its last write.
    for (int dropAt : {40, 100}) {
        SCOPED_TRACE(dropAt);
        auto& views = Singleton<RecordCentre>::Dock().RecordView;
        std::vector<int> heard;
        RecordCentre::Bind(RecordType::Coin, [&](int v) {
            heard.push_back(v);
            // Erasing tag 0 destroys the view from inside its own notification, so the running
            // count must not use the view once the listener returns.
            if (v >= dropAt) views[RecordType::Coin].erase(0);
        });
        RecordCentre::SetRecord(RecordType::Coin, 100);
        Frames(30, 0.02f);
        ASSERT_FALSE(heard.empty());
        EXPECT_GE(heard.back(), dropAt);
        EXPECT_EQ(views[RecordType::Coin].count(0), 0u);
        // A new view starts from 0 and counts towards the amount.
        std::vector<int> again;
        RecordCentre::Bind(RecordType::Coin, [&](int v) { again.push_back(v); });
        // The amount is still 100 when the new view binds, but it becomes 0 before a frame runs.
        // The view already stands at its target, so the 0 heard on binding is the only value.
        RecordCentre::SetRecord(RecordType::Coin, 0);
        Frames(30, 0.02f);
        EXPECT_EQ(again, std::vector<int>{0});
        // This listener refers to vectors of the current round, so its view must be gone before
        // they are. The next round then binds a fresh view.
        views[RecordType::Coin].erase(0);
    }
}

TEST_F(RecordCentreTest, TagsWhoseKeyDoesNotFitAreRefused) {
    auto& db = Start();
    engine::log::Capture log;
    struct Case {
        std::int32_t tag;
        bool stored;
    };
    for (Case c : {Case{-1, false}, Case{RecordCentre::MaxTag + 1, false}, Case{std::numeric_limits<std::int32_t>::max(), false},
                   Case{RecordCentre::MaxTag, true}, Case{2, true}}) {
        SCOPED_TRACE(c.tag);
        EXPECT_EQ(RecordCentre::GetRecord(RecordType::Coin, 5, c.tag), c.stored);
        // GetClaims answers a refused tag with the id 0, so any other id means the claim was
        // taken.
        EXPECT_EQ(RecordCentre::GetClaims(RecordType::Coin, 5, c.tag) != 0, c.stored);
        // Claims count in CheckRecord, so this one has to go before the amount is checked: left
        // pending, it would turn the 7 set below into 12.
        RecordCentre::ClearAllClaims();
        RecordCentre::SetRecordLimit(RecordType::Coin, 50, c.tag);
        EXPECT_EQ(RecordCentre::CheckRecordLimit(RecordType::Coin, c.tag), c.stored ? 50 : 0);
        RecordCentre::SetRecord(RecordType::Coin, 7, c.tag);
        EXPECT_EQ(RecordCentre::CheckRecord(RecordType::Coin, c.tag), c.stored ? 7 : 0);
    }
    // Each of the three bad tags is refused by GetRecord, GetClaims, SetRecordLimit and SetRecord,
    // which makes 3 * 4 = 12 lines. The two Check calls just answer 0 and log nothing.
    EXPECT_EQ(log.Count("refused: tags run from 0 to"), 12);
    RecordCentre::Save();
    db.Flush();
    // A record of type 11 with tag 2 is stored under 20011; the largest tag still fits.
    EXPECT_EQ(Count(db, RecordCentre::Key(RecordType::Coin, 2)), 7);
    EXPECT_EQ(Count(db, RecordCentre::Key(RecordType::Coin, RecordCentre::MaxTag)), 7);
    // The three start rows and the Coin rows of the two accepted tags; the refused tags left none.
    EXPECT_EQ(db.SelectFullTableData("Record").size(), 5u);
}
