/*
 * Plays a time-sorted list of pointer events into the input layer, with next_ marking the first
 * one not yet delivered. Tap and Drag break down into Add calls.
 */
#include "engine/input/ScriptedInput.h"

#include <algorithm>

#include "engine/core/Time.h"

namespace engine {

ScriptedInput& ScriptedInput::Add(float time, PointerEvent::Kind kind, Vector2 position, int fingerId) {
    Action a{time, PointerEvent{kind, fingerId, position}};
    // The search starts at next_, so delivered actions never shift and one added with a past time
    // goes out on the next poll. Equal times keep the order of adding.
    auto at = std::upper_bound(actions_.begin() + static_cast<std::ptrdiff_t>(next_), actions_.end(), time,
                               [](float t, const Action& x) { return t < x.time; });
    actions_.insert(at, a);
    return *this;
}

ScriptedInput& ScriptedInput::Tap(float time, Vector2 position, float hold, int fingerId) {
    Down(time, position, fingerId);
    return Up(time + hold, position, fingerId);
}

ScriptedInput& ScriptedInput::Drag(float time, Vector2 from, Vector2 to, float duration, int steps, int fingerId) {
    Down(time, from, fingerId);
    if (steps < 1) steps = 1;
    for (int i = 1; i <= steps; ++i) {
        float f = static_cast<float>(i) / static_cast<float>(steps);
        Move(time + duration * f, from + (to - from) * f, fingerId);
    }
    // The finger lifts one step after the last move: a drag at 1.0 lasting 0.5 in 10 steps ends
    // its moves at 1.5 and lifts at 1.55.
    return Up(time + duration + duration / static_cast<float>(steps), to, fingerId);
}

void ScriptedInput::Poll(std::vector<PointerEvent>& out) {
    // A small tolerance so that an action at a multiple of the frame step lands on
    // that frame despite float rounding.
    float now = Time::unscaledTime() + 1e-5f;
    while (next_ < actions_.size() && actions_[next_].time <= now) {
        out.push_back(actions_[next_].event);
        ++next_;
    }
}

} // namespace engine
