#pragma once
#include <optional>

#include "engine/physics/Ray.h"
#include "engine/scene/Bounds.h"
#include "engine/scene/Math.h"

namespace engine {

// A collider's volume in world space.
struct Shape {
    enum class Kind { Box, Sphere, Capsule };
    Kind kind = Kind::Sphere;
    Vector3 center{0.f};      // box and sphere
    Vector3 axes[3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};  // box: unit axes
    Vector3 halfExtents{0.f}; // box
    Vector3 p0{0.f}, p1{0.f}; // capsule: the ends of its core segment
    float radius = 0.f;       // sphere and capsule

    static Shape Box(const Vector3& center, const Vector3& halfExtents, const Quaternion& rotation);
    static Shape Sphere(const Vector3& center, float radius);
    static Shape Capsule(const Vector3& p0, const Vector3& p1, float radius);

    Bounds bounds() const;
    // The point of the shape nearest to `p` (p itself when inside).
    Vector3 ClosestPoint(const Vector3& p) const;
};

struct ShapeHit {
    float distance;
    Vector3 normal;
};

namespace shapes {
// Touching counts as overlapping.
bool Overlap(const Shape& a, const Shape& b);
// The first entry of the ray into the shape within maxDistance; none when the ray
// misses or starts inside.
std::optional<ShapeHit> Raycast(const Shape& s, const Ray& ray, float maxDistance);
float SegmentSegmentDistance(const Vector3& a0, const Vector3& a1, const Vector3& b0, const Vector3& b1);
float PointSegmentDistance(const Vector3& p, const Vector3& a, const Vector3& b);
} // namespace shapes

} // namespace engine
