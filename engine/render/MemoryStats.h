#pragma once
#include <cstdint>

namespace engine {

// The process's memory figures, in bytes, from the allocator (or the resident size when
// the allocator reports none). There is no garbage-collected heap here: its size and
// use read as the allocator's heap.
class MemoryStats {
public:
    // Obtained from the system.
    static std::int64_t TotalReserved();
    // Handed out to the program.
    static std::int64_t TotalAllocated();
    // Obtained but not handed out.
    static std::int64_t TotalUnusedReserved();
    static std::int64_t ManagedHeapSize() { return TotalReserved(); }
    static std::int64_t ManagedHeapUsed() { return TotalAllocated(); }
};

} // namespace engine
