#pragma once
#include "engine/scene/Math.h"

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

// One finger on the screen (the mouse with its button held counts as finger 0).
// Positions are in screen pixels with the origin at the bottom left, y up.
struct Touch {
    int fingerId = 0;
    Vector2 position{0.f};
    Vector2 rawPosition{0.f};
    // Movement since the previous frame.
    Vector2 deltaPosition{0.f};
    // Seconds since the touch last changed.
    float deltaTime = 0.f;
    int tapCount = 1;
    TouchPhase phase = TouchPhase::Began;
};

// What a backend reports: a finger (or the mouse button) went down, moved, went up
// or was taken away by the system; `Hover` moves the mouse with no button held.
struct PointerEvent {
    enum class Kind { Down, Move, Up, Cancel, Hover };
    Kind kind = Kind::Down;
    int fingerId = 0;
    Vector2 position{0.f};
};

} // namespace engine
