/*
 * Answers overlap, nearest-point and ray queries on world-space boxes, spheres and capsules. The
 * factories fill just the fields their kind uses, and each query switches on the kind to pick its
 * formula. Most queries reduce to a distance: a sphere is a point with a radius and a capsule is a
 * segment with a radius, so an overlap test compares a core distance with the sum of radii. Two
 * boxes use separating axes instead, and a ray against a box uses slabs. Nothing here keeps state
 * between calls, and the formulas rely on unit box axes and non-negative sizes.
 */
#include "engine/physics/Shape.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {

Shape Shape::Box(const Vector3& center, const Vector3& halfExtents, const Quaternion& rotation) {
    Shape s;
    s.kind = Kind::Box;
    s.center = center;
    // A negative extent would give std::clamp in ClosestOnBox a lower limit above its upper one,
    // which is undefined.
    s.halfExtents = glm::abs(halfExtents);
    s.axes[0] = rotation * math::Right();
    s.axes[1] = rotation * math::Up();
    s.axes[2] = rotation * math::Forward();
    return s;
}

Shape Shape::Sphere(const Vector3& center, float radius) {
    Shape s;
    s.kind = Kind::Sphere;
    s.center = center;
    s.radius = std::abs(radius);
    return s;
}

Shape Shape::Capsule(const Vector3& p0, const Vector3& p1, float radius) {
    Shape s;
    s.kind = Kind::Capsule;
    s.p0 = p0;
    s.p1 = p1;
    s.center = (p0 + p1) * 0.5f;
    s.radius = std::abs(radius);
    return s;
}

Bounds Shape::bounds() const {
    switch (kind) {
        case Kind::Box: {
            // Each world component sums what the three box axes contribute to it. A box with half
            // extents of 1 turned 45 degrees about Y reaches 0.707 + 0.707 = 1.414 along X.
            Vector3 ext = glm::abs(axes[0]) * halfExtents.x + glm::abs(axes[1]) * halfExtents.y +
                          glm::abs(axes[2]) * halfExtents.z;
            // Bounds is given the full size here, hence the doubling of the half extents.
            return Bounds(center, ext * 2.f);
        }
        case Kind::Sphere: return Bounds(center, Vector3(radius * 2.f));
        case Kind::Capsule: {
            Vector3 r(radius);
            // The box around both end spheres also holds the tube between them.
            return Bounds::FromMinMax(glm::min(p0, p1) - r, glm::max(p0, p1) + r);
        }
    }
    return Bounds();
}

namespace {
Vector3 ClosestOnSegment(const Vector3& p, const Vector3& a, const Vector3& b) {
    Vector3 ab = b - a;
    float len2 = glm::dot(ab, ab);
    // A segment with no real length counts as its first point, which also avoids a division by
    // zero.
    if (len2 < 1e-12f) return a;
    // The projection is a fraction of the segment. With a at x=0, b at x=4 and p at x=6, it is 24
    // / 16 = 1.5 and clamps to 1, the end b.
    float t = std::clamp(glm::dot(p - a, ab) / len2, 0.f, 1.f);
    return a + ab * t;
}

// Works in the box's own axes: each coordinate of p is clamped to the half extent, then added back
// along that axis. A point inside clamps to itself, so its distance is 0 up to rounding.
Vector3 ClosestOnBox(const Shape& box, const Vector3& p) {
    Vector3 d = p - box.center;
    Vector3 out = box.center;
    for (int i = 0; i < 3; ++i) {
        float e = box.halfExtents[i];
        out += box.axes[i] * std::clamp(glm::dot(d, box.axes[i]), -e, e);
    }
    return out;
}

float BoxPointDistance(const Shape& box, const Vector3& p) { return glm::length(p - ClosestOnBox(box, p)); }

float BoxSegmentDistance(const Shape& box, const Vector3& a, const Vector3& b) {
    // The distance to a convex set is convex along a segment: a ternary search finds its minimum.
    float lo = 0.f, hi = 1.f;
    // Each round drops a third of the interval, so rounding rather than the count of 60 limits the
    // precision.
    for (int i = 0; i < 60; ++i) {
        float m1 = lo + (hi - lo) / 3.f, m2 = hi - (hi - lo) / 3.f;
        if (BoxPointDistance(box, a + (b - a) * m1) <= BoxPointDistance(box, a + (b - a) * m2))
            hi = m2;
        else
            lo = m1;
    }
    float best = BoxPointDistance(box, a + (b - a) * ((lo + hi) * 0.5f));
    // The search only closes in on an end of the segment, so both ends are measured exactly as
    // well.
    return std::min({best, BoxPointDistance(box, a), BoxPointDistance(box, b)});
}

// Two convex boxes are apart exactly when some axis separates their projections. The candidates
// are the three face normals of each box and up to nine cross products of their edges.
bool BoxBox(const Shape& a, const Shape& b) {
    Vector3 t = b.center - a.center;
    Vector3 axes[15];
    int n = 0;
    for (int i = 0; i < 3; ++i) axes[n++] = a.axes[i];
    for (int i = 0; i < 3; ++i) axes[n++] = b.axes[i];
    for (int i = 0; i < 3; ++i) {
        for (int k = 0; k < 3; ++k) {
            Vector3 c = glm::cross(a.axes[i], b.axes[k]);
            // Parallel edges give a cross product near zero that cannot be normalized. Skipping it
            // loses nothing, because the face normals already cover that case.
            if (glm::dot(c, c) > 1e-10f) axes[n++] = glm::normalize(c);
        }
    }
    for (int i = 0; i < n; ++i) {
        const Vector3& L = axes[i];
        float ra = 0.f, rb = 0.f;
        for (int k = 0; k < 3; ++k) {
            ra += a.halfExtents[k] * std::abs(glm::dot(a.axes[k], L));
            rb += b.halfExtents[k] * std::abs(glm::dot(b.axes[k], L));
        }
        // The boxes are apart on L when their centers lie farther apart than both projected radii
        // together. The small slack lets touching boxes count as overlapping despite rounding.
        if (std::abs(glm::dot(t, L)) > ra + rb + 1e-6f) return false;
    }
    return true;
}

// Solves t*t + 2*b*t + cc = 0, which needs a unit direction. From 5 units away, aimed at the
// center of a sphere of radius 2, b = -5, cc = 21 and disc = 4, so the ray enters at t = 5 - 2 =
// 3.
std::optional<float> RaySphere(const Ray& ray, const Vector3& c, float r) {
    Vector3 m = ray.origin - c;
    float b = glm::dot(m, ray.direction);
    float cc = glm::dot(m, m) - r * r;
    // The origin is outside and the ray points away from the center.
    if (cc > 0.f && b > 0.f) return std::nullopt;
    float disc = b * b - cc;
    if (disc < 0.f) return std::nullopt;
    float t = -b - std::sqrt(disc);
    if (t < 0.f) return std::nullopt;  // starts inside
    return t;
}
} // namespace

Vector3 Shape::ClosestPoint(const Vector3& p) const {
    switch (kind) {
        case Kind::Box: return ClosestOnBox(*this, p);
        case Kind::Sphere: {
            Vector3 d = p - center;
            float len = glm::length(d);
            // The comparison also catches len = 0, so the division never sees a zero length.
            return len <= radius ? p : center + d * (radius / len);
        }
        case Kind::Capsule: {
            Vector3 core = ClosestOnSegment(p, p0, p1);
            Vector3 d = p - core;
            float len = glm::length(d);
            return len <= radius ? p : core + d * (radius / len);
        }
    }
    return p;
}

namespace shapes {

float PointSegmentDistance(const Vector3& p, const Vector3& a, const Vector3& b) {
    return glm::length(p - ClosestOnSegment(p, a, b));
}

// Finds the parameters s and t of the closest points by minimizing the squared distance over both
// lines, then clamps them to 0..1. Segments of almost no length are handled first as points, since
// a and e are divisors.
float SegmentSegmentDistance(const Vector3& p1, const Vector3& q1, const Vector3& p2, const Vector3& q2) {
    Vector3 d1 = q1 - p1, d2 = q2 - p2, r = p1 - p2;
    float a = glm::dot(d1, d1), e = glm::dot(d2, d2), f = glm::dot(d2, r);
    float s = 0.f, t = 0.f;
    const float eps = 1e-12f;
    if (a <= eps && e <= eps) return glm::length(r);
    if (a <= eps) {
        t = std::clamp(f / e, 0.f, 1.f);
    } else {
        float c = glm::dot(d1, r);
        if (e <= eps) {
            s = std::clamp(-c / a, 0.f, 1.f);
        } else {
            float b = glm::dot(d1, d2);
            float denom = a * e - b * b;
            // For parallel lines any s will do, so 0 is taken and t follows from it.
            s = denom > eps ? std::clamp((b * f - c * e) / denom, 0.f, 1.f) : 0.f;
            t = (b * s + f) / e;
            // Once t is clamped, s no longer fits it and is solved again for that end. For
            // (0,0,0)-(4,0,0) and (1,2,0)-(1,5,0), s = 0.25 and t = -0.67; t becomes 0, s stays 4
            // / 16 = 0.25, and the distance is 2.
            if (t < 0.f) {
                t = 0.f;
                s = std::clamp(-c / a, 0.f, 1.f);
            } else if (t > 1.f) {
                t = 1.f;
                s = std::clamp((b - c) / a, 0.f, 1.f);
            }
        }
    }
    return glm::length((p1 + d1 * s) - (p2 + d2 * t));
}

bool Overlap(const Shape& a, const Shape& b) {
    using K = Shape::Kind;
    // These two swaps order the pair as sphere, capsule, box, so the switch needs one formula for
    // each unordered pair. A swapped pair matches neither test again, so the recursion ends after
    // one step.
    if (a.kind == K::Box && b.kind != K::Box) return Overlap(b, a);
    if (a.kind == K::Capsule && b.kind == K::Sphere) return Overlap(b, a);
    switch (a.kind) {
        case K::Sphere:
            switch (b.kind) {
                case K::Sphere: return glm::length(a.center - b.center) <= a.radius + b.radius;
                case K::Capsule: return PointSegmentDistance(a.center, b.p0, b.p1) <= a.radius + b.radius;
                case K::Box: return BoxPointDistance(b, a.center) <= a.radius;
            }
            break;
        case K::Capsule:
            switch (b.kind) {
                case K::Capsule: return SegmentSegmentDistance(a.p0, a.p1, b.p0, b.p1) <= a.radius + b.radius;
                // The distance comes from a numeric search, so a small slack keeps touching shapes
                // overlapping.
                case K::Box: return BoxSegmentDistance(b, a.p0, a.p1) <= a.radius + 1e-6f;
                case K::Sphere: break;
            }
            break;
        case K::Box: return BoxBox(a, b);
    }
    return false;
}

std::optional<ShapeHit> Raycast(const Shape& s, const Ray& ray, float maxDistance) {
    using K = Shape::Kind;
    std::optional<ShapeHit> hit;
    switch (s.kind) {
        case K::Sphere: {
            if (auto t = RaySphere(ray, s.center, s.radius))
                hit = ShapeHit{*t, glm::normalize(ray.GetPoint(*t) - s.center)};
            break;
        }
        // Each axis bounds the box by two parallel planes. The ray is inside the box between the
        // latest entry and the earliest exit over the three axes. From x=0 along +X, a box
        // centered at x=5 with half extent 1 gives 6 and 4, swapped to an entry at 4 and an exit
        // at 6.
        case K::Box: {
            float tmin = -std::numeric_limits<float>::infinity(), tmax = std::numeric_limits<float>::infinity();
            int axis = -1;
            Vector3 d = s.center - ray.origin;
            for (int i = 0; i < 3; ++i) {
                float e = glm::dot(s.axes[i], d);
                float f = glm::dot(s.axes[i], ray.direction);
                float h = s.halfExtents[i];
                if (std::abs(f) > 1e-9f) {
                    float t1 = (e + h) / f, t2 = (e - h) / f;
                    if (t1 > t2) std::swap(t1, t2);
                    if (t1 > tmin) {
                        tmin = t1;
                        axis = i;
                    }
                    tmax = std::min(tmax, t2);
                    // Either the ray leaves one slab before it enters another, or the whole box
                    // lies behind the origin.
                    if (tmin > tmax || tmax < 0.f) return std::nullopt;
                } else if (-e - h > 0.f || -e + h < 0.f) {
                    return std::nullopt;
                }
            }
            // The axis stays -1 when the direction is zero, which Ray's constructor allows.
            if (tmin < 0.f || axis < 0) return std::nullopt;  // starts inside
            // Entering through the face whose outward normal faces the ray.
            Vector3 n = s.axes[axis] * (glm::dot(s.axes[axis], ray.direction) > 0.f ? -1.f : 1.f);
            hit = ShapeHit{tmin, n};
            break;
        }
        case K::Capsule: {
            // Needed up front: from inside the tube, a ray could still report the surface of an
            // end sphere that lies within the capsule.
            if (PointSegmentDistance(ray.origin, s.p0, s.p1) < s.radius) return std::nullopt;
            float best = std::numeric_limits<float>::infinity();
            Vector3 normal(0.f);
            // The capsule is the union of two end spheres and a tube; the nearest entry among them
            // wins.
            for (const Vector3& c : {s.p0, s.p1}) {
                if (auto t = RaySphere(ray, c, s.radius); t && *t < best) {
                    best = *t;
                    normal = glm::normalize(ray.GetPoint(*t) - c);
                }
            }
            Vector3 axis = s.p1 - s.p0;
            float len = glm::length(axis);
            if (len > 1e-6f) {
                Vector3 u = axis / len;
                Vector3 m = ray.origin - s.p0;
                // Removing the part along the core turns the tube into a circle in a plane. For a
                // core from (0,0,0) to (0,10,0), radius 1, and a ray from (5,4,0) along -X, a = 1,
                // b = -10 and c = 24, so t = (10 - 2) / 2 = 4.
                Vector3 dp = ray.direction - u * glm::dot(ray.direction, u);
                Vector3 mp = m - u * glm::dot(m, u);
                float a = glm::dot(dp, dp), b = 2.f * glm::dot(dp, mp), c = glm::dot(mp, mp) - s.radius * s.radius;
                float disc = b * b - 4.f * a * c;
                // With a near zero the ray runs along the core and can only enter through an end
                // sphere.
                if (a > 1e-12f && disc >= 0.f) {
                    float t = (-b - std::sqrt(disc)) / (2.f * a);
                    float along = glm::dot(ray.GetPoint(t) - s.p0, u);
                    // The quadratic describes an endless tube, so a hit counts only between the
                    // two ends of the core.
                    if (t >= 0.f && along >= 0.f && along <= len && t < best) {
                        best = t;
                        Vector3 core = s.p0 + u * along;
                        normal = glm::normalize(ray.GetPoint(t) - core);
                    }
                }
            }
            if (std::isfinite(best)) hit = ShapeHit{best, normal};
            break;
        }
    }
    if (hit && hit->distance > maxDistance) return std::nullopt;
    return hit;
}

} // namespace shapes
} // namespace engine
