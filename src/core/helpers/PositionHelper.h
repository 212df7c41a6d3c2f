#pragma once
#include "engine/physics/Ray.h"
#include "engine/scene/Math.h"
#include "engine/scene/Transform.h"

namespace KV {

// Conversions between the ground plane and space, angles and distances.
struct PositionHelper {
    static engine::Vector3 RayCastV2ToV3(const engine::Vector2& pos) { return {pos.x, 0.f, pos.y}; }
    static engine::Vector3 RayCastXYToV3(float x, float y) { return {x, 0.f, y}; }
    static engine::Vector3 RayCastV3ToV3(const engine::Vector3& pos) { return {pos.x, 0.f, pos.z}; }
    static engine::Vector2 IgnoreYAxis(const engine::Vector3& v) { return {v.x, v.z}; }
    static float Distance2D(const engine::Transform& a, const engine::Transform& b);
    static float Distance2D(const engine::Vector3& a, const engine::Vector3& b);
    // The turn by 90 - angle degrees about the vertical.
    static engine::Quaternion AngleToQuaternion(int angle);
    static engine::Quaternion GetAngleToQuaternion(float angle);
    // The look rotation from `source` towards `dire`; all zero when the points are equal.
    static engine::Quaternion GetVector3ToQuaternion(const engine::Vector3& source, const engine::Vector3& dire);
    // The angle between the vectors when from x to points up, else 360 minus it.
    static float Vector3ToAngle360(const engine::Vector3& from, const engine::Vector3& to);
    // Ground-plane distance of `point` from the line through the two points.
    static float DistanceOfPointToVector(const engine::Vector3& startPoint, const engine::Vector3& endPoint,
                                         const engine::Vector3& point);
    static float GGTheorem(float x, float y);
    // Whether the ray's line passes closer than `radius` to `center`; `dist` is then the
    // distance along the ray to where it enters the sphere, else 0.
    static bool RayCastSphere(const engine::Ray& ray, const engine::Vector3& center, float radius, float& dist);
    // Whether `point` lies left of the line through `originPoint` along `vector3`, looking
    // along it from above.
    static bool PointOnLeftSideOfVector(const engine::Vector3& vector3, const engine::Vector3& originPoint,
                                        const engine::Vector3& point);
    // The angle between two vectors in degrees, 0 to 180 (0 for a zero vector).
    static float Angle(const engine::Vector3& from, const engine::Vector3& to);
};

} // namespace KV
