/*
 * Answers distance, angle, side and ray questions about points in space. Distance2D and
 * DistanceOfPointToVector first drop the height through IgnoreYAxis, while Angle and RayCastSphere
 * work in all three dimensions. Nothing is stored between calls, so the functions can be used in
 * any order.
 */
#include "core/helpers/PositionHelper.h"

#include <algorithm>
#include <cmath>

namespace KV {

float PositionHelper::Distance2D(const engine::Transform& a, const engine::Transform& b) {
    return Distance2D(a.position(), b.position());
}

float PositionHelper::Distance2D(const engine::Vector3& a, const engine::Vector3& b) {
    return glm::length(IgnoreYAxis(a) - IgnoreYAxis(b));
}

engine::Quaternion PositionHelper::AngleToQuaternion(int angle) { return GetAngleToQuaternion(static_cast<float>(angle)); }

engine::Quaternion PositionHelper::GetAngleToQuaternion(float angle) {
    return engine::math::Euler(0.f, -angle, 0.f) * engine::math::Euler(0.f, 90.f, 0.f);
}

engine::Quaternion PositionHelper::GetVector3ToQuaternion(const engine::Vector3& source, const engine::Vector3& dire) {
    engine::Vector3 d = dire - source;
    // Normalizing a difference this short would divide by almost zero. Callers must expect the
    // all-zero value, which is not a valid rotation.
    if (glm::length(d) < engine::math::Epsilon) return engine::Quaternion(0.f, 0.f, 0.f, 0.f);
    return engine::math::LookRotation(glm::normalize(d), engine::math::Up());
}

float PositionHelper::Angle(const engine::Vector3& from, const engine::Vector3& to) {
    float denom = std::sqrt(glm::dot(from, from) * glm::dot(to, to));
    if (denom < 1e-15f) return 0.f;
    // Rounding can push the quotient just past 1 for parallel vectors, and acos would then return
    // NaN.
    float c = std::clamp(glm::dot(from, to) / denom, -1.f, 1.f);
    return glm::degrees(std::acos(c));
}

// From +z to +x the cross product points up, giving 90; from +x to +z the answer is 270. Equal
// directions give 360, as their cross product is zero.
float PositionHelper::Vector3ToAngle360(const engine::Vector3& from, const engine::Vector3& to) {
    float angle = Angle(from, to);
    return glm::cross(from, to).y > 0.f ? angle : 360.f - angle;
}

float PositionHelper::DistanceOfPointToVector(const engine::Vector3& startPoint, const engine::Vector3& endPoint,
                                              const engine::Vector3& point) {
    engine::Vector2 a = IgnoreYAxis(startPoint), b = IgnoreYAxis(endPoint), p = IgnoreYAxis(point);
    engine::Vector2 ab = b - a;
    float len = glm::length(ab);
    if (len < engine::math::Epsilon) return glm::length(p - a);
    engine::Vector2 ap = p - a;
    // The cross product over the base length is the height of the triangle: ab (4, 0) and ap (1,
    // 3) give 12 / 4 = 3.
    return std::abs(ab.x * ap.y - ab.y * ap.x) / len;
}

float PositionHelper::GGTheorem(float x, float y) { return std::sqrt(x * x + y * y); }

// The direction must have unit length. With the centre 10 ahead and 3 aside and radius 5, perp2 is
// 9 and dist is 10 - sqrt(25 - 9) = 6. An entry point behind the origin gives a negative dist and
// still true.
bool PositionHelper::RayCastSphere(const engine::Ray& ray, const engine::Vector3& center, float radius, float& dist) {
    engine::Vector3 oc = center - ray.origin;
    float along = glm::dot(oc, ray.direction);
    float perp2 = glm::dot(oc, oc) - along * along;
    float r2 = radius * radius;
    if (perp2 >= r2) {
        dist = 0.f;
        return false;
    }
    dist = along - std::sqrt(r2 - perp2);
    return true;
}

bool PositionHelper::PointOnLeftSideOfVector(const engine::Vector3& vector3, const engine::Vector3& originPoint,
                                             const engine::Vector3& point) {
    // Left of a ground direction (x, z), seen from above with z ahead, is (-z, x).
    engine::Vector2 left(-vector3.z, vector3.x);
    engine::Vector2 to(point.x - originPoint.x, point.z - originPoint.z);
    return glm::dot(left, to) > 0.f;
}

} // namespace KV
