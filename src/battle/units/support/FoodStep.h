#pragma once
#include <cstdint>
#include <deque>
#include <memory>

#include "contracts/FootStepsShapeType.h"

namespace engine {
class GameObject;
}

namespace KV {

// The phase of a footprint mark: the mark a step leaves, or one of the fading marks after it.
enum class FootStepsProcessType : std::int32_t { None = 0, Start = 1, End = 2 };

// The record of one footprint decal, reused through the class's own pool. The battle
// manager fills records when creatures step, ages them and hands them back. Main thread only.
class FoodStep {
public:
    // The fading marks after a Start mark.
    static constexpr std::int32_t EndProcessCount = 5;

    KV::FootStepsShapeType FoodStepsShapeType = KV::FootStepsShapeType::None;
    KV::FootStepsProcessType FootStepsProcessType = KV::FootStepsProcessType::None;
    // The number of a fading mark (1 to 5); 0 for a Start mark.
    std::int32_t endProcessCount = 0;
    // Seconds left; -1 once handed back.
    float Life = -1.f;
    engine::GameObject* Go = nullptr;

    // The oldest pooled record, or a new one.
    static std::unique_ptr<FoodStep> Fetch();
    // Destroys the record's decal, resets it and queues it at the end of the pool; none is ignored.
    static void In(std::unique_ptr<FoodStep> step);
    // Empties the pool.
    static void ReleasePool();
    static std::size_t PooledCount();
    // The reset of In, without pooling.
    void Destroy();

private:
    static std::deque<std::unique_ptr<FoodStep>>& Pool();
};

} // namespace KV
