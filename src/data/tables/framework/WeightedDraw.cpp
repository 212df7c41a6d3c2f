/*
 * Turns a list of weights into a chosen index by drawing a number and walking the list until the
 * weights use it up. The Pick methods sum the weights, draw and hand the number to the matching
 * Walk method, which holds no randomness and gives the same index for the same draw. TryInOrder
 * draws anew at each entry instead. Sums are 64-bit, so adding many 32-bit weights does not
 * overflow before Upper narrows the bound to int.
 */
#include "data/tables/framework/WeightedDraw.h"

#include <algorithm>
#include <limits>

#include "core/helpers/RandomHelper.h"

namespace KV {
namespace {

// The generator draws ints; a sum beyond that range is clamped (no table comes near).
int Upper(std::int64_t sum) {
    // The bound is one past the sum, so weights adding up to 5 give 6.
    const std::int64_t top = std::numeric_limits<int>::max();
    return static_cast<int>(sum + 1 > top ? top : sum + 1);
}

} // namespace

std::int64_t WeightedDraw::Sum(const std::vector<std::int32_t>& weights) {
    std::int64_t sum = 0;
    for (std::int32_t w : weights) sum += w;
    return sum;
}

std::vector<std::size_t> WeightedDraw::PickDistinctFromZero(const std::vector<std::int32_t>& weights,
                                                          std::int32_t count, int drawLimit, bool& stopped) {
    std::vector<std::size_t> chosen;
    stopped = false;
    for (int draws = 0; static_cast<std::int32_t>(chosen.size()) < count; ++draws) {
        // Repeats and failed picks use up draws too, so the limit ends the loop when fewer than
        // count entries can be reached. Reaching count on the last allowed draw leaves stopped
        // false, because the size is tested first.
        if (draws >= drawLimit) {
            stopped = true;
            break;
        }
        const int pick = PickFromZero(weights);
        if (pick < 0) continue;
        const auto at = static_cast<std::size_t>(pick);
        if (std::find(chosen.begin(), chosen.end(), at) == chosen.end()) chosen.push_back(at);
    }
    return chosen;
}

// With weights 2 and 3, draws 1 and 2 give index 0 and draws 3 to 5 give index 1. For draws of 1
// or more, an entry of weight 0 is passed over.
int WeightedDraw::WalkFromOne(const std::vector<std::int32_t>& weights, std::int64_t draw) {
    for (std::size_t i = 0; i < weights.size(); ++i) {
        draw -= weights[i];
        if (draw <= 0) return static_cast<int>(i);
    }
    return -1;
}

int WeightedDraw::PickFromOne(const std::vector<std::int32_t>& weights) {
    return PickFromOne(RandomHelper::Stream(), weights);
}

int WeightedDraw::PickFromOne(RandomStream& random, const std::vector<std::int32_t>& weights) {
    if (weights.empty()) return -1;
    const std::int64_t sum = Sum(weights);
    // Without a positive sum nothing is chosen and no number is drawn, unlike PickFromZero, which
    // then walks with 0.
    if (sum <= 0) return -1;
    return WalkFromOne(weights, random.RandomNumber(1, Upper(sum)));
}

int WeightedDraw::WalkFromZero(const std::vector<std::int32_t>& weights, std::int64_t draw) {
    for (std::size_t i = 0; i < weights.size(); ++i) {
        draw -= weights[i];
        if (draw < 1) return static_cast<int>(i);
    }
    return -1;
}

int WeightedDraw::PickFromZero(const std::vector<std::int32_t>& weights) {
    return PickFromZero(RandomHelper::Stream(), weights);
}

int WeightedDraw::PickFromZero(RandomStream& random, const std::vector<std::int32_t>& weights) {
    if (weights.empty()) return -1;
    const std::int64_t sum = Sum(weights);
    // With weights 0 and 0 the walk starts at 0 and takes index 0 without using the generator.
    return WalkFromZero(weights, sum <= 0 ? 0 : random.RandomNumber(0, Upper(sum)));
}

int WeightedDraw::TryInOrder(const std::vector<std::int32_t>& weights) {
    return TryInOrder(RandomHelper::Stream(), weights);
}

int WeightedDraw::TryInOrder(RandomStream& random, const std::vector<std::int32_t>& weights) {
    std::int64_t sum = Sum(weights);
    for (std::size_t i = 0; i < weights.size(); ++i) {
        if (sum <= 0) return -1;
        // With weights 2 and 3, the first draw is out of 5 and takes index 0 on 1 or 2. Otherwise
        // the sum falls to 3, and the second weight reaches any draw from 1 to 3.
        const int a = random.RandomNumber(1, Upper(sum));
        if (weights[i] >= a) return static_cast<int>(i);
        sum -= weights[i];
    }
    return -1;
}

} // namespace KV
