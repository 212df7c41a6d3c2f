#include "FrameWallClock.h"

#include <cmath>

namespace app {

FrameWallClock::FrameWallClock(std::int64_t startUtcMilliseconds, float step)
    : start_(startUtcMilliseconds), step_(static_cast<double>(step)) {
    const engine::SystemWallClock system;
    clock_ = std::make_shared<engine::ManualWallClock>(start_, system.LocalOffsetSeconds(start_));
    engine::WallClock::Set(clock_);
}

FrameWallClock::~FrameWallClock() { engine::WallClock::Set(nullptr); }

void FrameWallClock::Advance() {
    ++frames_;
    clock_->SetUtcMilliseconds(start_ + std::llround(static_cast<double>(frames_) * step_ * 1000.0));
}

std::int64_t FrameWallClock::StartBefore(int frames, float step) {
    const engine::SystemWallClock system;
    const std::int64_t lead = frames > 0 ? std::llround(static_cast<double>(frames) * step * 1000.0) : 0;
    return system.UtcMilliseconds() - lead;
}

} // namespace app
