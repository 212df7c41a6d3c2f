#include "core/helpers/RandomHelper.h"

#include <chrono>

namespace KV {
namespace {
std::optional<std::mt19937_64>& gen() {
    static std::optional<std::mt19937_64> g;
    return g;
}
} // namespace

void RandomHelper::Seed(std::uint64_t seed) { gen().emplace(seed); }

std::mt19937_64& RandomHelper::Generator() {
    auto& g = gen();
    if (!g) g.emplace(static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()));
    return *g;
}

int RandomHelper::RandomNumber(int lower, int upper) {
    if (upper <= lower) return lower;
    // A plain modulo keeps draws identical across standard libraries for a given seed.
    std::uint64_t span = static_cast<std::uint64_t>(static_cast<std::int64_t>(upper) - lower);
    return static_cast<int>(lower + static_cast<std::int64_t>(Generator()() % span));
}

float RandomHelper::RandomFloat(float lower, float upper) {
    return static_cast<float>(RandomNumber(static_cast<int>(lower * 1000.f), static_cast<int>(upper * 1000.f))) / 1000.f;
}

std::uint64_t RandomHelper::RandUInt64() {
    std::uint64_t v = 0;
    for (int i = 0; i < 8; ++i) v |= (Generator()() & 0xFFull) << (8 * i);
    return v;
}

std::int64_t RandomHelper::RandInt64() { return static_cast<std::int64_t>(RandUInt64()); }

std::vector<int> RandomHelper::GetRandomsIn(int start, int end, int count) {
    std::vector<int> out;
    for (int i = 0; i < count; ++i) out.push_back(RandomNumber(start, end));
    return out;
}

std::optional<std::vector<int>> RandomHelper::GetSeparateRandomsIn(int start, int end, int count) {
    int n = end - start;
    if (count > n) return std::nullopt;
    std::vector<int> pool(n);
    for (int i = 0; i < n; ++i) pool[i] = start + i;
    std::vector<int> out;
    for (int i = 0; i < count; ++i) {
        int r = RandomNumber(0, n - i);
        out.push_back(pool[r]);
        pool[r] = pool[n - 1 - i];
    }
    return out;
}

std::string RandomHelper::GenerateRandomString(int length) {
    std::string s;
    for (int i = 0; i < length; ++i) s += constant[RandomNumber(0, static_cast<int>(constant.size()))];
    return s;
}

std::string RandomHelper::GenerateNumber(int length) {
    std::string s;
    for (int i = 0; i < length; ++i) s += constant1[RandomNumber(0, static_cast<int>(constant1.size()))];
    return s;
}

std::string RandomHelper::GetStrRandomSurname(const std::vector<std::string>& chars, int length) {
    std::string s;
    if (chars.empty()) return s;
    for (int i = 0; i < length; ++i) s += chars[RandomNumber(0, static_cast<int>(chars.size()))];
    return s;
}

std::vector<std::string> RandomHelper::getStringToList(const std::string& str, char chr) {
    std::vector<std::string> out;
    std::string cur;
    for (char c : str) {
        if (c == chr) {
            out.push_back(cur);
            cur.clear();
        } else {
            cur += c;
        }
    }
    out.push_back(cur);
    return out;
}

} // namespace KV
