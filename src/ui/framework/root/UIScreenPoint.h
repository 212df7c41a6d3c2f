#pragma once
#include "engine/scene/Math.h"

namespace engine {
class RectTransform;
}

namespace KV {

struct UIScreenPoint {
    // Casts a UI-space screen point straight into the screen onto the plane of the
    // rectangle; false when the plane is edge-on to the screen or behind the point.
    static bool ScreenPointToWorldPointInRectangle(const engine::RectTransform& rect, engine::Vector2 screenPoint,
                                                   engine::Vector3& worldPoint);
};

} // namespace KV
