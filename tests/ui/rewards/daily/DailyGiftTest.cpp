/*
 * Tests the daily gifts from their stored text up to the page. The state is one line in the save:
 * the time the day's state was begun, then an id and a time for each gift taken. The first two
 * tests check the reading of that text and the countdown wording alone; the others open the page,
 * tap gifts and compare what the rows show, what the popup lists and what reaches the store. Time
 * comes from the fixture's clock, so a test moves it on with Away and can pass midnight at will.
 */
#include <gtest/gtest.h>

#include <optional>
#include <utility>
#include <string>
#include <vector>

#include "data/tables/recharge/RechargeType.h"
#include "data/tables/recharge/RechargeVODictionary.h"
#include "engine/core/Log.h"
#include "ui/rewards/daily/DailyGiftCountdown.h"
#include "ui/rewards/daily/DailyGiftState.h"
#include "ui/rewards/daily/UIDailyGift.h"
#include "ui/rewards/received/UIDailyGiftGet.h"
#include "ui/rewards/treasure/TreasureTest.h"

using namespace KV;

namespace treasure_test {
namespace {

// The daily gift page over the packaged gift offers: the daily gift (300 coins, 10
// diamonds), the daily grand gift (600 coins, the 5 cards of offer 1101, the 2 hero
// fragments of offer 1102) and the ad-free gift (20 diamonds, the 5 cards of offer 1101).
class DailyGiftTest : public RewardGiftTest {
protected:
    // Uses EXPECT because gtest's ASSERT macros return without a value and so cannot stand in a
    // function that returns a pointer.
    UIDailyGift* Page() {
        UIDailyGift* page = WQUIPage::ShowPage<UIDailyGift>();
        EXPECT_NE(page, nullptr);
        return page;
    }
    // Gives null when the page has built no rows or has fewer than i + 1. Rows follow the offers:
    // 0 is the daily gift, 1 the grand gift.
    static engine::GameObject* Row(UIDailyGift* page, std::size_t i) {
        return page->infoUIGos && i < page->infoUIGos->size() ? (*page->infoUIGos)[i].get() : nullptr;
    }
    static engine::GameObject* RowPart(engine::GameObject* row, const std::string& path) { return At(row, path); }
    // Reads the save table directly, so it shows what was written and not what the save object
    // holds in memory. The property name must be spelled as the table has it, which differs from
    // the field's name. No row gives an empty text.
    std::string StoredState() const {
        DbRows rows = Stored()->Query("select Value from Save where Property = 'RechageDaily'");
        return rows.rows.empty() ? std::string() : rows.rows[0][0].text;
    }
    // A gift's items as shown: icon sprite and count text.
    static std::vector<std::pair<std::string, std::string>> Items(engine::GameObject* owner) {
        std::vector<std::pair<std::string, std::string>> items;
        engine::GameObject* content = RowPart(owner, "Content");
        for (std::size_t i = 0; content && i < static_cast<std::size_t>(content->transform().childCount()); ++i) {
            engine::Transform* item = content->transform().GetChild(i);
            // Hidden children and those without both an icon and a text are not items on show, so
            // they are left out.
            if (!item->gameObject().activeSelf() || item->childCount() < 2) continue;
            items.emplace_back(SpriteOf(&item->GetChild(0)->gameObject()), TextOf(&item->GetChild(1)->gameObject()));
        }
        return items;
    }
    // The received-items popup's entries, by count text.
    static std::vector<std::string> Received() {
        std::vector<std::string> shown;
        UIDailyGiftGet* popup = WQUIPage::GetPage<UIDailyGiftGet>();
        // Without a popup or a built list the result is empty, which fails a comparison with the
        // expected counts instead of crashing.
        if (!popup || !popup->infoUIGos) return shown;
        for (const auto& entry : *popup->infoUIGos) shown.push_back(TextOf(At(entry.get(), "BG/count/Text")));
        return shown;
    }
};

TEST(DailyGiftStateText, ReadsTheFormatAndRefusesEverythingElse) {
    struct Case {
        std::string text;
        std::optional<std::string> read;  // the state written back; none: refused
    };
    // The whole text must fit the format: an empty part, a missing time, a stray space or a
    // closing bar refuses all of it. A repeated id is accepted and its later time wins, so 7:1 and
    // 7:5 leave 7:5. The last two rows are numbers too large for 64 bits and, for the id, one
    // above the 32-bit maximum of 2147483647.
    const std::vector<Case> cases{
        {"1788264000", "1788264000"},
        {"1788264000|7:1788264100|12:1788264200", "1788264000|7:1788264100|12:1788264200"},
        {"1788264000|7:1|7:5", "1788264000|7:5"},
        {"", std::nullopt},
        {"abc", std::nullopt},
        {"1788264000|7", std::nullopt},
        {"1788264000|7:", std::nullopt},
        {"1788264000||7:1", std::nullopt},
        {"1788264000|7:1|", std::nullopt},
        {"1788264000|x:1", std::nullopt},
        {"1788264000|7:1 ", std::nullopt},
        {"99999999999999999999", std::nullopt},
        {"1788264000|2147483648:1", std::nullopt},
    };
    for (const Case& c : cases) {
        const std::optional<DailyGiftState> state = DailyGiftState::Read(c.text);
        // An ASSERT, so that the expected text is not read below when only one of the two sides
        // has a value.
        ASSERT_EQ(state.has_value(), c.read.has_value()) << c.text;
        if (state) {
            EXPECT_EQ(state->Write(), *c.read) << c.text;
        }
    }
}

TEST(DailyGiftCountdownText, RoundsUpFromTwoSecondsCarriesIntoTheHourAndDropsANoughtHour) {
    struct Case {
        std::int64_t seconds;
        std::int64_t hours, minutes;
        std::string text;
    };
    const std::string format = "Again in #h #min";
    // A started minute counts from its second second: 721 is 12 min 1 s and stays 12, while 722
    // becomes 13. A full 60 carries over, so 3599 gives 1 h 0 min and 86399 gives 24 h. With 1
    // second left Minutes is 0, yet the text still says 1min.
    for (const Case& c : {Case{5440, 1, 31, "Again in 1h 31min"}, Case{721, 0, 12, "Again in 12min"},
                          Case{722, 0, 13, "Again in 13min"}, Case{3599, 1, 0, "Again in 1h 0min"},
                          Case{3541, 0, 59, "Again in 59min"}, Case{86399, 24, 0, "Again in 24h 0min"},
                          Case{1, 0, 0, "Again in 1min"}}) {
        EXPECT_EQ(DailyGiftCountdown::Hours(c.seconds), c.hours) << c.seconds;
        EXPECT_EQ(DailyGiftCountdown::Minutes(c.seconds), c.minutes) << c.seconds;
        EXPECT_EQ(DailyGiftCountdown::Text(format, c.seconds), c.text) << c.seconds;
    }
}

TEST_F(DailyGiftTest, EachGiftIsTakenOnceADayAndComesBackAfterLocalMidnight) {
    const std::string start = std::to_string(Now());
    UIDailyGift* page = Page();
    ASSERT_EQ(page->infoUIGos->size(), 2u);
    EXPECT_EQ(Normal().RechargeDaily, start) << "the first build starts today's state";
    engine::GameObject* first = Row(page, 0);
    EXPECT_TRUE(Shown(RowPart(first, "Button")));
    EXPECT_FALSE(Shown(RowPart(first, "DownTime")));

    using ItemList = std::vector<std::pair<std::string, std::string>>;
    EXPECT_EQ(Items(first), (ItemList{{"icon_Coin", "300"}, {"icon_Diamond", "10"}}));
    // Balances are noted before the tap, so the checks measure the gift alone, whatever the
    // fixture started with.
    const std::int32_t coins = RecordCentre::CheckRecord(RecordType::Coin, 0);
    const std::int32_t diamonds = RecordCentre::CheckRecord(RecordType::Diamond, 0);
    Tap(RowPart(first, "Button"));
    EXPECT_EQ(RecordCentre::CheckRecord(RecordType::Coin, 0), coins + 300);
    EXPECT_EQ(RecordCentre::CheckRecord(RecordType::Diamond, 0), diamonds + 10);
    EXPECT_EQ(Received(), (std::vector<std::string>{"X300", "X10"}));
    // The row is fetched again after the tap, so the checks do not depend on a pointer taken
    // before the page refreshed.
    first = Row(page, 0);
    EXPECT_FALSE(Shown(RowPart(first, "Button")));
    ASSERT_TRUE(Shown(RowPart(first, "DownTime")));
    EXPECT_EQ(TextOf(RowPart(first, "DownTime")), "Again in 12h 0min");
    // Gift 1001 was taken at the very moment the state began, so both times are equal here.
    EXPECT_EQ(StoredState(), start + "|1001:" + start);
    EXPECT_EQ(StoredRecord(RecordType::Coin), coins + 300);
    EXPECT_EQ(StoredRecord(RecordType::Diamond), diamonds + 10);

    // A minute passes so that the second gift's time differs from the first, which shows that each
    // gift keeps its own.
    Away(60);
    Tap(RowPart(Row(page, 1), "Button"));
    EXPECT_EQ(Normal().RechargeDaily, start + "|1001:" + start + "|1002:" + std::to_string(Now()));

    // Shown again the same day: both still taken.
    WQUIPage::ClosePage(page);
    page = Page();
    EXPECT_FALSE(Shown(RowPart(Row(page, 0), "Button")));
    EXPECT_FALSE(Shown(RowPart(Row(page, 1), "Button")));

    // Local midnight (the clock runs on UTC) passed: every gift is offered again.
    WQUIPage::ClosePage(page);
    // One minute of the twelve hours is already gone, so this lands on the midnight that the
    // countdown named.
    Away(12 * 3600 - 60);
    page = Page();
    EXPECT_TRUE(Shown(RowPart(Row(page, 0), "Button")));
    EXPECT_TRUE(Shown(RowPart(Row(page, 1), "Button")));
    // The new day's state starts empty: yesterday's gifts are dropped and a new start time is
    // written.
    EXPECT_EQ(StoredState(), std::to_string(Now()));
}

TEST_F(DailyGiftTest, TheGrandAndTheAdFreeGiftsGrantTheCardsAndFragmentsTheyShow) {
    using ItemList = std::vector<std::pair<std::string, std::string>>;
    UIDailyGift* page = Page();
    engine::GameObject* grand = Row(page, 1);
    EXPECT_EQ(TextOf(RowPart(grand, "Name")), "Daily Grand Gift");
    ASSERT_EQ(Items(grand), (ItemList{{"icon_Coin", "600"}, {"icon_Card", "5"}, {"icon_HeroFrag", "2"}}));

    const std::int32_t coins = RecordCentre::CheckRecord(RecordType::Coin, 0);
    const std::int32_t fragments = RecordCentre::CheckRecord(RecordType::HeroFrag, 0);
    // Counted over all units, since the test does not settle which units the cards go to, just how
    // many arrive.
    const std::int64_t cards = StoredCardsOfAllUnits();
    Tap(RowPart(grand, "Button"));
    EXPECT_EQ(Received(), (std::vector<std::string>{"X600", "X5", "X2"}));
    EXPECT_EQ(StoredRecord(RecordType::Coin), coins + 600);
    EXPECT_EQ(StoredRecord(RecordType::HeroFrag), fragments + 2);
    EXPECT_EQ(StoredCardsOfAllUnits(), cards + 5) << "the five cards the row shows reached the store";

    // The ad-free gift under the rows.
    ASSERT_EQ(Items(page->AdGiftBref.get()), (ItemList{{"icon_Diamond", "20"}, {"icon_Card", "5"}}));
    const std::int32_t diamonds = RecordCentre::CheckRecord(RecordType::Diamond, 0);
    engine::GameObject* special = At(page->AdGiftBref.get(), "Button");
    ASSERT_TRUE(Shown(special));
    Tap(special);
    EXPECT_EQ(Received(), (std::vector<std::string>{"X20", "X5"}));
    EXPECT_EQ(StoredRecord(RecordType::Diamond), diamonds + 20);
    // Five cards from the grand gift and five from this one, measured from the same starting
    // count.
    EXPECT_EQ(StoredCardsOfAllUnits(), cards + 10);
    EXPECT_FALSE(Shown(At(page->AdGiftBref.get(), "Button")));
    EXPECT_TRUE(Shown(At(page->AdGiftBref.get(), "DownTime")));
    EXPECT_NE(Normal().RechargeDaily.find("|1003:"), std::string::npos);
}

TEST_F(DailyGiftTest, AStateThatCannotBeReadIsLoggedAndCountsAsNothingTakenToday) {
    for (const std::string bad : {"garbage", "1788264000|1001", "1788264000|1001:x"}) {
        SCOPED_TRACE(bad);
        Normal().RechargeDaily = bad;
        // A neighbouring field of the same save: it must survive, because just the gift state may
        // be replaced and not the whole save.
        Normal().DailySellState = "kept";
        engine::log::SetLevel(spdlog::level::warn);
        // The level is set and the capture begun before the page opens, as the warning is written
        // while the page builds.
        engine::log::Capture log;
        UIDailyGift* page = Page();
        EXPECT_TRUE(log.Contains("cannot be read"));
        EXPECT_TRUE(Shown(RowPart(Row(page, 0), "Button")));
        // The unreadable text is replaced by a fresh state of this moment with no gift in it.
        EXPECT_EQ(Normal().RechargeDaily, std::to_string(Now()));
        EXPECT_EQ(Normal().DailySellState, "kept");
        EXPECT_EQ(Normal().MaxMap, 2);
        // Closed so that the next bad text is read by a newly shown page.
        WQUIPage::ClosePage(page);
    }
}

} // namespace
} // namespace treasure_test
