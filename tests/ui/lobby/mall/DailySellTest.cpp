/*
 * Drives the mall's daily deals through purchase, countdown and change of day. The fixture reads
 * today's offers from the shared recharge table and finds each row by its record's order, so what
 * a row shows is checked against the table itself. Tests that depend on the hour move the clock
 * before Open, then click rows or let seconds pass and read the page again.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "MallPageTest.h"
#include "core/helpers/TimeHelper.h"
#include "data/tables/recharge/DailySellOffer.h"
#include "engine/scene/Transform.h"

using namespace KV;

namespace {

using mall_test::MallPageTest;

class DailySellTest : public MallPageTest {
protected:
    static RechargeVODictionary& Table() { return Singleton<RechargeVODictionary>::Dock(); }
    // The rows of today's offers with their offers.
    std::vector<std::pair<engine::GameObject*, DailySellOffer>> OfferRows() const {
        // Each offer is copied, so the amounts in the list stay as they were when it was built,
        // even after the table rolls new offers. A row pointer is null when the group has no row
        // at that order, which is why the callers check it.
        std::vector<std::pair<engine::GameObject*, DailySellOffer>> rows;
        for (const DailySellOffer& offer : *Table().DailySells)
            rows.push_back({Row(RechargeType::DailySell, Record(offer.RecordID).Order), offer});
        return rows;
    }
    static bool SoldOut(engine::GameObject* row) {
        return row->transform().GetChild(LobbyMall::SoldOutChild)->gameObject().activeSelf();
    }
    int GroupIndex() const { return Group(RechargeType::DailySell)->transform().GetSiblingIndex(); }
    // Sibling indices start at 0, and hidden siblings count as well.
    int LastIndex() const { return Group(RechargeType::DailySell)->transform().parent()->childCount() - 1; }
    std::string Countdown() const { return TextOf(Group(RechargeType::DailySell), "TitleBg/Info"); }
};

TEST_F(DailySellTest, SoldOffersMoveTheGroupLastAndTheNextDayRollsFreshOffersOnTop) {
    // 23:59:50: ten seconds to the next day.
    Away(12 * 3600 - 10);
    // Enough of each currency to buy the whole list, so no click below fails for want of money.
    Hold(RecordType::Key, 1000);
    Hold(RecordType::Coin, 10000);
    Hold(RecordType::Diamond, 1000);
    Open();
    EXPECT_EQ(Countdown(), "New deals in 9s");
    const auto before = OfferRows();
    ASSERT_GE(before.size(), 3u);
    EXPECT_EQ(GroupIndex(), 0);
    for (const auto& [row, offer] : before) {
        ASSERT_NE(row, nullptr);
        EXPECT_FALSE(SoldOut(row));
        EXPECT_EQ(TextOf(row, "Count/Text"), "X" + std::to_string(offer.Values[0]));
        EXPECT_FALSE(SpriteOf(row, "Icon").empty()) << TextOf(row, "numBg/Num");
    }
    for (const auto& [row, offer] : before) {
        Click(row);
        EXPECT_TRUE(SoldOut(row));
        EXPECT_EQ(TextOf(row, "Count/Text"), "X" + std::to_string(offer.Values[0])) << "a sold offer keeps its amount";
    }
    EXPECT_EQ(GroupIndex(), LastIndex()) << "nothing left for sale";
    // Read after every offer is bought, so the second click on the first row is all that could
    // change it.
    const int coins = Held(RecordType::Coin);
    Click(before.front().first);
    EXPECT_EQ(Held(RecordType::Coin), coins) << "a sold offer sells no more";

    Seconds(11.f);
    // Eleven seconds from 23:59:50 end just past midnight, so Now() - 11 still lies on the old
    // day. A roll time on that same day would mean that the offers were not renewed.
    EXPECT_FALSE(TimeHelper::IsSameDay(TimeHelper::SecondsToTicks(Table().LastDailySellTime()),
                                       TimeHelper::SecondsToTicks(Now() - 11)))
        << "rolled on the new day";
    EXPECT_EQ(GroupIndex(), 0);
    for (const auto& [row, offer] : OfferRows()) {
        ASSERT_NE(row, nullptr);
        EXPECT_FALSE(SoldOut(row)) << "a kept row shows its new offer for sale";
        EXPECT_EQ(TextOf(row, "Count/Text"), "X" + std::to_string(offer.Values[0]));
    }
    // Searching with rfind at position 0 tests for a prefix, which leaves the exact seconds open.
    EXPECT_EQ(Countdown().rfind("New deals in 23h 59m ", 0), 0u) << Countdown();
}

TEST_F(DailySellTest, TheCountdownLeavesOutTheHoursInTheLastHour) {
    // 23:00:00.
    Away(11 * 3600);
    Open();
    EXPECT_EQ(Countdown(), "New deals in 59m 59s");
    Seconds(1.f);
    EXPECT_EQ(Countdown(), "New deals in 59m 58s");
    // Hiding stops it.
    WQUIPage::ClosePage(lobby);
    // Closing zeroes the counter but leaves the last text standing, so the same text two seconds
    // later shows that nothing ticks any more.
    EXPECT_EQ(lobby->toNextDaySeconds, 0);
    Seconds(2.f);
    EXPECT_EQ(Countdown(), "New deals in 59m 58s");
}

TEST_F(DailySellTest, AnOfferTooDearStaysForSale) {
    Open();
    // Today's first offer asks for coins.
    engine::GameObject* row = Row(RechargeType::DailySell, 1);
    ASSERT_NE(row, nullptr);
    const DailySellOffer* offer = Table().GetDailySell(Table().DailySells->front().RecordID);
    ASSERT_NE(offer, nullptr);
    const RechargeVO& record = Record(offer->RecordID);
    // Ties the record to the row fetched above by order 1; the price and the event name below rely
    // on it.
    ASSERT_EQ(record.Order, 1);
    EXPECT_EQ(SpriteOf(row, "Expenditure/Cost/Icon"), "icon_Coin");
    const int price = static_cast<int>(record.Price[0]);
    Hold(RecordType::Coin, price - 1);
    Click(row);
    EXPECT_EQ(TakeTip(), "Not enough coins");
    EXPECT_EQ(Held(RecordType::Coin), price - 1);
    EXPECT_TRUE(LobbyMall::ForSale(*Table().GetDailySell(record.ID)));
    EXPECT_FALSE(SoldOut(row));

    // Exactly the price is enough and leaves 0 coins.
    Hold(RecordType::Coin, price);
    Click(row);
    EXPECT_EQ(Held(RecordType::Coin), 0);
    EXPECT_FALSE(LobbyMall::ForSale(*Table().GetDailySell(record.ID)));
    EXPECT_TRUE(SoldOut(row));
    EXPECT_TRUE(Sent("ExpendDiamond/ExpendDiamondClickCount/" + std::to_string(record.ID) + "-1"));
}

} // namespace
