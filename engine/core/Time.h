#pragma once
#include <cstdint>

namespace engine {

// The game clock. Game time is scaled by the time scale; real time is not.
// It advances only when the application loop runs a frame, so a run driven
// with a fixed frame step is reproducible.
class Time {
public:
    static float deltaTime();
    static float unscaledDeltaTime();
    static float time();
    static float unscaledTime();
    static double realtimeSinceStartup();
    static float timeScale();
    static void setTimeScale(float scale);
    static std::uint64_t frameCount();
    static float fixedDeltaTime();
    static void setFixedDeltaTime(float step);

    // Called by the application loop at the start of each frame.
    static void Advance(float realDelta);
    // Back to the start of a run (tests and fresh boots).
    static void Reset();
};

} // namespace engine
