/*
 * Solves a parabola through two points and samples it by horizontal distance. SetFromEnd derives
 * the flight time, the ground velocity and the starting vertical speed b; GetPosition then
 * evaluates the arc from those fields. A vertical_v of 0 marks the absence of an arc, so
 * SetFromEnd has to succeed before samples mean anything.
 */
#include "battle/combat/bullets/DestinyParabolaRay.h"

#include <cmath>

#include "engine/core/Log.h"

namespace KV {

DestinyParabolaRay::DestinyParabolaRay() : AObject("DestinyParabolaRay") {}

bool DestinyParabolaRay::SetFromEnd(const Vector3& _form, const Vector3& _to, float _v, float _g) {
    time = 0.f;
    from = _form;
    to = _to;
    vertical_v = _v;
    g = _g;
    const Vector2 d(to.x - from.x, to.z - from.z);
    const float distance = std::sqrt(d.x * d.x + d.y * d.y);
    // The negated comparisons also catch NaN, which a plain "<= 0" test would let through to the
    // division.
    if (!(distance > 0.f) || !(vertical_v > 0.f) || !std::isfinite(distance) || !std::isfinite(vertical_v)) {
        engine::log::Error("DestinyParabolaRay: no arc from ({}, {}, {}) to ({}, {}, {}) at speed {}: "
                           "the horizontal distance and the speed must be above 0",
                           from.x, from.y, from.z, to.x, to.y, to.z, vertical_v);
        vertical_v = 0.f;
        vertical_Vct = Vector2(0.f);
        b = 0.f;
        return false;
    }
    const float t = distance / vertical_v;
    vertical_Vct = d / t;
    const double T = t;
    // Solves to.y = from.y + b*T + 0.5*g*T*T for b. From (0,0,0) to (10,0,0) at speed 5 with g =
    // -10, T is 2 and b is 10; at z = 5 the height is 5 and the vertical speed 0, the top of the
    // arc.
    b = static_cast<float>((static_cast<double>(to.y) - from.y - 0.5 * g * T * T) / T);
    return true;
}

// z is not clamped to the arc's length: a larger value continues the same parabola beyond the end
// point.
void DestinyParabolaRay::GetPosition(float z, Vector3& pos, Vector3& rot) {
    if (!(vertical_v > 0.f)) {
        pos = Vector3(0.f);
        rot = Vector3(0.f);
        return;
    }
    const float t = z / vertical_v;
    time = t;
    const double td = t;
    pos.y = static_cast<float>(0.5 * g * td * td + from.y + td * b);
    temVX = vertical_Vct * t;
    pos.x = from.x + temVX.x;
    pos.z = from.z + temVX.y;
    rot = Vector3(vertical_Vct.x, g * t + b, vertical_Vct.y);
}

void DestinyParabolaRay::Clear() {
    time = 0.f;
    from = Vector3(0.f);
    to = Vector3(0.f);
    vertical_v = 0.f;
    vertical_Vct = Vector2(0.f);
    g = 0.f;
    b = 0.f;
    temVX = Vector2(0.f);
}

void DestinyParabolaRay::OnDormancy() { Clear(); }

void DestinyParabolaRay::OnDispose() {
    Clear();
    AObject::OnDispose();
}

} // namespace KV
