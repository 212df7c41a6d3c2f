/*
 * Checks how an offer's payment bits, its price list and the player's keys and coins decide which
 * currency is asked for and how much of it. The records are built from literals, so no page or
 * loaded table is needed.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/tables/recharge/RechargeVO.h"
#include "ui/lobby/mall/MallPrice.h"

using namespace KV;

namespace {

RechargeVO Offer(std::vector<std::int32_t> cost, std::vector<float> price) {
    RechargeVO vo;
    vo.CostType = std::move(cost);
    vo.Price = std::move(price);
    return vo;
}

// Comparing words instead of enum values makes a failed check readable. A kind without a case of
// its own reads as None.
std::string Name(MallPayment kind) {
    switch (kind) {
        case MallPayment::AD: return "AD";
        case MallPayment::Key: return "Key";
        case MallPayment::Coin: return "Coin";
        case MallPayment::Diamond: return "Diamond";
        default: return "None";
    }
}

TEST(MallPriceTest, TheKindFollowsTheBitsAndWhatThePlayerHolds) {
    struct Case {
        std::vector<std::int32_t> cost;
        std::vector<float> price;
        int keys, coins;
        MallPayment kind;
        int charged;
    };
    // The first cost value holds the bits: 1 video, 2 keys, 4 coins, 8 diamonds. Keys are chosen
    // when they suffice, then coins, then diamonds. With bits 14 and prices 3, 300 and 30, 0 keys
    // and 299 coins both fall short, so 30 diamonds are asked.
    const Case cases[] = {
        {{1, 4, 3}, {}, 99, 99, MallPayment::AD, 0},
        {{3}, {5.f}, 99, 99, MallPayment::AD, 0},  // the video bit wins
        {{2}, {5.f}, 0, 0, MallPayment::Key, 5},   // keys only: keys even when short
        {{4}, {7.9f}, 0, 0, MallPayment::Coin, 7}, // prices are cut to whole numbers
        {{8}, {9.f}, 0, 0, MallPayment::Diamond, 9},
        {{6}, {3.f, 300.f}, 3, 0, MallPayment::Key, 3},
        {{6}, {3.f, 300.f}, 2, 0, MallPayment::Coin, 300},  // no diamond bit: coins even when short
        {{10}, {3.f, 30.f}, 2, 999, MallPayment::Diamond, 30},
        {{12}, {100.f, 10.f}, 0, 100, MallPayment::Coin, 100},
        {{12}, {100.f, 10.f}, 0, 99, MallPayment::Diamond, 100},  // without the key bit the first price
        {{14}, {3.f, 300.f, 30.f}, 3, 0, MallPayment::Key, 3},
        {{14}, {3.f, 300.f, 30.f}, 0, 300, MallPayment::Coin, 300},
        {{14}, {3.f, 300.f, 30.f}, 0, 299, MallPayment::Diamond, 30},
        {{0}, {2.f}, 0, 0, MallPayment::Key, 2},
    };
    for (const Case& c : cases) {
        const RechargeVO vo = Offer(c.cost, c.price);
        SCOPED_TRACE(::testing::Message() << "bits " << c.cost[0] << ", " << c.keys << " keys, " << c.coins << " coins");
        const MallPayment kind = MallPrice::Kind(vo, c.keys, c.coins);
        EXPECT_EQ(Name(kind), Name(c.kind));
        // The price is looked up for the kind just returned. A video offer charges 0 even when a
        // price is listed.
        EXPECT_EQ(MallPrice::PriceIn(vo, kind), c.charged);
    }
}

TEST(MallPriceTest, UnknownBitsAndMissingPricesAreRecognised) {
    EXPECT_TRUE(MallPrice::HasKnownBits(Offer({2 | 32}, {1.f})));
    EXPECT_FALSE(MallPrice::HasKnownBits(Offer({16}, {1.f})));
    EXPECT_FALSE(MallPrice::HasKnownBits(Offer({64 | 2}, {1.f})));
    // Bits 6 allow keys and coins, but the single price belongs to the keys, so coins have none.
    const RechargeVO keysOnlyPriced = Offer({6}, {3.f});
    EXPECT_TRUE(MallPrice::Priced(keysOnlyPriced, MallPayment::Key));
    EXPECT_FALSE(MallPrice::Priced(keysOnlyPriced, MallPayment::Coin));
    EXPECT_FALSE(MallPrice::Priced(Offer({8}, {}), MallPayment::Diamond));
    EXPECT_TRUE(MallPrice::Priced(Offer({14}, {1.f, 2.f, 3.f}), MallPayment::Diamond));
}

} // namespace
