#pragma once
#include <cstdint>
#include <optional>
#include <random>
#include <vector>

namespace KV {

// One seeded random stream. Its draws are the same on every standard library for a
// given seed: each draw takes the generator's next value modulo its span.
class RandomStream {
public:
    explicit RandomStream(std::uint64_t seed) : generator_(seed) {}

    void Seed(std::uint64_t seed) { generator_.seed(seed); }
    std::mt19937_64& Generator() { return generator_; }

    // A value of [lower, upper); lower when the span is empty.
    int RandomNumber(int lower, int upper);
    // A value of [lower, upper) in steps of 1/1000.
    float RandomFloat(float lower, float upper);
    std::uint64_t RandUInt64();
    std::int64_t RandInt64();
    std::vector<int> GetRandomsIn(int start, int end, int count);
    // `count` different values of [start, end) in random order; none when count > end - start.
    std::optional<std::vector<int>> GetSeparateRandomsIn(int start, int end, int count);

    template <typename T>
    std::vector<T> GetRandomArray(const std::vector<T>& paramArray, int count) {
        if (static_cast<int>(paramArray.size()) < count) return paramArray;
        auto picks = GetSeparateRandomsIn(0, static_cast<int>(paramArray.size()), count);
        std::vector<T> out;
        out.reserve(count);
        for (int i : *picks) out.push_back(paramArray[i]);
        return out;
    }

    // Shuffles in place by a hole walk; the result is always a permutation.
    template <typename T>
    void ArrayRandomer(std::vector<T>& array) {
        int n = static_cast<int>(array.size());
        if (n == 0) return;
        int h = RandomNumber(0, n);
        T kept = array[h];
        for (int i = 0; i < n; ++i) {
            int r = RandomNumber(0, n);
            array[h] = array[r];
            h = r;
        }
        array[h] = kept;
    }

private:
    std::mt19937_64 generator_;
};

} // namespace KV
