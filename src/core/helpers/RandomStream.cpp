/*
 * Turns raw 64-bit generator values into ranged numbers, floats and picks. The ranged draws all go
 * through RandomNumber, and the number and order of draws decide what later calls return for a
 * given seed.
 */
#include "core/helpers/RandomStream.h"

namespace KV {

int RandomStream::RandomNumber(int lower, int upper) {
    if (upper <= lower) return lower;
    // Subtracting in 64 bits keeps a span wider than int from overflowing. For [5, 8) the span is
    // 3, and a generator value of 10 gives 5 + 10 % 3 = 6.
    std::uint64_t span = static_cast<std::uint64_t>(static_cast<std::int64_t>(upper) - lower);
    return static_cast<int>(lower + static_cast<std::int64_t>(generator_() % span));
}

float RandomStream::RandomFloat(float lower, float upper) {
    return static_cast<float>(RandomNumber(static_cast<int>(lower * 1000.f), static_cast<int>(upper * 1000.f))) / 1000.f;
}

std::uint64_t RandomStream::RandUInt64() {
    std::uint64_t v = 0;
    // Takes the low byte of eight draws, lowest byte first, so one call advances the generator by
    // eight.
    for (int i = 0; i < 8; ++i) v |= (generator_() & 0xFFull) << (8 * i);
    return v;
}

std::int64_t RandomStream::RandInt64() { return static_cast<std::int64_t>(RandUInt64()); }

std::vector<int> RandomStream::GetRandomsIn(int start, int end, int count) {
    std::vector<int> out;
    for (int i = 0; i < count; ++i) out.push_back(RandomNumber(start, end));
    return out;
}

std::optional<std::vector<int>> RandomStream::GetSeparateRandomsIn(int start, int end, int count) {
    int n = end - start;
    if (count > n) return std::nullopt;
    std::vector<int> pool(n);
    for (int i = 0; i < n; ++i) pool[i] = start + i;
    std::vector<int> out;
    for (int i = 0; i < count; ++i) {
        int r = RandomNumber(0, n - i);
        out.push_back(pool[r]);
        // The last value not yet picked fills the hole, so no value comes twice. From 10, 11, 12,
        // picking slot 0 leaves 12, 11 for the next draw.
        pool[r] = pool[n - 1 - i];
    }
    return out;
}

} // namespace KV
