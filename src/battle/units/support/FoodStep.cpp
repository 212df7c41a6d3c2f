/*
 * Recycles footprint records first in, first out: In resets and queues them, Fetch reuses them.
 */
#include "battle/units/support/FoodStep.h"

#include "core/media/GameObjectExtension.h"

namespace KV {

std::deque<std::unique_ptr<FoodStep>>& FoodStep::Pool() {
    // Idle records; main thread only.
    static std::deque<std::unique_ptr<FoodStep>> pool;
    return pool;
}

std::unique_ptr<FoodStep> FoodStep::Fetch() {
    auto& pool = Pool();
    if (pool.empty()) return std::make_unique<FoodStep>();
    std::unique_ptr<FoodStep> step = std::move(pool.front());
    pool.pop_front();
    return step;
}

// Clearing Go keeps a second call from destroying the decal twice. Both type fields keep their old
// values, so the next user must set them.
void FoodStep::Destroy() {
    if (Go) GameObjectExtension::Destroy(Go);
    endProcessCount = 0;
    Life = -1.f;
    Go = nullptr;
}

void FoodStep::In(std::unique_ptr<FoodStep> step) {
    if (!step) return;
    step->Destroy();
    Pool().push_back(std::move(step));
}

// Swapping with an empty queue also frees its storage.
void FoodStep::ReleasePool() { std::deque<std::unique_ptr<FoodStep>>().swap(Pool()); }

std::size_t FoodStep::PooledCount() { return Pool().size(); }

} // namespace KV
