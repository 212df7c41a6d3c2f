#pragma once
#include <cstdint>
#include <typeindex>
#include <unordered_map>

namespace KV {

// Process-wide id counters. The units of a fight take their unique ids from the
// fight's own counter (IBattleBody) instead. Main thread only.
class IdGenerator {
public:
    // Adds 1 and returns the new value; the first is 101.
    static std::uint64_t GenerateUniqueID();
    // Adds 1 and returns the new value; the first is 100001.
    static std::int64_t GenerateInstanceId();
    // A new GUID's first eight bytes read as a little-endian number.
    static std::uint64_t GetGuidULong();

    template <typename T>
    static int GenerateTypeID(const T&) {
        return typeCounters()[std::type_index(typeid(T))]++;
    }

    // Back to the start values (fresh process in tests).
    static void Reset();

private:
    static std::unordered_map<std::type_index, int>& typeCounters();
};

} // namespace KV
