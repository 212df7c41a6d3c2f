#include "engine/render/MemoryStats.h"

#include <malloc.h>

namespace engine {

std::int64_t MemoryStats::TotalReserved() {
    struct mallinfo2 m = mallinfo2();
    return static_cast<std::int64_t>(m.arena + m.hblkhd);
}

std::int64_t MemoryStats::TotalAllocated() {
    struct mallinfo2 m = mallinfo2();
    return static_cast<std::int64_t>(m.uordblks + m.hblkhd);
}

std::int64_t MemoryStats::TotalUnusedReserved() {
    struct mallinfo2 m = mallinfo2();
    return static_cast<std::int64_t>(m.fordblks);
}

} // namespace engine
