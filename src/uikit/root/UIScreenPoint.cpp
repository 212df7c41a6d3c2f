/*
 * Turns a screen point into a world point on a rectangle's plane by building a ray, from the
 * canvas camera or from far in front of an overlay, and intersecting it with that plane.
 */
#include "uikit/root/UIScreenPoint.h"

#include <cmath>

#include "engine/physics/Ray.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace KV {

bool UIScreenPoint::ScreenPointToWorldPointInRectangle(const engine::RectTransform& rect, engine::Vector2 screenPoint,
                                                       const engine::Canvas* canvas, engine::Vector3& worldPoint) {
    engine::Ray ray;
    if (canvas && canvas->UsesCamera()) {
        ray = canvas->worldCamera()->ScreenPointToRay({screenPoint.x, screenPoint.y, 0.f});
    } else {
        // An overlay canvas is seen from in front of the screen, looking along +z.
        constexpr float Far = 100000.f;
        ray = engine::Ray({screenPoint.x, screenPoint.y, -Far}, {0.f, 0.f, 1.f});
    }
    const engine::Vector3 normal = rect.forward();
    const float facing = glm::dot(ray.direction, normal);
    if (std::abs(facing) < 1e-6f) return false;
    // The sign of facing cancels out in this quotient, so both sides of the rectangle can be hit;
    // worldPoint is written only on success.
    const float t = glm::dot(rect.position() - ray.origin, normal) / facing;
    if (t < 0.f) return false;
    worldPoint = ray.GetPoint(t);
    return true;
}

} // namespace KV
