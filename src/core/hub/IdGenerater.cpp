/*
 * Hands out ids from two process-wide counters and from random GUID bytes; Reset restores the
 * counters and empties the per-type counts.
 */
#include "core/hub/IdGenerater.h"

#include <uuid/uuid.h>

namespace KV {
namespace {
std::int64_t g_instanceId = 100000;
std::uint64_t g_uniqueId = 100;
} // namespace

std::uint64_t IdGenerater::GenerateUniqueID() { return ++g_uniqueId; }

std::int64_t IdGenerater::GenerateInstanceId() { return ++g_instanceId; }

std::uint64_t IdGenerater::GetGuidULong() {
    uuid_t id;
    uuid_generate_random(id);
    std::uint64_t value = 0;
    // Goes from byte 7 down to byte 0, which ends up lowest: bytes 01 02 followed by six zeros
    // give 0x0201, or 513.
    for (int i = 7; i >= 0; --i) value = (value << 8) | id[i];
    return value;
}

std::unordered_map<std::type_index, int>& IdGenerater::typeCounters() {
    static std::unordered_map<std::type_index, int> counters;
    return counters;
}

void IdGenerater::Reset() {
    g_instanceId = 100000;
    g_uniqueId = 100;
    typeCounters().clear();
}

} // namespace KV
