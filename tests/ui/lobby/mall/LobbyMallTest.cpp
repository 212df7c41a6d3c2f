#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "MallPageTest.h"
#include "engine/scene/Transform.h"
#include "uikit/page/WQUIPage.h"
#include "uikit/popup/UIPopUp.h"

using namespace KV;

namespace {

// The packaged mall at world 2: cards by video (gift 1, 3 a day) and for 2 keys,
// fragments by video (gift 2, 2 a day), equipment for 3 keys or 300 coins, 10 and 100
// coins for 10 and 90 diamonds, 10 diamonds by video (gift 3, 3 a day), 60 diamonds for
// 5 keys or 2000 coins.
constexpr std::int32_t kVideoCards = 2, kKeyCards = 3, kSmallCoins = 6, kBigDiamonds = 9;
constexpr std::int32_t kCardGift = 1, kCardLimit = 3;

using mall_test::MallPageTest;

TEST_F(MallPageTest, EachMallTypeHasAGroupWithItsRowsInOrder) {
    Open();
    engine::Transform& content = At("Container/ContentPanel/Viewport/Content/Shop/Viewport/Content");
    std::vector<std::string> groups;
    for (int i = 0; i < content.childCount(); ++i)
        if (content.GetChild(i)->gameObject().activeSelf()) groups.push_back(content.GetChild(i)->gameObject().name());
    // The daily sells lead while an offer is for sale; the others follow in type order.
    EXPECT_EQ(groups, (std::vector<std::string>{"GroupDailySell", "GroupCard", "GroupFrag", "GroupEquip", "GroupCoin",
                                                "GroupDiamond"}));
    const std::pair<RechargeType, const char*> titles[] = {
        {RechargeType::Card, "Cards"},       {RechargeType::Frag, "Fragments"}, {RechargeType::Equip, "Equipment"},
        {RechargeType::Coin, "Coins"},       {RechargeType::Diamond, "Diamonds"},
        {RechargeType::DailySell, "Daily Deals"}};
    for (const auto& [type, title] : titles) EXPECT_EQ(TextOf(Group(type), "TitleBg/Title"), title);
    EXPECT_TRUE(Shown(Group(RechargeType::DailySell), "TitleBg/Info"));
    EXPECT_FALSE(Shown(Group(RechargeType::Card), "TitleBg/Info"));

    // Rows stand after the title bar and the five templates, named by template, type and order.
    struct Case {
        RechargeType type;
        int order;
        const char* name;
        const char* text;
        const char* picture;
    };
    for (const Case& c : {Case{RechargeType::Card, 1, "ADCard1", "Unit Cards", "box_1"},
                          Case{RechargeType::Card, 2, "NormalCard2", "Premium Cards", "box_2"},
                          Case{RechargeType::Coin, 2, "NormalCoin2", "100", "shangcheng-jinbi2"},
                          Case{RechargeType::Diamond, 1, "ADDiamond1", "10", "shangchengicon-zuanshi1"},
                          Case{RechargeType::Diamond, 2, "NormalDiamond2", "60", "shangchengicon-zuanshi2"}}) {
        SCOPED_TRACE(c.name);
        engine::GameObject* row = Row(c.type, c.order);
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->name(), c.name);
        EXPECT_EQ(row->transform().GetSiblingIndex(), c.order + 5);
        EXPECT_EQ(TextOf(row, "numBg/Num"), c.text);
        EXPECT_EQ(SpriteOf(row, "Icon"), c.picture);
    }

    // A fourth fragment offer in a group of one: orders 2 and 3 hold empty places.
    RechargeVO fourth = Record(4);
    fourth.Order = 4;
    Mall().RefreshRechargeView(fourth);
    EXPECT_EQ(Row(RechargeType::Frag, 2)->name(), "EmptyFrag2");
    EXPECT_EQ(Row(RechargeType::Frag, 3)->name(), "EmptyFrag3");
    EXPECT_EQ(Row(RechargeType::Frag, 4)->transform().GetSiblingIndex(), 9);
    // An offer with a payment bit the mall does not know gets no row.
    RechargeVO strange = Record(kKeyCards);
    strange.Order = 3;
    strange.CostType = {16};
    Mall().RefreshRechargeView(strange);
    EXPECT_EQ(Row(RechargeType::Card, 3), nullptr);
    // A refill keeps rows of the same kind and replaces the ones of another kind.
    engine::GameObject* kept = Row(RechargeType::Card, 2);
    lobby->InitMall();
    EXPECT_EQ(Row(RechargeType::Card, 2), kept);
    RechargeVO byVideo = Record(kKeyCards);
    byVideo.CostType = {1, kCardGift, kCardLimit};
    Mall().RefreshRechargeView(byVideo);
    EXPECT_EQ(Row(RechargeType::Card, 2)->name(), "ADCard2");
    EXPECT_EQ(Row(RechargeType::Card, 2)->transform().GetSiblingIndex(), 7);
}

TEST_F(MallPageTest, PricedRowsShowTheCurrencyThePlayerCanPayIn) {
    Hold(RecordType::Key, 5);
    Open();
    engine::GameObject* equipment = Row(RechargeType::Equip, 1);
    engine::GameObject* keyCards = Row(RechargeType::Card, 2);
    EXPECT_EQ(SpriteOf(equipment, "Expenditure/Cost/Icon"), "icon_Key");
    EXPECT_EQ(TextOf(equipment, "Expenditure/Cost/Num"), "5/3");
    EXPECT_TRUE(Shown(equipment, "Dot"));
    EXPECT_FALSE(Shown(equipment, "Discount"));
    EXPECT_EQ(TextOf(keyCards, "Expenditure/Cost/Num"), "5/2");

    Hold(RecordType::Key, 1);
    lobby->RefreshTreasureBox();
    EXPECT_EQ(SpriteOf(equipment, "Expenditure/Cost/Icon"), "icon_Coin");
    EXPECT_EQ(TextOf(equipment, "Expenditure/Cost/Num"), "300");
    EXPECT_FALSE(Shown(equipment, "Dot"));
    // Offers sold for keys alone keep asking for keys, in red while short.
    EXPECT_EQ(SpriteOf(keyCards, "Expenditure/Cost/Icon"), "icon_Key");
    EXPECT_EQ(TextOf(keyCards, "Expenditure/Cost/Num"), "<color=red>1/2</color>");

    // Chest rows hand their record to the chest page, which charges it.
    Click(keyCards);
    EXPECT_EQ(Chests(), std::vector<std::int32_t>{kKeyCards});
    EXPECT_EQ(Held(RecordType::Key), 1);
}

TEST_F(MallPageTest, PacksChargeTheCurrencyAndPriceTheRowShowsAtTheClick) {
    struct Case {
        const char* name;
        RechargeType type;
        int order;
        // Held when the row is filled, then at the click.
        int keys, coins, diamonds;
        int clickKeys, clickCoins, clickDiamonds;
        // Held after the click, and the tip.
        int keysAfter, coinsAfter, diamondsAfter;
        const char* tip;
    };
    const Case cases[] = {
        {"coins for diamonds", RechargeType::Coin, 1, 0, 0, 10, 0, 0, 10, 0, 10, 0, ""},
        {"too few diamonds", RechargeType::Coin, 1, 0, 0, 9, 0, 0, 9, 0, 0, 9, "Not enough diamonds"},
        {"diamonds for keys", RechargeType::Diamond, 2, 5, 0, 0, 5, 0, 0, 0, 0, 60, ""},
        {"keys gone since the fill", RechargeType::Diamond, 2, 5, 0, 0, 0, 2000, 0, 0, 0, 60, ""},
        {"keys come since the fill", RechargeType::Diamond, 2, 0, 2000, 0, 5, 2000, 0, 0, 2000, 60, ""},
        {"too few coins", RechargeType::Diamond, 2, 0, 0, 0, 0, 1999, 0, 0, 1999, 0, "Not enough coins"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Hold(RecordType::Key, c.keys);
        Hold(RecordType::Coin, c.coins);
        Hold(RecordType::Diamond, c.diamonds);
        if (!lobby) Open();
        else lobby->InitMall();
        Hold(RecordType::Key, c.clickKeys);
        Hold(RecordType::Coin, c.clickCoins);
        Hold(RecordType::Diamond, c.clickDiamonds);
        videos->events.clear();
        Click(Row(c.type, c.order));
        EXPECT_EQ(Held(RecordType::Key), c.keysAfter);
        EXPECT_EQ(Held(RecordType::Coin), c.coinsAfter);
        EXPECT_EQ(Held(RecordType::Diamond), c.diamondsAfter);
        EXPECT_EQ(TakeTip(), c.tip);
        const RechargeVO& record = Record(c.type == RechargeType::Coin ? kSmallCoins : kBigDiamonds);
        const bool sold = std::string(c.tip).empty();
        EXPECT_EQ(Sent("ExpendDiamond/ExpendDiamondClickCount/" + std::to_string(record.ID) + "-" +
                       std::to_string(record.Order)),
                  sold);
    }
}

TEST_F(MallPageTest, AVideoRowCountsItsUsesAndCoolsDownOnGameTime) {
    Open();
    engine::GameObject* row = Row(RechargeType::Card, 1);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(TextOf(row, "AdCont/Desc"), "Left today 3/3");
    EXPECT_FALSE(Shown(row, "Clock"));
    EXPECT_TRUE(Shown(row, "Dot"));

    Click(row);
    EXPECT_EQ(videos->shown, 1);
    EXPECT_EQ(Chests(), std::vector<std::int32_t>{kVideoCards});
    EXPECT_FALSE(WQUIPage::GetPageStatus<UIPopUp>()) << "the waiting overlay closes once the video is watched";
    EXPECT_TRUE(Sent("ClickAD/ADClickCount/MallBoxGetCard"));
    EXPECT_TRUE(Sent("ClickAD/SuccesLookAd/MallBoxGetCard"));
    EXPECT_EQ(GiftOf(kCardGift).Count, 1);
    EXPECT_EQ(GiftOf(kCardGift).NextTime, Now() + LobbyMall::VideoCoolDown);
    EXPECT_EQ(TextOf(row, "AdCont/Desc"), "Left today 2/3");
    EXPECT_TRUE(Shown(row, "Clock"));
    EXPECT_TRUE(Shown(row, "Clock/Text"));
    EXPECT_FALSE(Shown(row, "Dot"));
    Frames(2);
    EXPECT_EQ(TextOf(row, "Clock/Text"), "02:00");

    // A click while the clock runs does nothing.
    Click(row);
    EXPECT_EQ(videos->shown, 1);
    EXPECT_EQ(GiftOf(kCardGift).Count, 1);

    Seconds(60.5f);
    EXPECT_EQ(TextOf(row, "Clock/Text"), "01:00");
    EXPECT_TRUE(Shown(row, "Clock"));
    Seconds(59.f);
    EXPECT_EQ(TextOf(row, "Clock/Text"), "00:01");
    EXPECT_FALSE(Shown(row, "Clock"));
    EXPECT_TRUE(Shown(row, "Dot"));

    // Another showing of the lobby starts no clock for a cool-down that is over.
    Seconds(1.f);
    WQUIPage::ClosePage(lobby);
    WQUIPage::ShowPage<UILobby>();
    EXPECT_FALSE(Shown(row, "Clock"));
    EXPECT_TRUE(lobby->GiftHandles.empty());
}

TEST_F(MallPageTest, AtTheDailyLimitTheClockStaysUntilARefreshOfTheNextDay) {
    GiftOf(kCardGift) = GiftStruct(kCardGift, Now() - 600, kCardLimit);
    Open();
    engine::GameObject* row = Row(RechargeType::Card, 1);
    EXPECT_TRUE(Shown(row, "Clock"));
    EXPECT_FALSE(Shown(row, "Clock/Text"));
    EXPECT_EQ(TextOf(row, "AdCont/Desc"), "Left today 0/3");
    EXPECT_FALSE(Shown(row, "Dot"));
    Click(row);
    EXPECT_EQ(videos->shown, 0);
    EXPECT_EQ(TakeTip(), "");

    // The limit with the clock hidden: the tip says so and no video plays.
    KV::HudWidgets::SetShown(Part(row, "Clock"), false);
    Click(row);
    EXPECT_EQ(TakeTip(), "No more videos today");
    EXPECT_EQ(videos->shown, 0);

    Away(13 * 3600);
    lobby->RefreshGiftClocks();
    EXPECT_TRUE(Shown(row, "Clock")) << "the clock is read before the new day resets the count";
    EXPECT_EQ(TextOf(row, "AdCont/Desc"), "Left today 3/3");
    lobby->RefreshGiftClocks();
    EXPECT_FALSE(Shown(row, "Clock"));
    EXPECT_TRUE(Shown(row, "Dot"));
    Click(row);
    EXPECT_EQ(videos->shown, 1);
}

// The day of a video row is the day of its last take: one taken at 23:59:00 leaves the
// rest of that day one use less and the next day all of them; one taken while the
// clock ran ahead shows no countdown longer than the cool-down once the clock is back.
TEST_F(MallPageTest, AVideoRowCountsByTheDayOfTheTakeAndCapsACoolDownFromTheFuture) {
    const std::int64_t midnight = (Now() / 86400 + 1) * 86400;  // the clock's local time is UTC
    struct Case {
        const char* what;
        std::int64_t takenAt, readAt;
        const char* left;
        const char* clock;  // the countdown shown, or empty for none
    };
    const Case cases[] = {
        {"taken at 23:59:00, read at 23:59:30", midnight - 60, midnight - 30, "Left today 2/3", "01:30"},
        {"taken at 23:59:00, read at 00:00:01", midnight - 60, midnight + 1, "Left today 3/3", "00:59"},
        {"taken at 00:00:01, read at 00:00:30", midnight + 1, midnight + 30, "Left today 2/3", "01:31"},
        {"taken three days ahead, read now", midnight + 3 * 86400, midnight - 3600, "Left today 2/3", "02:00"},
    };
    Open();
    engine::GameObject* row = Row(RechargeType::Card, 1);
    ASSERT_NE(row, nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GiftOf(kCardGift) = GiftStruct(kCardGift, c.takenAt + LobbyMall::VideoCoolDown, 1);
        Away(c.readAt - Now());
        lobby->RefreshGiftClocks();
        Frames(2);
        EXPECT_EQ(TextOf(row, "AdCont/Desc"), c.left);
        EXPECT_TRUE(Shown(row, "Clock/Text"));
        EXPECT_EQ(TextOf(row, "Clock/Text"), c.clock);
        EXPECT_LE(GiftOf(kCardGift).NextTime, Now() + LobbyMall::VideoCoolDown);
    }
}

TEST_F(MallPageTest, TheShopTabDotCountsKeyOffersAndReadyVideos) {
    engine::GameObject* dot = nullptr;
    // World 1: the dot is the tab lock's; from world 2 the mall's.
    Normal().MaxMap = 1;
    Open();
    dot = &At("Container/MenuPanel/Menu/Shop/Dot").gameObject();
    dot->SetActive(true);
    lobby->RefreshTreasureBox();
    EXPECT_TRUE(dot->activeSelf());
    dot->SetActive(false);
    lobby->RefreshTreasureBox();
    EXPECT_FALSE(dot->activeSelf());

    Normal().MaxMap = 2;
    lobby->InitMall();
    lobby->RefreshTreasureBox();
    EXPECT_TRUE(dot->activeSelf()) << "offers sold for keys count";
}

TEST_F(MallPageTest, LevelBoxesWeighTheSilverAgainstTheStageTreasure) {
    // The stage treasure of world 1 costs 20 silver.
    for (const auto& [silver, open] : {std::pair{19, false}, std::pair{20, true}, std::pair{45, true}}) {
        SCOPED_TRACE(silver);
        Hold(RecordType::Silver, silver);
        if (!lobby) Open();
        else lobby->RefreshLevelBoxBtn();
        for (const char* path : {"World/LevelBox", "Challenge/LevelBox"}) {
            SCOPED_TRACE(path);
            engine::GameObject* box = &At(std::string("Container/ContentPanel/Viewport/Content/") + path).gameObject();
            EXPECT_EQ(TextOf(box, "Image/Text"), std::to_string(silver) + "/20");
            EXPECT_EQ(Shown(box, "Dot"), open);
            EXPECT_EQ(UIBaseTrigger::Get(box)->enabled(), open);
            EXPECT_EQ(Grey(box), !open);
            EXPECT_EQ(Grey(Part(box, "Image/ICon")), !open);
        }
    }
    EXPECT_EQ(lobby->SilverBoxBtn.get(), &At("Container/ContentPanel/Viewport/Content/World/LevelBox").gameObject());
}

} // namespace
