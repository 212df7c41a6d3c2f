/*
 * Converts the day's taken gifts between the saved text and a list, and answers whether a gift is
 * in it. Read accepts a text as a whole or not at all, and enters its gifts through Take, so a
 * loaded list keeps the same one-entry-per-id rule as a live one.
 */
#include "ui/rewards/daily/DailyGiftState.h"

#include <algorithm>
#include <charconv>
#include <string_view>

namespace KV {
namespace {

// A whole field of decimal digits (a leading "-" allowed) that fits the type.
template <typename T>
bool Number(std::string_view field, T& value) {
    if (field.empty()) return false;
    const char* end = field.data() + field.size();
    auto [at, error] = std::from_chars(field.data(), end, value);
    // Both checks are needed: "12x" parses as 12 but stops before the end, and a number too large
    // for the type sets the error.
    return error == std::errc() && at == end;
}

} // namespace

std::optional<DailyGiftState> DailyGiftState::Read(const std::string& text) {
    if (text.empty()) return std::nullopt;
    DailyGiftState state;
    std::string_view rest(text);
    std::size_t bar = rest.find('|');
    // Without a bar the whole text is the start time, so "100" is a valid state with no gifts.
    if (!Number(rest.substr(0, bar), state.DailyRefreshTime)) return std::nullopt;
    while (bar != std::string_view::npos) {
        rest.remove_prefix(bar + 1);
        bar = rest.find('|');
        const std::string_view field = rest.substr(0, bar);
        const std::size_t colon = field.find(':');
        // A trailing bar, as in "100|", leaves an empty last field and is refused here.
        if (colon == std::string_view::npos) return std::nullopt;
        std::int32_t id = 0;
        std::int64_t seconds = 0;
        if (!Number(field.substr(0, colon), id) || !Number(field.substr(colon + 1), seconds)) return std::nullopt;
        state.Take(id, seconds);
    }
    return state;
}

std::string DailyGiftState::Write() const {
    std::string text = std::to_string(DailyRefreshTime);
    for (const auto& [id, seconds] : RechargeDailyBuy)
        text.append("|").append(std::to_string(id)).append(":").append(std::to_string(seconds));
    return text;
}

bool DailyGiftState::Taken(std::int32_t rechargeId) const {
    // Looks at the id alone; whether the state belongs to today is for the caller to check.
    return std::any_of(RechargeDailyBuy.begin(), RechargeDailyBuy.end(),
                       [rechargeId](const auto& entry) { return entry.first == rechargeId; });
}

void DailyGiftState::Take(std::int32_t rechargeId, std::int64_t seconds) {
    for (auto& entry : RechargeDailyBuy) {
        if (entry.first == rechargeId) {
            entry.second = seconds;
            return;
        }
    }
    RechargeDailyBuy.emplace_back(rechargeId, seconds);
}

} // namespace KV
