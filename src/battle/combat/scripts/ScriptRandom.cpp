/*
 * Draws numbers from RandomHelper's generator; the float form divides a draw by the largest 64-bit
 * value to get a share of the span, so 0.5 between 2 and 6 gives 4.
 */
#include "battle/combat/scripts/ScriptRandom.h"

#include <limits>
#include <utility>

#include "core/helpers/RandomHelper.h"

namespace KV {

int ScriptRandom::Range(int a, int b) { return RandomHelper::RandomNumber(a, b); }

float ScriptRandom::Range(float a, float b) {
    if (b < a) std::swap(a, b);
    // Equal ends return here without using up a draw.
    if (!(b > a)) return a;
    const double unit = static_cast<double>(RandomHelper::Generator()()) /
                        static_cast<double>(std::numeric_limits<std::uint64_t>::max());
    return static_cast<float>(a + (static_cast<double>(b) - a) * unit);
}

} // namespace KV
