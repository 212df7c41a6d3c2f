/*
 * One function-local atomic, shared by all pool kinds, records the first calling thread's id.
 */
#include "core/collections/PoolThread.h"

#include <atomic>
#include <cstdlib>
#include <thread>

#include "engine/core/Log.h"

namespace KV {

void CheckPoolThread(const char* pool) {
    static std::atomic<std::thread::id> owner{};
    const std::thread::id self = std::this_thread::get_id();
    std::thread::id expected{};
    // A failed exchange loads the stored owner into expected, so the owner's later calls pass too.
    if (owner.compare_exchange_strong(expected, self) || expected == self) return;
    engine::log::Error("{} used off the main thread; the spare pools are main-thread only", pool);
    engine::log::Logger()->flush();
    std::abort();
}

} // namespace KV
