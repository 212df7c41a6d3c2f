#pragma once
#include <functional>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/Time.h"
#include "engine/input/ScriptedInput.h"
#include "support/battle/ManualClock.h"

namespace testing_support {

// A finger down on the first world point, moved through the others one frame apart and
// lifted on the last (each point shown on the screen by `screenOf`); the frames run
// until the feed is over, and one more.
inline void TouchPath(engine::ScriptedInput& feed, ManualClock& clock, const std::vector<glm::vec3>& path,
                      const std::function<engine::Vector2(const glm::vec3&)>& screenOf) {
    const float frame = clock.Frame();
    float at = engine::Time::unscaledTime() + frame;
    feed.Down(at, screenOf(path.front()));
    for (std::size_t i = 1; i < path.size(); ++i) feed.Move(at += frame, screenOf(path[i]));
    feed.Up(at += frame, screenOf(path.back()));
    while (!feed.Finished()) clock.Step();
    clock.Step();
}

} // namespace testing_support
