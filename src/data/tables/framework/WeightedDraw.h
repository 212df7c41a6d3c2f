#pragma once
#include <cstdint>
#include <vector>

namespace KV {

class RandomStream;

// The weighted choices of the tables, over a list of weights in order. Each answers
// the index of the chosen entry, or -1 when none is chosen. Draws come from the stream
// given (a fight's), else from the shared generator (RandomHelper).
struct WeightedDraw {
    static int PickFromOne(RandomStream& random, const std::vector<std::int32_t>& weights);
    static int PickFromZero(RandomStream& random, const std::vector<std::int32_t>& weights);
    static int TryInOrder(RandomStream& random, const std::vector<std::int32_t>& weights);

    // Draw a from 1 to the sum; walk subtracting weights; the entry at which a
    // drops to 0 or below is taken.
    static int PickFromOne(const std::vector<std::int32_t>& weights);
    static int WalkFromOne(const std::vector<std::int32_t>& weights, std::int64_t draw);

    // Draw a from 0 to the sum; walk subtracting weights; the entry at which a
    // falls below 1 is taken (a draw of 0 falls on the first entry).
    static int PickFromZero(const std::vector<std::int32_t>& weights);
    static int WalkFromZero(const std::vector<std::int32_t>& weights, std::int64_t draw);

    // Tries the entries in order, each with a fresh draw from 1 to the weight not
    // yet passed over; an entry whose weight reaches its draw is taken.
    static int TryInOrder(const std::vector<std::int32_t>& weights);

    // PickFromZero until `count` different entries are chosen or `drawLimit` draws
    // were made (then `stopped` is set); the chosen indices in the order chosen.
    static std::vector<std::size_t> PickDistinctFromZero(const std::vector<std::int32_t>& weights, std::int32_t count,
                                                         int drawLimit, bool& stopped);

    static std::int64_t Sum(const std::vector<std::int32_t>& weights);
};

} // namespace KV
