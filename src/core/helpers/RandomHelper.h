#pragma once
#include <cstdint>
#include <optional>
#include <random>
#include <string>
#include <vector>

namespace KV {

// The shared pseudo-random generator of the process. Ranges [a, b) include a and
// exclude b. Seeded from the clock on first use unless Seed() ran before.
class RandomHelper {
public:
    static void Seed(std::uint64_t seed);
    static std::mt19937_64& Generator();

    static int RandomNumber(int lower, int upper);
    static float RandomFloat(float lower, float upper);
    static std::uint64_t RandUInt64();
    static std::int64_t RandInt64();
    static std::vector<int> GetRandomsIn(int start, int end, int count);
    // `count` different values of [start, end) in random order; none when count > end - start.
    static std::optional<std::vector<int>> GetSeparateRandomsIn(int start, int end, int count);

    template <typename T>
    static std::vector<T> GetRandomArray(const std::vector<T>& paramArray, int count) {
        if (static_cast<int>(paramArray.size()) < count) return paramArray;
        auto picks = GetSeparateRandomsIn(0, static_cast<int>(paramArray.size()), count);
        std::vector<T> out;
        out.reserve(count);
        for (int i : *picks) out.push_back(paramArray[i]);
        return out;
    }

    // Shuffles in place by a hole walk; the result is always a permutation.
    template <typename T>
    static void ArrayRandomer(std::vector<T>& array) {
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

    static std::string GenerateRandomString(int length);
    static std::string GenerateNumber(int length);
    static std::string GetStrRandomSurname(const std::vector<std::string>& chars, int length);
    static std::vector<std::string> getStringToList(const std::string& str, char chr);

    static inline const std::string constant = "0123456789abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ";
    static inline const std::string constant1 = "0123456789";
};

} // namespace KV
