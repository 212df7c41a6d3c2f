#include "core/hub/IdGenerator.h"

#include <uuid/uuid.h>

#include <random>

namespace KV {
namespace {
std::int64_t g_instanceId = 100000;
std::uint64_t g_uniqueId = 100;
} // namespace

std::uint64_t IdGenerator::GenerateUniqueID() { return ++g_uniqueId; }

std::int64_t IdGenerator::GenerateInstanceId() { return ++g_instanceId; }

std::uint64_t IdGenerator::GetGuidULong() {
    // A version-4 GUID drawn from a generator seeded once from the system's entropy:
    // reading the entropy source for every object made pooled objects costly to create.
    static std::mt19937_64 generator = [] {
        uuid_t seed;
        uuid_generate_random(seed);
        std::seed_seq seq(seed, seed + sizeof(uuid_t));
        return std::mt19937_64(seq);
    }();
    unsigned char id[16];
    for (int half = 0; half < 2; ++half) {
        std::uint64_t bits = generator();
        for (int i = 0; i < 8; ++i) id[half * 8 + i] = static_cast<unsigned char>(bits >> (8 * i));
    }
    id[6] = static_cast<unsigned char>((id[6] & 0x0F) | 0x40);  // version 4
    id[8] = static_cast<unsigned char>((id[8] & 0x3F) | 0x80);  // RFC 4122 variant
    std::uint64_t value = 0;
    for (int i = 7; i >= 0; --i) value = (value << 8) | id[i];
    return value;
}

std::unordered_map<std::type_index, int>& IdGenerator::typeCounters() {
    static std::unordered_map<std::type_index, int> counters;
    return counters;
}

void IdGenerator::Reset() {
    g_instanceId = 100000;
    g_uniqueId = 100;
    typeCounters().clear();
}

} // namespace KV
