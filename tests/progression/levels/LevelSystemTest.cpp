/*
 * Drives the level entries through start, change, save and restart, and compares what they hold in
 * memory with the rows stored in the LevelUp table. An entry is addressed by a unit ID and a kind,
 * 0 for the unit's level and 1 for its evolution. Singletons and the database are shared state: a
 * restart is followed by loading the tables and then Start, which reads the stored rows again.
 * Writes are queued, so a test has to flush them with Settle or Rows before it judges what was
 * stored.
 */
#include <gtest/gtest.h>

#include "LevelsFixture.h"
#include "data/store/RecordCentre.h"
#include "progression/levels/LevelSystem.h"

using namespace KV;

namespace {

class LevelSystemTest : public testing_support::LevelsTest {
protected:
    // Take the reference anew after a restart, as the tests here do, instead of keeping one from
    // before it.
    LevelSystem& Start() {
        LevelSystem& levels = Singleton<LevelSystem>::Dock();
        levels.Active();
        return levels;
    }
    // The level-up rows without the warrior's evolution row.
    static std::string WithoutWarriorEvolution() {
        // This text must match the fixture's row character for character, trailing comma included.
        // If it does not, find returns npos and replace throws std::out_of_range, so a changed
        // fixture row fails loudly instead of leaving the row in.
        const std::string row = R"({"ID": 8, "Type": 1, "Value": 1010, "UnLockValue": 2},)";
        std::string rows = kLevelUps;
        return rows.replace(rows.find(row), row.size(), "");
    }
    // Stops short of Start so that a test can first install a trigger, count writes or drop the
    // table, and so catch what the start itself does.
    void RestartWith(const std::string& levelUps = kLevelUps) {
        Restart();
        Tables(levelUps);
    }
};

using Row = std::vector<std::string>;

TEST_F(LevelSystemTest, FirstStartMakesTheEntriesAndAnUnchangedRestartWritesNothing) {
    LevelSystem& levels = Start();
    // Heroes' evolution entries start at level 0, locked when bought; the rest at level 1
    // unlocked; the deliver unit gets none.
    const std::vector<Row> expected{{"110", "0", "1", "0", "0"},  {"110", "1", "0", "0", "1"},
                                    {"120", "0", "1", "0", "0"},  {"120", "1", "0", "0", "1"},
                                    {"130", "0", "1", "0", "0"},  {"130", "1", "0", "0", "1"},
                                    {"1010", "0", "1", "0", "0"}, {"1010", "1", "1", "0", "0"}};
    // Cells are unit, kind, level, cards and lock.
    std::vector<Row> rows = Rows("LevelUp");
    std::sort(rows.begin(), rows.end());
    std::vector<Row> sorted = expected;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(rows, sorted);
    // Unit 1500 does have a level-up row, yet gets no entry; asking for its level then answers 0.
    EXPECT_EQ(levels.GetLevelUpByID(1500, 0), nullptr);
    EXPECT_EQ(levels.GetLevel(1500, 0), 0);
    EXPECT_EQ(levels.GetLevelUpList(1).size(), 4u);

    RestartWith();
    // Counting begins before Start, so a needless write during the start would show up too.
    CountWrites("LevelUp", "UnitId");
    Start();
    Settle();
    EXPECT_TRUE(WrittenRows().empty());
    Singleton<LevelSystem>::Dock().Save();
    Settle();
    EXPECT_TRUE(WrittenRows().empty());
}

TEST_F(LevelSystemTest, AChangedEntrySurvivesARestartAndARemovedRowDeletesItsEntry) {
    LevelSystem& levels = Start();
    // Both change calls take a difference and return the new total: cards 0 + 7 = 7, level 1 + 2 =
    // 3.
    EXPECT_EQ(levels.ChangeCard(1010, 7, 0), 7);
    EXPECT_EQ(levels.ChangeUnitLevel(1010, 2, 0), 3);
    // A unit without an entry answers 0 and gains no row, which the count of 7 at the end
    // confirms.
    EXPECT_EQ(levels.ChangeCard(4242, 7, 0), 0);
    levels.Save();

    // The warrior's evolution row leaves the configuration.
    const std::string fewer = WithoutWarriorEvolution();
    RestartWith(fewer);
    LevelSystem& again = Start();
    ASSERT_NE(again.GetLevelUpByID(1010, 0), nullptr);
    EXPECT_EQ(again.GetLevelUpByID(1010, 0)->Card, 7);
    EXPECT_EQ(again.GetLevel(1010, 0), 3);
    EXPECT_EQ(again.GetLevelUpByID(1010, 1), nullptr);
    // Eight entries less the one whose configuration row is gone.
    EXPECT_EQ(Rows("LevelUp").size(), 7u);
}

TEST_F(LevelSystemTest, AFailedDeleteIsDeletedAgain) {
    Start();
    const std::string fewer = WithoutWarriorEvolution();
    RestartWith(fewer);
    // The trigger has to be in place before Start, because the start is what tries to delete the
    // leftover row.
    Singleton<DataBase>::Dock().ExecuteNoQuery(
        "CREATE TRIGGER keep BEFORE DELETE ON LevelUp BEGIN SELECT RAISE(ABORT, 'disk full'); END;");
    LevelSystem& levels = Start();
    EXPECT_EQ(Rows("LevelUp").size(), 8u);
    Singleton<DataBase>::Dock().ExecuteNoQuery("DROP TRIGGER keep");
    // No entry has changed since, so this save must remember the refused delete by itself.
    levels.Save();
    EXPECT_EQ(Rows("LevelUp").size(), 7u);
}

TEST_F(LevelSystemTest, AFailedWriteIsWrittenAgain) {
    LevelSystem& levels = Start();
    // The first rows must be stored before inserts are refused, otherwise there would be no old
    // row to compare with below.
    Settle();
    RefuseWrites("LevelUp");
    levels.ChangeCard(110, 3, 0);
    levels.Save();
    // Flushes while the trigger still stands; after Heal the queued write would simply succeed.
    Settle();
    Heal();
    EXPECT_EQ(Rows("LevelUp")[0], (Row{"110", "0", "1", "0", "0"}));
    levels.Save();  // nothing changed since, and still written
    EXPECT_EQ(Rows("LevelUp")[0], (Row{"110", "0", "1", "3", "0"}));
}

TEST_F(LevelSystemTest, APauseSavesOnlyInTheLobby) {
    LevelSystem& levels = Start();
    Settle();
    CountWrites("LevelUp", "UnitId");
    levels.ChangeCard(110, 2, 0);
    engine::Application::Instance().SetPaused(true);  // not in the lobby flow
    engine::Application::Instance().SetPaused(false);
    Settle();
    EXPECT_TRUE(WrittenRows().empty());
}

TEST_F(LevelSystemTest, UnlockPaysFirstAndRefusesWhatCannotBePaid) {
    struct Case {
        std::int32_t unit;
        RecordType record;  // None: the entry's cards
        std::int32_t held;
        bool paid;
    };
    // Each price is met once and missed once. The 12 diamonds against a price of 10 must leave 2,
    // which tells paying the price apart from emptying the balance.
    for (const Case& c : {Case{110, RecordType::None, 5, true}, Case{110, RecordType::None, 4, false},
                          Case{120, RecordType::Coin, 100, true}, Case{120, RecordType::Coin, 99, false},
                          Case{130, RecordType::Diamond, 12, true}, Case{130, RecordType::Diamond, 9, false}}) {
        SCOPED_TRACE(c.unit * 1000 + c.held);
        RestartWith();
        // The database outlives the restart, so without this the second case would read unit 110
        // as already unlocked by the first.
        if (Singleton<DataBase>::Dock().IsExitTable("LevelUp")) Singleton<DataBase>::Dock().DeleteTable("LevelUp");
        LevelSystem& levels = Start();
        LevelStruct& entry = *levels.GetLevelUpByID(c.unit, 1);
        if (c.record == RecordType::None) entry.Card = c.held;
        else RecordCentre::SetRecord(c.record, c.held);
        EXPECT_EQ(entry.CanBeUnlocked(), c.paid);
        EXPECT_FALSE(entry.isUnlockUsed());
        // Collecting the answers checks their number as well: exactly one, given before Unlock
        // returns.
        std::vector<bool> answers;
        entry.Unlock([&answers](bool ok) { answers.push_back(ok); });
        EXPECT_EQ(answers, std::vector<bool>{c.paid});
        EXPECT_EQ(entry.Lock, c.paid ? 0 : 1);
        EXPECT_EQ(entry.isUnlockUsed(), c.paid);
        const std::int32_t price = c.unit == 110 ? 5 : c.unit == 120 ? 100 : 10;
        const std::int32_t left = c.paid ? c.held - price : c.held;
        if (c.record == RecordType::None) EXPECT_EQ(entry.Card, left);
        else EXPECT_EQ(RecordCentre::CheckRecord(c.record), left);
        // Saved as it stands.
        Settle();
        RestartWith();
        EXPECT_EQ(Start().GetLevelUpByID(c.unit, 1)->Lock, c.paid ? 0 : 1);
    }
}

// A start that made the entries before the unit table had loaded stored hero 110's
// evolution at level 1, unlocked, for nothing although it unlocks by cards; the next
// start locks it again. Entries that may have been paid for stay as they are.
TEST_F(LevelSystemTest, AHeroStoredUnlockedForNothingIsLockedAgainOnTheNextStart) {
    struct Case {
        std::int32_t unit, level, card, lock;
        bool repaired;
    };
    // The first case alone is locked again: level 1 with no cards. Held cards, a higher level or a
    // price in diamonds, as for unit 130, each keep the entry as stored.
    for (Case c : {Case{110, 1, 0, 0, true}, Case{110, 1, 3, 0, false}, Case{110, 2, 0, 0, false},
                   Case{130, 1, 0, 0, false}}) {
        SCOPED_TRACE(c.unit * 100 + c.level * 10 + c.card);
        RestartWith();
        if (Singleton<DataBase>::Dock().IsExitTable("LevelUp")) Singleton<DataBase>::Dock().DeleteTable("LevelUp");
        LevelStruct& entry = *Start().GetLevelUpByID(c.unit, LevelStruct::EvolutionLevel);
        entry.Level = c.level;
        entry.Card = c.card;
        entry.Lock = c.lock;
        Singleton<LevelSystem>::Dock().Save();
        Settle();

        RestartWith();
        const LevelStruct& read = *Start().GetLevelUpByID(c.unit, LevelStruct::EvolutionLevel);
        // A repaired entry is back at the starting values of a hero's evolution, level 0 and
        // locked.
        const LevelStruct expected = c.repaired ? LevelStruct(c.unit, 1, 0, 0, 1) : LevelStruct(c.unit, 1, c.level, c.card, c.lock);
        EXPECT_TRUE(read.IsValueEqual(expected)) << read.Level << "/" << read.Card << "/" << read.Lock;
        Settle();
        // A second restart shows that the result is stable and is not altered once more.
        RestartWith();
        EXPECT_TRUE(Start().GetLevelUpByID(c.unit, LevelStruct::EvolutionLevel)->IsValueEqual(expected));
    }
}

// A level-up pays its coins and cards and raises the level, written together; one
// the player cannot pay changes nothing.
TEST_F(LevelSystemTest, PayAndRaisePaysTheCoinsAndCardsAndRaisesTheLevelOrChangesNothing) {
    LevelSystem& levels = Start();
    levels.ChangeCard(1010, 5, LevelStruct::UnitLevel);
    RecordCentre::SetRecord(RecordType::Coin, 30);
    // One coin too many, then one card too many, then a unit without an entry, which is refused
    // even at no cost.
    EXPECT_FALSE(levels.PayAndRaise(1010, LevelStruct::UnitLevel, 31, 1));
    EXPECT_FALSE(levels.PayAndRaise(1010, LevelStruct::UnitLevel, 10, 6));
    EXPECT_FALSE(levels.PayAndRaise(4242, LevelStruct::UnitLevel, 0, 0));
    EXPECT_EQ(levels.GetLevel(1010, LevelStruct::UnitLevel), 1);
    EXPECT_TRUE(levels.PayAndRaise(1010, LevelStruct::UnitLevel, 10, 2));
    EXPECT_EQ(levels.GetLevel(1010, LevelStruct::UnitLevel), 2);
    EXPECT_EQ(levels.GetLevelUpByID(1010, LevelStruct::UnitLevel)->Card, 3);
    // 30 - 10 = 20 also proves that the call refused for its cards did not take its 10 coins
    // first.
    EXPECT_EQ(RecordCentre::CheckRecord(RecordType::Coin), 20);
    Settle();
    RestartWith();
    EXPECT_EQ(Start().GetLevel(1010, LevelStruct::UnitLevel), 2);
}

TEST_F(LevelSystemTest, UnlockOfAUnitLevelOrAWorldUnlockNeverCallsBack) {
    LevelSystem& levels = Start();
    bool called = false;
    levels.GetLevelUpByID(110, 0)->Unlock([&called](bool) { called = true; });
    levels.GetLevelUpByID(1010, 1)->Unlock([&called](bool) { called = true; });
    EXPECT_FALSE(called);
    EXPECT_FALSE(levels.GetLevelUpByID(1010, 1)->isUnlockUsed());  // opens in world 2
    // The entry opens by the world reached, compared with its unlock value of 2; the fixture
    // starts the player at world 1.
    Model::NormalSave().MaxMap = 2;
    EXPECT_TRUE(levels.GetLevelUpByID(1010, 1)->isUnlockUsed());
}

TEST_F(LevelSystemTest, TheHeroLevelIsSharedByEveryHero) {
    LevelSystem& levels = Start();
    levels.ChangeUnitLevel(1010, 4, 0);
    // Adds to the level: 1 + 1 = 2 for the heroes, while the warrior keeps its 1 + 4 = 5.
    levels.UpLevelHeroLevel(1);
    EXPECT_EQ(levels.GetCurHeroLevel(), 2);
    EXPECT_EQ(levels.GetLevel(120, 0), 2);
    EXPECT_EQ(levels.GetLevel(130, 0), 2);
    EXPECT_EQ(levels.GetLevel(1010, 0), 5);
    EXPECT_EQ(levels.GetLevel(110, 1), 0);  // evolution levels are their own
    EXPECT_EQ(levels.GetMaxHeroLevel(), 3);
    RestartWith();
    // The test calls no Save, so the shared level has to reach the database without one.
    EXPECT_EQ(Start().GetLevel(130, 0), 2);
}

TEST_F(LevelSystemTest, CardsReachALevelUntilAStepCostsMoreOrNothing) {
    LevelSystem& levels = Start();
    LevelStruct& warrior = *levels.GetLevelUpByID(1010, 0);
    // Steps cost 2 and then 3 cards, paid from one running total: 2 cards reach level 2, and 2 + 3
    // = 5 reach level 3. Level 3 has no card price, which ends the walk even with 50 cards.
    for (auto [cards, level] : std::vector<std::pair<int, int>>{{0, 1}, {1, 1}, {2, 2}, {5, 3}, {50, 3}}) {
        warrior.Card = cards;
        EXPECT_EQ(warrior.CanUpgradeToLevel(), level) << cards;
    }
    // The evolution entry walks the unit-level group too.
    levels.GetLevelUpByID(1010, 1)->Card = 2;
    EXPECT_EQ(levels.GetLevelUpByID(1010, 1)->CanUpgradeToLevel(), 2);
}

TEST_F(LevelSystemTest, RejectedComponentsAreThoseOfTheOtherEvolutionLevels) {
    LevelSystem& levels = Start();
    // At evolution level 0 the components of levels 1, 2 and 3 are all rejected. At level 2 just
    // its own 7003 leaves the list, so those of the lower level 1 stay rejected.
    EXPECT_EQ(levels.GetRejectionComponent(110), (std::vector<std::int32_t>{7001, 7002, 7003, 7004}));
    levels.SetUnitLevel(110, 2, 1);
    EXPECT_EQ(levels.GetRejectionComponent(110), (std::vector<std::int32_t>{7001, 7002, 7004}));
    // Unit 1010 has no evolution group, hence nothing to reject.
    EXPECT_TRUE(levels.GetRejectionComponent(1010).empty());
}

TEST_F(LevelSystemTest, WorldUnlocksListTheUnitsOfThatWorld) {
    LevelSystem& levels = Start();
    // Fills a list that is read and cleared through separate calls. Unit 1010 is in it through its
    // level row for world 1, although its evolution belongs to world 2; unit 1500 has no unlock
    // value and stays out.
    levels.GetCurWorldUnlockUnits(1);
    EXPECT_EQ(levels.CurWorldUnlockUnits(), (std::vector<std::int32_t>{110, 120, 130, 1010}));
    levels.ClearCurWorldUnlockUnits();
    EXPECT_TRUE(levels.CurWorldUnlockUnits().empty());
}

} // namespace
