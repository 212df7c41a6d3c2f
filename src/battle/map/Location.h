/*
 * Gives grid searches a small value type for cells, with equality and a hash so that it can key
 * unordered containers.
 */
#pragma once
#include <cstddef>
#include <cstdint>
#include <functional>

namespace KV {

// A cell of a search grid: column x, row y.
struct Location {
    std::int32_t x = 0;
    std::int32_t y = 0;

    constexpr Location() = default;
    constexpr Location(std::int32_t px, std::int32_t py) : x(px), y(py) {}

    // The "no location" value (-10000, -10000).
    static const Location Null;
    // Both axes must lie below -9999: (-10000, 5) is not null.
    constexpr bool IsNull() const { return x < -9999 && y < -9999; }
    constexpr bool EqualAnother(const Location& other) const { return x == other.x && y == other.y; }

    friend constexpr bool operator==(const Location& a, const Location& b) { return a.EqualAnother(b); }
    friend constexpr Location operator+(const Location& a, const Location& b) { return {a.x + b.x, a.y + b.y}; }
};

// Defined outside the struct because Location is incomplete within its own body.
inline constexpr Location Location::Null{-10000, -10000};

} // namespace KV

template <>
struct std::hash<KV::Location> {
    std::size_t operator()(const KV::Location& l) const noexcept {
        // Going through unsigned 32 bits stops a negative y from sign-extending over x: (1, -1)
        // packs to 0x00000001FFFFFFFF.
        const auto ux = static_cast<std::uint32_t>(l.x);
        const auto uy = static_cast<std::uint32_t>(l.y);
        return std::hash<std::uint64_t>{}((static_cast<std::uint64_t>(ux) << 32) | uy);
    }
};
