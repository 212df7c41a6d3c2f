#pragma once
#include "engine/scene/Math.h"

namespace engine {

// What the input layer asks of the user interface: whether a pointer is over one of
// its elements. The UI's event system implements it and makes itself current while it
// is enabled; with none current nothing is over the UI.
class UiHitTest {
public:
    virtual ~UiHitTest() = default;
    // The pointer of that finger (the mouse is 0) was over a UI element when the UI
    // last processed it.
    virtual bool IsPointerOverGameObject(int pointerId) const = 0;
    // A UI ray cast at the screen position (pixels, origin bottom left) hits anything.
    virtual bool RaycastAny(const Vector2& screenPosition) const = 0;

    static UiHitTest* Current();
    // Not owned; pass null to clear (only the current one clears itself).
    static void SetCurrent(UiHitTest* hitTest);
    static void ClearCurrent(const UiHitTest* hitTest);
};

} // namespace engine
