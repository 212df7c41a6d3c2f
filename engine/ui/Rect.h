#pragma once
#include <algorithm>

#include "engine/render/Rect.h"
#include "engine/scene/Math.h"

namespace engine {

// The rectangle between two corners.
inline Rect RectMinMax(Vector2 lo, Vector2 hi) { return Rect::MinMaxRect(lo.x, lo.y, hi.x, hi.y); }
// The overlap of two rectangles (empty when they do not meet).
inline Rect Intersect(const Rect& a, const Rect& b) {
    Vector2 lo = glm::max(a.min(), b.min());
    Vector2 hi = glm::max(glm::min(a.max(), b.max()), lo);
    return RectMinMax(lo, hi);
}

// Inner margins of a layout group, in canvas units.
struct RectOffset {
    int left = 0, right = 0, top = 0, bottom = 0;
    int horizontal() const { return left + right; }
    int vertical() const { return top + bottom; }
};

// Where content sits inside a rectangle.
enum class TextAnchor { UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft, LowerCenter, LowerRight };

// 0, 0.5 or 1 along x (axis 0) or y from the top (axis 1).
inline float AlignmentOnAxis(TextAnchor a, int axis) {
    int i = static_cast<int>(a);
    return axis == 0 ? static_cast<float>(i % 3) * 0.5f : static_cast<float>(i / 3) * 0.5f;
}

} // namespace engine
