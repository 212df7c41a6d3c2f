#pragma once
#include "engine/scene/Math.h"

namespace engine {
class Canvas;
class RectTransform;
} // namespace engine

namespace KV {

struct UIScreenPoint {
    // Casts a screen point (UI pixels, y up) through the camera of `canvas` (straight
    // into the screen for a canvas without one) onto the plane of the rectangle; false
    // when the plane is edge-on to the cast or behind it.
    static bool ScreenPointToWorldPointInRectangle(const engine::RectTransform& rect, engine::Vector2 screenPoint,
                                                   const engine::Canvas* canvas, engine::Vector3& worldPoint);
};

} // namespace KV
