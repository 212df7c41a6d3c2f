/*
 * Reads numbers out of result cells by the cell's kind; null and blob cells give none. Text is
 * stripped of outer blanks and one leading plus, then std::from_chars must use it up to its last
 * character. ToInt32 narrows what ToInt64 returns.
 */
#include "data/store/DbRows.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <string_view>

namespace KV {
namespace {
std::string_view trimmed(std::string_view s) {
    const char* blanks = " \t\r\n";
    auto a = s.find_first_not_of(blanks);
    if (a == std::string_view::npos) return {};
    auto b = s.find_last_not_of(blanks);
    return s.substr(a, b - a + 1);
}
// A number's text without its leading "+"; a second sign after it ("+-5") leaves no number.
std::string_view withoutPlus(std::string_view s) {
    // std::from_chars takes a leading minus but not a plus, so the plus goes here.
    if (s.empty() || s.front() != '+') return s;
    s.remove_prefix(1);
    if (!s.empty() && (s.front() == '-' || s.front() == '+')) return {};
    return s;
}
} // namespace

std::optional<std::int64_t> DbValue::ToInt64() const {
    switch (kind) {
        case Kind::Integer: return integer;
        case Kind::Float:
            // 3.0 gives 3 and 3.5 gives none. The bound lies just under 2^63, about 9.22e18, so
            // the cast cannot overflow.
            if (std::isfinite(real) && std::floor(real) == real && std::fabs(real) < 9.2e18)
                return static_cast<std::int64_t>(real);
            return std::nullopt;
        case Kind::Text: {
            std::string_view s = withoutPlus(trimmed(text));
            std::int64_t v = 0;
            auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
            // " +42 " gives 42; "42x" stops short of the end, and a number too large sets `ec`, so
            // both give none.
            if (s.empty() || ec != std::errc{} || p != s.data() + s.size()) return std::nullopt;
            return v;
        }
        default: return std::nullopt;
    }
}

std::optional<std::int32_t> DbValue::ToInt32() const {
    auto v = ToInt64();
    if (!v || *v < std::numeric_limits<std::int32_t>::min() || *v > std::numeric_limits<std::int32_t>::max())
        return std::nullopt;
    return static_cast<std::int32_t>(*v);
}

std::optional<double> DbValue::ToDouble() const {
    switch (kind) {
        case Kind::Integer: return static_cast<double>(integer);
        case Kind::Float: return real;
        case Kind::Text: {
            std::string_view s = withoutPlus(trimmed(text));
            double v = 0;
            // Fractions and exponents pass here: "1e3" gives 1000, while ToInt64 gives none for
            // it.
            auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
            if (s.empty() || ec != std::errc{} || p != s.data() + s.size()) return std::nullopt;
            return v;
        }
        default: return std::nullopt;
    }
}

} // namespace KV
