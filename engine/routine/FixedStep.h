#pragma once
#include <cstdint>
#include <functional>
#include <vector>

namespace engine {

// The fixed-step clock: at FrameOrder::Physics each frame it runs as many steps of
// Time::fixedDeltaTime as the frame's game time covers (at most a third of a second's
// worth), calling its listeners in order key order on every step.
class FixedStep {
public:
    using Listener = std::function<void()>;
    static constexpr float MaximumFrameTime = 1.f / 3.f;

    static FixedStep& Instance();
    static void Reset();

    int AddListener(int order, Listener listener);
    void RemoveListener(int id);
    // Steps run since the start.
    std::uint64_t stepCount() const { return steps_; }

    ~FixedStep();
    FixedStep(const FixedStep&) = delete;
    FixedStep& operator=(const FixedStep&) = delete;

private:
    FixedStep();
    void Frame();
    struct Entry {
        int id;
        int order;
        Listener listener;
    };
    std::vector<Entry> listeners_;
    int nextId_ = 1;
    double accumulated_ = 0.0;
    std::uint64_t steps_ = 0;
    int hook_ = 0;
};

} // namespace engine
