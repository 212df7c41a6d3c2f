#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace KV {

// Which daily gifts were taken on one local day, as the save object keeps it in its
// text "RechageDaily": the Unix seconds at which the day's state was started, then
// for every gift taken that day, in the order of taking, "|" + recharge id + ":" +
// the Unix seconds of taking ("T|7:T1|12:T2"). An empty text means no state.
struct DailyGiftState {
    std::int64_t DailyRefreshTime = 0;
    // Recharge id and the time it was taken, in the order of taking; an id at most once.
    std::vector<std::pair<std::int32_t, std::int64_t>> RechargeDailyBuy;

    // The state of a text; none for an empty text or one that does not follow the
    // format (a field that is not a decimal number, a missing ":", an empty field).
    static std::optional<DailyGiftState> Read(const std::string& text);
    std::string Write() const;

    bool Taken(std::int32_t rechargeId) const;
    // Enters the gift with its time; a gift already entered keeps its place.
    void Take(std::int32_t rechargeId, std::int64_t seconds);
};

} // namespace KV
