#include "engine/render/MemoryStats.h"

#include <malloc.h>
#include <unistd.h>

#include <fstream>

namespace engine {
namespace {

// The resident size of the process, for allocators that report no figures of their
// own (as under the address sanitizer).
std::int64_t Resident() {
    std::ifstream statm("/proc/self/statm");
    std::int64_t size = 0, resident = 0;
    if (!(statm >> size >> resident)) return 0;
    return resident * static_cast<std::int64_t>(sysconf(_SC_PAGESIZE));
}

} // namespace

std::int64_t MemoryStats::TotalReserved() {
    struct mallinfo2 m = mallinfo2();
    auto bytes = static_cast<std::int64_t>(m.arena + m.hblkhd);
    return bytes > 0 ? bytes : Resident();
}

std::int64_t MemoryStats::TotalAllocated() {
    struct mallinfo2 m = mallinfo2();
    auto bytes = static_cast<std::int64_t>(m.uordblks + m.hblkhd);
    return bytes > 0 ? bytes : Resident();
}

std::int64_t MemoryStats::TotalUnusedReserved() {
    struct mallinfo2 m = mallinfo2();
    return static_cast<std::int64_t>(m.fordblks);
}

} // namespace engine
