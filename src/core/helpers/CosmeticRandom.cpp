/*
 * Draws integers and floats from one generator, advancing it once for each non-empty range.
 */
#include "core/helpers/CosmeticRandom.h"

#include <limits>
#include <utility>

namespace KV {

int CosmeticRandom::Range(int a, int b) {
    if (b <= a) return a;
    // The span is computed in 64 bits because b - a can exceed an int.
    const auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(b) - a);
    return static_cast<int>(a + static_cast<std::int64_t>(generator_() % span));
}

float CosmeticRandom::Range(float a, float b) {
    if (b < a) std::swap(a, b);
    // Equal ends return without using up a draw.
    if (!(b > a)) return a;
    const double unit =
        static_cast<double>(generator_()) / static_cast<double>(std::numeric_limits<std::uint64_t>::max());
    return static_cast<float>(a + (static_cast<double>(b) - a) * unit);
}

CosmeticRandom& CosmeticRandom::Stream() {
    static CosmeticRandom stream;
    return stream;
}

} // namespace KV
