#pragma once
#include "engine/core/Application.h"
#include "engine/core/Time.h"

namespace testing_support {

// Game time driven by hand: every step is one application frame of a fixed length,
// so the timer, the update systems and the time triggers all see the same clock.
class ManualClock {
public:
    explicit ManualClock(float frame = 1.f / 60.f) : frame_(frame) {}

    float Frame() const { return frame_; }
    // Runs n frames.
    void Step(int n = 1) {
        for (int i = 0; i < n; ++i) engine::Application::Instance().Frame(frame_);
    }
    // Runs frames until at least `seconds` of frame time have passed; answers how many.
    int Advance(float seconds) {
        int n = 0;
        for (float t = 0.f; t + frame_ * 0.5f < seconds; t += frame_, ++n) Step();
        return n;
    }
    static void TimeScale(float scale) { engine::Time::setTimeScale(scale); }

private:
    float frame_;
};

} // namespace testing_support
