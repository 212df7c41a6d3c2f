#pragma once
#include <cstdint>

namespace KV {

// The offer types of the recharge table.
enum class RechargeType : std::int32_t {
    Card = 0,
    Frag = 1,
    Equip = 2,
    Coin = 3,
    Diamond = 4,
    DailySell = 5,
    StageTreasure = 100,
    Farming = 200,
    Strength = 300,
    DailyGift = 1001,
    // Contents a gift names by recharge id (cards to roll, drops to roll); no page lists them.
    GiftContents = 1100,
};

} // namespace KV
