#pragma once
#include <cstdint>
#include <vector>

namespace KV {

// One daily-sell offer of the day: the record it was rolled from, its key (a unit
// id for card offers, a reward type for goods) and values (the amount first).
// A bought offer keeps its amount negative in Values[0]; Bought also marks an
// offer whose amount is 0.
struct DailySellOffer {
    std::int32_t RecordID = 0;
    std::int32_t Key = 0;
    std::vector<std::int32_t> Values;
    bool Bought = false;
};

} // namespace KV
