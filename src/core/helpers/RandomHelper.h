#pragma once
#include <cstdint>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "core/helpers/RandomStream.h"

namespace KV {

// The shared pseudo-random generator of the process. Ranges [a, b) include a and
// exclude b. Seeded from the clock on first use unless Seed() ran before.
class RandomHelper {
public:
    static void Seed(std::uint64_t seed);
    // The process's stream.
    static RandomStream& Stream();
    static std::mt19937_64& Generator() { return Stream().Generator(); }

    static int RandomNumber(int lower, int upper) { return Stream().RandomNumber(lower, upper); }
    static float RandomFloat(float lower, float upper) { return Stream().RandomFloat(lower, upper); }
    static std::uint64_t RandUInt64() { return Stream().RandUInt64(); }
    static std::int64_t RandInt64() { return Stream().RandInt64(); }
    static std::vector<int> GetRandomsIn(int start, int end, int count) {
        return Stream().GetRandomsIn(start, end, count);
    }
    // `count` different values of [start, end) in random order; none when count > end - start.
    static std::optional<std::vector<int>> GetSeparateRandomsIn(int start, int end, int count) {
        return Stream().GetSeparateRandomsIn(start, end, count);
    }
    template <typename T>
    static std::vector<T> GetRandomArray(const std::vector<T>& paramArray, int count) {
        return Stream().GetRandomArray(paramArray, count);
    }
    // Shuffles in place by a hole walk; the result is always a permutation.
    template <typename T>
    static void ArrayRandomer(std::vector<T>& array) {
        Stream().ArrayRandomer(array);
    }

    static std::string GenerateRandomString(int length);
    static std::string GenerateNumber(int length);
    static std::string GetStrRandomSurname(const std::vector<std::string>& chars, int length);
    static std::vector<std::string> getStringToList(const std::string& str, char chr);

    static inline const std::string constant = "0123456789abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ";
    static inline const std::string constant1 = "0123456789";
};

} // namespace KV
