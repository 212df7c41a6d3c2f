/*
 * Keeps one clock for the process and moves it one frame per Advance call; the getters read what
 * that call left behind.
 */
#include "engine/core/Time.h"

namespace engine {
namespace {
struct Clock {
    float delta = 0.f;
    float unscaledDelta = 0.f;
    // The totals are doubles so that small frame steps still add up in a long run.
    double time = 0.0;
    double unscaledTime = 0.0;
    float scale = 1.f;
    std::uint64_t frames = 0;
    float fixedStep = 0.02f;
};
Clock& clock() {
    static Clock c;
    return c;
}
} // namespace

float Time::deltaTime() { return clock().delta; }
float Time::unscaledDeltaTime() { return clock().unscaledDelta; }
float Time::time() { return static_cast<float>(clock().time); }
float Time::unscaledTime() { return static_cast<float>(clock().unscaledTime); }
double Time::realtimeSinceStartup() { return clock().unscaledTime; }
float Time::timeScale() { return clock().scale; }
void Time::setTimeScale(float scale) { clock().scale = scale < 0.f ? 0.f : scale; }
std::uint64_t Time::frameCount() { return clock().frames; }
float Time::fixedDeltaTime() { return clock().fixedStep; }
// A step of zero or less is ignored and the former one stays.
void Time::setFixedDeltaTime(float step) { clock().fixedStep = step > 0.f ? step : clock().fixedStep; }

void Time::Advance(float realDelta) {
    Clock& c = clock();
    if (realDelta < 0.f) realDelta = 0.f;
    c.unscaledDelta = realDelta;
    // A real step of 0.02 at scale 0.5 gives 0.01; at scale 0 game time stands still while
    // unscaled time and the frame count go on.
    c.delta = realDelta * c.scale;
    c.unscaledTime += realDelta;
    c.time += static_cast<double>(c.delta);
    ++c.frames;
}

void Time::Reset() { clock() = Clock{}; }

} // namespace engine
