/*
 * Keeps one random stream for the whole process and builds random texts from it. Every draw here
 * goes through Stream(), which creates the stream on demand, so a repeatable run has to call
 * Seed() before the first draw.
 */
#include "core/helpers/RandomHelper.h"

#include <chrono>

namespace KV {
namespace {
std::optional<RandomStream>& stream() {
    static std::optional<RandomStream> s;
    return s;
}
} // namespace

// Replaces a stream already in use, so the sequence starts again from the new seed.
void RandomHelper::Seed(std::uint64_t seed) { stream().emplace(seed); }

RandomStream& RandomHelper::Stream() {
    auto& s = stream();
    if (!s) s.emplace(static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()));
    return *s;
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
    // RandomNumber(0, 0) answers 0, which would index an empty list.
    if (chars.empty()) return s;
    for (int i = 0; i < length; ++i) s += chars[RandomNumber(0, static_cast<int>(chars.size()))];
    return s;
}

// Empty fields are kept: "a,,b" split at ',' gives "a", "" and "b", and an empty text gives one
// empty entry.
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
