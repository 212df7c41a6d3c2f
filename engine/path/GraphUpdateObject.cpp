/*
 * Describes the area of a graph update and decides which points lie in it. SetShape derives both
 * the outline that is tested and the box around it, while SetBounds drops the outline and goes
 * back to a plain box. Contains uses the box as a quick rejection before it tests the outline.
 * Heights play no part in the tests.
 */
#include "engine/path/GraphUpdateObject.h"

#include <algorithm>

namespace engine {
namespace {

// Positive when o, a, b turn counter-clockwise with x to the right and z upwards, zero when they
// lie on one line. For (0,0), (1,0), (1,1) it is 1 * 1 - 0 * 1 = 1.
double Cross(const glm::vec3& o, const glm::vec3& a, const glm::vec3& b) {
    return (static_cast<double>(a.x) - o.x) * (static_cast<double>(b.z) - o.z) -
           (static_cast<double>(a.z) - o.z) * (static_cast<double>(b.x) - o.x);
}

// Andrew's monotone chain in x/z, counter-clockwise, collinear points dropped.
std::vector<glm::vec3> ConvexHull(std::vector<glm::vec3> pts) {
    std::sort(pts.begin(), pts.end(), [](const glm::vec3& a, const glm::vec3& b) {
        return a.x < b.x || (a.x == b.x && a.z < b.z);
    });
    if (pts.size() < 3) return pts;
    std::vector<glm::vec3> hull(2 * pts.size());
    std::size_t k = 0;
    for (const auto& p : pts) {
        while (k >= 2 && Cross(hull[k - 2], hull[k - 1], p) <= 0) --k;
        hull[k++] = p;
    }
    // The way back starts at the last but one point, as the last is already on the hull; `lower`
    // keeps this pass from popping the finished first chain.
    for (std::size_t i = pts.size() - 1, lower = k + 1; i > 0; --i) {
        const auto& p = pts[i - 1];
        while (k >= lower && Cross(hull[k - 2], hull[k - 1], p) <= 0) --k;
        hull[k++] = p;
    }
    // The second chain ends by adding the starting point again, so that copy is cut off.
    hull.resize(k - 1);
    return hull;
}

bool ContainsXZ(const Bounds& b, const glm::vec3& p) {
    const glm::vec3 lo = b.min(), hi = b.max();
    return p.x >= lo.x && p.x <= hi.x && p.z >= lo.z && p.z <= hi.z;
}

// Even-odd rule: a ray towards +x crosses the outline an odd number of times.
bool InsidePolygon(const std::vector<glm::vec3>& poly, const glm::vec3& p) {
    bool inside = false;
    for (std::size_t i = 0, j = poly.size() - 1; i < poly.size(); j = i++) {
        const glm::vec3& a = poly[i];
        const glm::vec3& b = poly[j];
        // One strict comparison on both ends counts a corner lying exactly on the ray once where
        // the outline passes through it. It also skips edges of constant z, so the division below
        // never has a zero divisor.
        if ((a.z > p.z) != (b.z > p.z)) {
            double x = a.x + (static_cast<double>(p.z) - a.z) * (static_cast<double>(b.x) - a.x) /
                                 (static_cast<double>(b.z) - a.z);
            if (p.x < x) inside = !inside;
        }
    }
    return inside;
}

} // namespace

void GraphUpdateObject::SetBounds(const Bounds& bounds) {
    bounds_ = bounds;
    ClearShape();
}

void GraphUpdateObject::SetShape(std::vector<glm::vec3> points, bool convex) {
    shape_ = std::move(points);
    convex_ = convex;
    hasShape_ = true;
    polygon_ = convex ? ConvexHull(shape_) : shape_;
    if (shape_.empty()) {
        bounds_ = Bounds();
        return;
    }
    // The box of all the points is also the box of their hull, so one computation serves both
    // kinds of outline.
    glm::vec3 lo = shape_.front(), hi = shape_.front();
    for (const auto& p : shape_) {
        lo = glm::min(lo, p);
        hi = glm::max(hi, p);
    }
    bounds_ = Bounds::FromMinMax(lo, hi);
}

void GraphUpdateObject::ClearShape() {
    shape_.clear();
    polygon_.clear();
    hasShape_ = false;
    convex_ = false;
}

bool GraphUpdateObject::Contains(const glm::vec3& p) const {
    if (!hasShape_) return ContainsXZ(bounds_, p);
    // One or two points still have a box but enclose nothing, so they contain no node.
    if (polygon_.size() < 3 || !ContainsXZ(bounds_, p)) return false;
    return InsidePolygon(polygon_, p);
}

} // namespace engine
