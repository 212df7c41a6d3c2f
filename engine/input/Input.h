#pragma once
#include <memory>
#include <string_view>
#include <vector>

#include "engine/input/InputBackend.h"
#include "engine/input/Touch.h"

namespace engine {

// The pointer state of the current frame, built once per frame (at FrameOrder::Input)
// from the events of the current backend. Touches follow the usual life: Began on the
// frame the finger goes down, Moved or Stationary while it is held, Ended (or Canceled)
// on the frame it goes up, gone on the next. A finger that goes down and up within one
// frame is seen Began in that frame and Ended in the next, so no tap is lost.
//
// The mouse is finger 0: with its left button held it is a touch; without, it only
// moves the mouse position. The axes "Mouse X" and "Mouse Y" are the primary pointer's
// movement this frame in pixels times `MouseAxisScale`.
class Input {
public:
    static constexpr float MouseAxisScale = 0.1f;

    static int touchCount();
    // A default touch for an index out of range.
    static Touch GetTouch(int index);
    static const std::vector<Touch>& touches();
    // When off (the default of a phone game is on; the input service turns it off),
    // only the first finger down is reported.
    static bool multiTouchEnabled();
    static void setMultiTouchEnabled(bool enabled);
    static bool touchSupported() { return true; }

    static Vector3 mousePosition();
    // Button 0 is the left button (finger 0).
    static bool GetMouseButton(int button);
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);
    // "Mouse X" and "Mouse Y"; 0 for any other name.
    static float GetAxis(std::string_view name);

    // Where events come from; null for none. The scripted feed and the window set it.
    // A new source takes over with no finger down: the touches the old one held are
    // canceled on the next update.
    static void SetBackend(std::shared_ptr<InputBackend> backend);
    static const std::shared_ptr<InputBackend>& Backend();
    // Queues an event for the next update (the window's event pump uses it too).
    static void Push(const PointerEvent& event);

    // Builds this frame's state. The application loop calls it through its hook; tests
    // that drive frames need not call it.
    static void Update();
    // Forgets every touch, event, backend and the frame hook.
    static void Reset();
};

} // namespace engine
