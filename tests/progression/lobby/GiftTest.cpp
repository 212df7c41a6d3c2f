#include <gtest/gtest.h>

#include "LobbyFixture.h"
#include "progression/lobby/Gift.h"

using namespace KV;

class GiftTest : public testing_support::LobbyTest {
protected:
    Gift& Started() {
        Gift& gift = Singleton<Gift>::Dock();
        gift.Active();
        return gift;
    }
};

TEST_F(GiftTest, RecoverCountsAndAvailability) {
    GiftStruct gift(4, 0, 0);
    EXPECT_TRUE(gift.StartPhysRecoverCount(0));
    EXPECT_EQ(gift.NextTime, Now());
    // A set time is kept by a start without a time, replaced by one with a time.
    EXPECT_FALSE(gift.StartPhysRecoverCount(0));
    EXPECT_EQ(gift.NextTime, Now());
    EXPECT_TRUE(gift.StartPhysRecoverCount(Now() + 120));
    EXPECT_EQ(gift.NextTime, Now() + 120);

    // Not available in the very second it names, available one second later.
    Advance(120);
    EXPECT_FALSE(gift.IsAvailable());
    Advance(1);
    EXPECT_TRUE(gift.IsAvailable());

    EXPECT_TRUE(gift.EndPhysRecoverCount());
    EXPECT_EQ(gift.NextTime, 0);
    EXPECT_FALSE(gift.EndPhysRecoverCount());
    EXPECT_TRUE(gift.IsValueEqual(GiftStruct(4, 0, 0)));
    EXPECT_FALSE(gift.IsValueEqual(GiftStruct(4, 0, 1)));
}

TEST_F(GiftTest, ADailyOfferStoredWithATimeOutsideTheClocksRangeStartsItsCountAgain) {
    constexpr std::int64_t coolDown = 600;
    struct Case {
        std::int64_t stored, next;
        std::int32_t count;
    };
    // Before the epoch: not taken today. Far ahead: the cool-down ends a cool-down from
    // now, as for any take while the clock ran ahead, so it counts as taken now.
    for (Case c : {Case{INT64_MIN, INT64_MIN, 0}, Case{-1'000'000'000'000'000, -1'000'000'000'000'000, 0},
                   Case{-5, -5, 0}, Case{INT64_MAX, Now() + coolDown, 3}}) {
        SCOPED_TRACE(c.stored);
        GiftStruct gift(1, c.stored, 3);
        EXPECT_TRUE(gift.ReadDaily(coolDown));
        EXPECT_EQ(gift.Count, c.count);
        EXPECT_EQ(gift.NextTime, c.next);
    }
    // A take of today keeps its count.
    GiftStruct today(1, Now() + 60, 3);
    EXPECT_FALSE(today.ReadDaily(coolDown));
    EXPECT_EQ(today.Count, 3);
}

TEST_F(GiftTest, OnlyChangedGiftsAreWritten) {
    Gift& gift = Started();
    CountWrites("Gift", "Idx");
    GiftStruct& made = gift.GetGiftInfoByIndex(-10);
    EXPECT_EQ(made.NextTime, Now());
    EXPECT_EQ(made.Count, 0);
    gift.GetGiftInfoByIndex(3).Count = 2;
    gift.Save();
    Singleton<DataBase>::Dock().Flush();
    // The new gift 3 is written when made and again with its count.
    EXPECT_EQ(WrittenRows(), (std::vector<std::string>{"-10", "3", "3"}));
    gift.Save();
    Singleton<DataBase>::Dock().Flush();
    EXPECT_TRUE(WrittenRows().empty());

    // Read back: an unchanged gift is not written again; a changed one once.
    Restart();
    Gift& again = Started();
    WrittenRows();  // the counting trigger is kept in the file
    ASSERT_EQ(again.GetLevelUpList().size(), 2u);
    EXPECT_EQ(again.GetGiftInfoByIndex(3).Count, 2);
    EXPECT_EQ(again.GetGiftInfoByIndex(-10).NextTime, kStart);
    again.GetGiftInfoByIndex(3).Count = 3;
    again.Save();
    again.Save();
    Singleton<DataBase>::Dock().Flush();
    EXPECT_EQ(WrittenRows(), (std::vector<std::string>{"3"}));
}

TEST_F(GiftTest, AGiftGoneFromTheMapIsDeleted) {
    Gift& gift = Started();
    gift.GetGiftInfoByIndex(1);
    gift.GetGiftInfoByIndex(2);
    gift.GetLevelUpList().erase(1);
    gift.Save();
    Restart();
    Gift& again = Started();
    ASSERT_EQ(again.GetLevelUpList().size(), 1u);
    EXPECT_EQ(again.GetLevelUpList().begin()->first, 2);
}
