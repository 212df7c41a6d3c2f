#pragma once
#include <glm/glm.hpp>

namespace engine {

// An axis-aligned box given by its centre and its full size. The grid graphs lie
// in the x/z plane, so selecting nodes only looks at x and z.
struct PathBounds {
    glm::vec3 center{0.f};
    glm::vec3 size{0.f};

    PathBounds() = default;
    PathBounds(const glm::vec3& c, const glm::vec3& s) : center(c), size(s) {}
    static PathBounds FromMinMax(const glm::vec3& min, const glm::vec3& max) {
        return PathBounds((min + max) * 0.5f, max - min);
    }

    glm::vec3 min() const { return center - size * 0.5f; }
    glm::vec3 max() const { return center + size * 0.5f; }
    glm::vec3 extents() const { return size * 0.5f; }

    // Grows the size by `amount` (half on each side).
    void Expand(const glm::vec3& amount) { size += amount; }
    PathBounds Expanded(const glm::vec3& amount) const { return PathBounds(center, size + amount); }
    // Grows the box so that it holds `p`.
    void Encapsulate(const glm::vec3& p) { *this = FromMinMax(glm::min(min(), p), glm::max(max(), p)); }

    // Whether `p` lies inside in x and z, edges included.
    bool ContainsXZ(const glm::vec3& p) const {
        const glm::vec3 lo = min(), hi = max();
        return p.x >= lo.x && p.x <= hi.x && p.z >= lo.z && p.z <= hi.z;
    }
};

} // namespace engine
