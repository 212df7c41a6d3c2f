#pragma once
#include <cstdint>

#include "data/store/RecordType.h"

namespace KV {

struct RechargeVO;

// How a mall offer is paid: by watching a video, or with keys, coins or diamonds.
enum class MallPayment { None, AD, Key, Coin, Diamond };

// The payment bits and prices of a mall record. The bits of CostType[0]: AD 1, Key 2,
// Coin 4, Diamond 8, Silver 32. Prices are listed in bit order: the key price first,
// then the coin price, then the diamond price, each present only with its bit. Prices
// are charged as whole numbers.
struct MallPrice {
    static constexpr std::int32_t AD = 1, Key = 2, Coin = 4, Diamond = 8, Silver = 32;
    static constexpr std::int32_t Known = AD | Key | Coin | Diamond | Silver;

    // The payment bits; 0 without a cost list.
    static std::int32_t Bits(const RechargeVO& vo);
    // False for bits outside the known ones: such a record gets no row.
    static bool HasKnownBits(const RechargeVO& vo);

    // The price in each currency; 0 where the record lists none.
    static std::int32_t KeyPrice(const RechargeVO& vo);
    static std::int32_t CoinPrice(const RechargeVO& vo);
    static std::int32_t DiamondPrice(const RechargeVO& vo);
    static std::int32_t PriceIn(const RechargeVO& vo, MallPayment kind);
    // Whether the record lists a price in that currency.
    static bool Priced(const RechargeVO& vo, MallPayment kind);

    // The way the offer is paid for a player holding `keys` and `coins`: a video when
    // its bit is set; else keys while the player has enough of them (or when neither
    // coins nor diamonds are allowed), then coins while enough of them (or when
    // diamonds are not allowed), else diamonds.
    static MallPayment Kind(const RechargeVO& vo, std::int32_t keys, std::int32_t coins);
    // The same for the player's current keys and coins.
    static MallPayment KindNow(const RechargeVO& vo);

    // The record a currency kind is counted in (None for a video).
    static RecordType Record(MallPayment kind);
};

} // namespace KV
