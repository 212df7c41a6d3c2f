/*
 * Drives the chest page from the offered price through payment and roll to the cards, then checks
 * the roll by itself. Tests set the held currencies first, open a chest, and let it land before
 * touching its buttons. Paying rolls and grants the contents at once, leaving the cases on the
 * page to be shown one by one. A case's key tells its kind: positive for a unit's cards, negative
 * for a drop. The page, the records and the stored save are compared, so a change in when things
 * are granted shows up here.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/combat/effects/AEffect.h"
#include "data/tables/recharge/RechargeType.h"
#include "engine/core/Log.h"
#include "ui/rewards/treasure/TreasureTest.h"
#include "uikit/popup/UIPopUp.h"
#include "ui/lobby/top/TopPagesRegistration.h"
#include "ui/lobby/top/UIShortcut.h"
#include "ui/rewards/treasure/TreasureRoll.h"
#include "ui/lobby/top/WealthBar.h"
#include "contracts/Services.h"

using namespace KV;

namespace treasure_test {
namespace {

constexpr std::int32_t Card = static_cast<std::int32_t>(RechargeType::Card);
constexpr std::int32_t Stage = static_cast<std::int32_t>(RechargeType::StageTreasure);
// Drop 5001 rolls equipment fragments (types 12 to 14), 5002 two hero fragments.
constexpr std::int32_t FragmentDrop = 5001, HeroFragmentDrop = 5002;

// Adds up the unit cards alone; drops have negative keys and are passed over.
std::int32_t Units(const TreasureRoll::Cases& cases) {
    std::int32_t cards = 0;
    for (const auto& [key, value] : cases)
        if (key > 0) cards += value;
    return cards;
}

// Follows one coin chest through two purchases: 100 coins, 60 after the first, 20 after the
// second.
TEST_F(TreasureTest, APaidChestGrantsAndSavesEverythingAtOnceThenOpensCaseByCaseAndSellsAgain) {
    RecordCentre::SetRecord(RecordType::Coin, 100, 0);
    int closed = 0;
    // The contents list reads: 2 unit kinds sharing 6 cards, at most 4 of a kind, then pairs of a
    // drop and how many times it is rolled.
    const RechargeVO chest = Chest(Card, UITreasure::CostCoin, {40.f}, {2, 6, 2, 4, HeroFragmentDrop, 2});
    UITreasure* page = Open(chest, [&closed] { ++closed; }, true);
    // The button stays hidden until the chest has landed, so a tap before Land() would have
    // nothing to hit.
    EXPECT_FALSE(Shown(Part("Open")));
    Land();
    ASSERT_TRUE(Shown(Part("Open")));
    EXPECT_TRUE(Shown(Part("Back")));
    EXPECT_EQ(SpriteOf(Part("Open/Custome/Icon")), "icon_Coin");
    EXPECT_EQ(TextOf(Part("Open/Custome/Text")), "40");
    EXPECT_EQ(SpriteOf(Part("Box")), "box_1_close");

    const std::int64_t heroFragments = RecordCentre::CheckRecord(RecordType::HeroFrag, 0);
    Tap(Part("Open"));
    EXPECT_EQ(RecordCentre::CheckRecord(RecordType::Coin, 0), 60);
    ASSERT_TRUE(page->TreasureInCase);
    // A copy, because the page's own list is used up as the cases are opened and is empty at the
    // end.
    const TreasureRoll::Cases cases = *page->TreasureInCase;
    // Drops first, then two unit kinds holding 6 cards between them.
    ASSERT_EQ(cases.size(), 4u);
    EXPECT_EQ(cases[0].first, -1);
    EXPECT_EQ(cases[1].first, -2);
    EXPECT_EQ(Units(cases), 6);
    // Granted and in the file before any case is opened or the page left.
    EXPECT_EQ(RecordCentre::CheckRecord(RecordType::HeroFrag, 0), heroFragments + 4);
    EXPECT_EQ(StoredRecord(RecordType::Coin), 60);
    EXPECT_EQ(StoredRecord(RecordType::HeroFrag), heroFragments + 4);
    // The unit cases start at index 2, after the two drops. The check is a lower bound, so cards
    // of the unit held before do not upset it.
    for (std::size_t i = 2; i < cases.size(); ++i) EXPECT_GE(StoredCards(cases[i].first), cases[i].second);
    // The whole list is compared, so a second event for the same purchase would fail here too.
    EXPECT_EQ(sdk->events, std::vector<std::string>{"ExpendDiamond/ExpendDiamondClickCount/900-1"});

    // The chest settles and pops the first case by itself; each tap pops one more.
    Seconds(0.6f);
    EXPECT_EQ(Cards().size(), 1u);
    EXPECT_EQ(TextOf(At(Cards()[0], "Content/Num")), "X4") << "two hero fragment drops make one card";
    // Leaving is held back while cases remain; the button returns once the last one is out.
    EXPECT_FALSE(Shown(Part("Back")));
    Tap(Panel());
    Seconds(0.5f);
    EXPECT_EQ(Cards().size(), 2u);
    Tap(Panel());
    Seconds(0.5f);
    EXPECT_EQ(Cards().size(), 3u);
    // Four cases have made three cards, as both hero fragment drops share one.
    EXPECT_TRUE(page->TreasureInCase->empty());
    EXPECT_TRUE(Shown(Part("Back")));
    EXPECT_TRUE(Shown(Part("Open")));
    EXPECT_EQ(TextOf(Part("Open/Custome/Text")), "40");

    // Bought again: the earlier cards go back to the pool before the new roll.
    Tap(Part("Open"));
    EXPECT_EQ(RecordCentre::CheckRecord(RecordType::Coin, 0), 20);
    Seconds(0.6f);
    EXPECT_EQ(Cards().size(), 1u);
    // The remaining cases must be opened first, since the way back is hidden until then.
    OpenAllCases();
    Tap(Part("Back"));
    EXPECT_FALSE(page->isActivated);
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(page->tmpItem);
}

// Each round holds less than the price: 10 coins or diamonds against 500, and 3 keys against the
// 10 a chest without prices costs.
TEST_F(TreasureTest, ARefusedPaymentTakesNothingAndSaysSoForCoinsAndDiamonds) {
    struct Case {
        const char* what;
        std::int32_t bits;
        std::vector<float> prices;
        RecordType currency;
        std::string tip;  // English text of the tip; empty: none
    };
    const std::vector<Case> cases{
        {"coins", UITreasure::CostCoin, {500.f}, RecordType::Coin, "Not enough coins"},
        {"diamonds", UITreasure::CostDiamond, {500.f}, RecordType::Diamond, "Not enough diamonds"},
        {"keys", UITreasure::CostKey, {}, RecordType::Key, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // All three currencies are reset each round, so that the unchanged amounts can be checked
        // whichever one was asked for.
        RecordCentre::SetRecord(RecordType::Coin, 10, 0);
        RecordCentre::SetRecord(RecordType::Diamond, 10, 0);
        RecordCentre::SetRecord(RecordType::Key, 3, 0);
        UITreasure* page = Open(Chest(Card, c.bits, c.prices, {1, 2, 2, 4}));
        Land();
        EXPECT_EQ(page->recordCostType, c.currency);
        Tap(Part("Open"));
        EXPECT_EQ(TakeTip(), c.tip);
        // No roll may happen on a refusal, or the player would get the contents unpaid.
        EXPECT_FALSE(page->TreasureInCase);
        EXPECT_EQ(RecordCentre::CheckRecord(RecordType::Coin, 0), 10);
        EXPECT_EQ(RecordCentre::CheckRecord(RecordType::Diamond, 0), 10);
        EXPECT_EQ(RecordCentre::CheckRecord(RecordType::Key, 0), 3);
        EXPECT_TRUE(Shown(Part("Open")));
        Tap(Part("Back"));
    }
}

// Walks the choice of currency: keys, then coins, then diamonds, each passed over for the next one
// the chest accepts when too few are held.
TEST_F(TreasureTest, TheCurrencyAndPriceFollowTheCostBitsAndWhatThePlayerHolds) {
    constexpr std::int32_t Key = UITreasure::CostKey, Coin = UITreasure::CostCoin, Diamond = UITreasure::CostDiamond;
    struct Case {
        const char* what;
        std::int32_t bits;
        // One price for each accepted currency, in the order keys, coins, diamonds, with no gap
        // for one left out: for keys and diamonds, {2, 7} makes 7 the diamond price.
        std::vector<float> prices;
        std::int32_t keys, coins;
        std::string icon, text;
    };
    // The rows sit on the limits: 2 keys at price 2 and 30 coins at price 30 are still enough,
    // while 1 key and 29 coins fall through to diamonds.
    const std::vector<Case> cases{
        {"keys without prices cost 10, shown as keys held", Key, {}, 4, 0, "icon_Key", "4/1"},
        {"keys while enough are held", Key | Coin | Diamond, {2.f, 30.f, 5.f}, 2, 0, "icon_Key", "2/1"},
        {"then coins while enough are held", Key | Coin | Diamond, {2.f, 30.f, 5.f}, 1, 30, "icon_Coin", "30"},
        {"then diamonds", Key | Coin | Diamond, {2.f, 30.f, 5.f}, 1, 29, "icon_Diamond", "5"},
        {"coins without a diamond bit, whatever is held", Key | Coin, {2.f, 30.f}, 0, 0, "icon_Coin", "30"},
        {"diamonds after the key price", Key | Diamond, {2.f, 7.f}, 0, 0, "icon_Diamond", "7"},
        {"diamonds alone", Diamond, {9.f}, 0, 0, "icon_Diamond", "9"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        RecordCentre::SetRecord(RecordType::Key, c.keys, 0);
        RecordCentre::SetRecord(RecordType::Coin, c.coins, 0);
        Open(Chest(Card, c.bits, c.prices, {1, 2, 2, 4}));
        Land();
        EXPECT_EQ(SpriteOf(Part("Open/Custome/Icon")), c.icon);
        EXPECT_EQ(TextOf(Part("Open/Custome/Text")), c.text);
        Tap(Part("Back"));
    }
}

TEST_F(TreasureTest, AnAdChestOpensAtOnceAndATapDuringACaseOpensTheNextAtOnce) {
    // Three drops of three kinds: hero fragments, unit fragments, equipment fragments.
    UITreasure* page = Open(Chest(Card, UITreasure::CostAD, {}, {0, 0, 0, 0, HeroFragmentDrop, 1, 5003, 1, FragmentDrop, 1}));
    Land();
    // The roll is there without a tap on "Open", as nothing is paid on this page.
    ASSERT_TRUE(page->TreasureInCase);
    EXPECT_FALSE(Shown(Part("Open")));
    EXPECT_FALSE(Shown(Part("Back")));
    Seconds(0.5f);
    EXPECT_EQ(Cards().size(), 1u);
    Tap(Panel());
    EXPECT_EQ(Cards().size(), 1u) << "the card comes out as the chest pops";
    Tap(Panel());
    EXPECT_EQ(Cards().size(), 2u) << "the second tap finishes the case under way";
    Seconds(0.5f);
    // No third tap was needed: the second one finished the case under way and also started the
    // last.
    EXPECT_EQ(Cards().size(), 3u);
    EXPECT_FALSE(Shown(Part("Open"))) << "a video chest is not sold again here";
    EXPECT_TRUE(Shown(Part("Back")));
}

TEST_F(TreasureTest, TheShortcutPopupPutsOutTheChestLightWhileItStandsOverTheChest) {
    RegisterTopPages();
    Services::Install<IWealthBar>(std::make_unique<WealthBar>());
    // Two drops, so one case is still unopened while the popup stands over the page.
    UITreasure* page = Open(Chest(Card, UITreasure::CostAD, {}, {0, 0, 0, 0, HeroFragmentDrop, 1, FragmentDrop, 1}));
    Land();
    Seconds(0.5f);
    ASSERT_EQ(Cards().size(), 1u);
    // Looks the effect up afresh on each call, because the light is renewed during the opening and
    // a kept pointer could be stale.
    const auto lightOn = [page] {
        AEffect* light = page->treasureEffect.Get();
        EXPECT_NE(light, nullptr) << "a card out renews the chest light";
        return light && light->GO() && light->GO()->activeSelf();
    };
    ASSERT_TRUE(lightOn());

    UIShortcut::Open(RecordType::Physical, false);
    UIShortcut* shortcut = WQUIPage::GetPage<UIShortcut>();
    ASSERT_TRUE(shortcut && shortcut->isActivated);
    EXPECT_FALSE(lightOn());
    // Time passes on purpose: a page that relit its light on a later tick would be caught here.
    Seconds(0.5f);
    EXPECT_FALSE(lightOn()) << "the light stays out while the popup shows";

    shortcut->CloseThis();
    Seconds(0.5f);
    EXPECT_FALSE(shortcut->isActivated);
    EXPECT_TRUE(lightOn());
    EXPECT_TRUE(page->isActivated);

    // Over a chest page that was left, the popup opens and closes without it.
    OpenAllCases();
    Tap(Part("Back"));
    Seconds(0.5f);
    ASSERT_FALSE(page->isActivated);
    UIShortcut::Open(RecordType::Coin, false);
    EXPECT_TRUE(shortcut->isActivated);
    shortcut->CloseThis();
    Seconds(0.5f);
    EXPECT_FALSE(page->isActivated);
    // Closing the popup must not bring back the light of a page that is no longer shown.
    EXPECT_EQ(page->treasureEffect.Get(), nullptr);
}

// From 30 silver the first chest takes 20; the 10 left are below the price, so the chest is not
// offered again.
TEST_F(TreasureTest, AStageTreasureIsPaidInSilverAndOffersItselfAgainOnlyWhileSilverLasts) {
    RecordCentre::SetRecord(RecordType::Silver, 30, 0);
    UITreasure* page = Open(Chest(Stage, 32, {20.f}, {1, 2, 2, 4}));
    Land();
    EXPECT_EQ(SpriteOf(Part("Open/Custome/Icon")), "icon_Silver");
    EXPECT_EQ(TextOf(Part("Open/Custome/Text")), "20");
    EXPECT_EQ(TextOf(Part("Open/Custome/ownCount")), "Owned: 30");
    Tap(Part("Open"));
    EXPECT_EQ(RecordCentre::CheckRecord(RecordType::Silver, 0), 10);
    // Silver leaves no spending event, unlike the coin purchase.
    EXPECT_TRUE(sdk->events.empty());
    OpenAllCases();
    EXPECT_FALSE(Shown(Part("Open"))) << "10 silver do not buy another";
    EXPECT_TRUE(Shown(Part("Back")));
    EXPECT_EQ(page->recordCostValue, 20);
}

// Opened by name the page is handed no chest, so it has to find one itself.
TEST_F(TreasureTest, ShownByNameItOpensTheStageTreasureOfTheCurrentWorld) {
    ASSERT_NE(WQUIPage::ShowPageByName("UITreasure"), nullptr);
    UITreasure* page = WQUIPage::GetPage<UITreasure>();
    ASSERT_TRUE(page->tmpItem);
    EXPECT_EQ(page->tmpItem->Type, Stage);
    EXPECT_EQ(page->tmpItem->World, 1);
}

TEST_F(TreasureTest, TheRollWeighsTheLeastAdvancedUnitsMostAndStopsDrawsThatCannotEnd) {
    // The weight falls evenly from the lowest level to the highest: three steps take off 198 each
    // time, from 696 to 498 to 300. Where lowest and highest are equal there is no spread, and the
    // weight is 1.
    EXPECT_EQ(RechargeVODictionary::CardWeight(2, 2, 8), 696);
    EXPECT_EQ(RechargeVODictionary::CardWeight(5, 2, 8), 498);
    EXPECT_EQ(RechargeVODictionary::CardWeight(8, 2, 8), 300);
    EXPECT_EQ(RechargeVODictionary::CardWeight(4, 4, 4), 1);

    engine::log::SetLevel(spdlog::level::warn);
    engine::log::Capture log;
    // More kinds than there are units: the kinds found, then "Break".
    const TreasureRoll::UnitCards many = TreasureRoll::RollUnitCards(Chest(Card, 0, {}, {500, 0, 1, 4}));
    EXPECT_EQ(log.Count("Break"), 1);
    EXPECT_FALSE(many.empty());
    // Every kind at its cap below the total: "Break {weights}", no kind past the cap.
    log.Clear();
    // One kind capped at 3 can never reach the 50 cards asked for, so the draw has to give up
    // instead of looping on.
    const TreasureRoll::UnitCards capped = TreasureRoll::RollUnitCards(Chest(Card, 0, {}, {1, 50, 2, 3}));
    ASSERT_EQ(capped.size(), 1u);
    EXPECT_EQ(capped[0].second, 3);
    // The trailing space tells this message, which goes on with the weights, from the bare "Break"
    // above.
    EXPECT_EQ(log.Count("Break "), 1);
    // No unit kinds asked: only the drops, in roll order, kept types only.
    const TreasureRoll::Cases drops = TreasureRoll::Roll(Chest(Card, 0, {}, {0, 0, 0, 0, FragmentDrop, 3, 3001, 2}));
    // Five rolls leave three cases, keyed -1, -2 and -3 in roll order.
    ASSERT_EQ(drops.size(), 3u) << "drop 3001 gives unit rewards of type 0, never kept";
    for (std::size_t i = 0; i < drops.size(); ++i) EXPECT_EQ(drops[i].first, -static_cast<std::int32_t>(i) - 1);
    EXPECT_TRUE(TreasureRoll::Roll(Chest(Card, 0, {}, {0, 0, 0, 0})).empty());
}

TEST_F(TreasureTest, WithoutAnOpenUnitTheChestGivesItsDropsAndNoMadeUpCards) {
    // Before the first world every unit is still locked.
    Normal().MaxMap = 0;
    engine::log::SetLevel(spdlog::level::warn);
    engine::log::Capture log;
    const TreasureRoll::Cases cases = TreasureRoll::Roll(Chest(Card, 0, {}, {2, 6, 2, 4, HeroFragmentDrop, 1}));
    // The two unit kinds asked for yield no case at all, leaving the single drop with its negative
    // key.
    ASSERT_EQ(cases.size(), 1u);
    EXPECT_LT(cases[0].first, 0);
    EXPECT_TRUE(log.Contains("no open unit can take cards"));
}

} // namespace
} // namespace treasure_test
