/*
 * Intersects a ray along +z with the rectangle's plane; a hit may lie outside the rectangle's
 * edges.
 */
#include "ui/framework/root/UIScreenPoint.h"

#include <cmath>

#include "engine/ui/RectTransform.h"

namespace KV {

bool UIScreenPoint::ScreenPointToWorldPointInRectangle(const engine::RectTransform& rect, engine::Vector2 screenPoint,
                                                       engine::Vector3& worldPoint) {
    // The UI is seen from in front of the screen, looking along +z.
    constexpr float Far = 100000.f;
    const engine::Vector3 origin(screenPoint.x, screenPoint.y, -Far);
    const engine::Vector3 direction(0.f, 0.f, 1.f);
    const engine::Vector3 normal = rect.forward();
    const float facing = glm::dot(direction, normal);
    // Avoids dividing by almost zero; worldPoint stays unchanged on failure.
    if (std::abs(facing) < 1e-6f) return false;
    // For a plane facing the ray at z = 5, t is 100005 and the hit lands at z = 5.
    const float t = glm::dot(rect.position() - origin, normal) / facing;
    if (t < 0.f) return false;
    worldPoint = origin + direction * t;
    return true;
}

} // namespace KV
