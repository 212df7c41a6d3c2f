#pragma once
#include <vector>

#include "engine/input/Touch.h"

namespace engine {

// A source of pointer events: the window's event pump, or a scripted feed. Polled
// once per frame, before any game code of the frame runs.
class InputBackend {
public:
    virtual ~InputBackend() = default;
    // Appends the events that happened since the last poll, oldest first.
    virtual void Poll(std::vector<PointerEvent>& out) = 0;
};

} // namespace engine
