#pragma once
#include <cstdint>

namespace KV {

// When a limited lobby offer may next be taken and how often it was taken today.
class GiftStruct {
public:
    GiftStruct() = default;
    GiftStruct(std::int32_t idx, std::int64_t nextTime, std::int32_t cnt);
    GiftStruct(const GiftStruct& giftStruct) = default;
    GiftStruct& operator=(const GiftStruct&) = default;

    std::int32_t Index = 0;
    // Whole seconds since the Unix epoch; 0 when no time is set.
    std::int64_t NextTime = 0;
    std::int32_t Count = 0;

    bool IsValueEqual(const GiftStruct& giftStruct) const;
    // With 0: sets the current time unless a time is already set (then false).
    // Otherwise sets that time.
    bool StartPhysRecoverCount(std::int64_t timeTick);
    // NextTime lies before the current second.
    bool IsAvailable() const;
    // Clears a set time; false when none was set.
    bool EndPhysRecoverCount();
    // Reads a daily offer whose NextTime is its last take plus `coolDown` seconds: a
    // cool-down that ends later than now + `coolDown` (taken while the clock ran
    // ahead) ends at now + `coolDown`, and the uses start again at 0 on a day other
    // than the day of the last take. True when either changed.
    bool ReadDaily(std::int64_t coolDown);
};

} // namespace KV
