#pragma once
#include <array>
#include <cstdint>
#include <vector>

#include "engine/scene/Bounds.h"
#include "engine/scene/Math.h"

namespace engine {

// The triangles a navigation mesh is built from, each walkable or not. Ground that
// may be walked on is walkable; water, and the solids that stand on the ground, are
// not: a non-walkable triangle keeps the mesh off the ground it covers.
struct NavMeshGeometry {
    std::vector<glm::vec3> vertices;
    // Three per triangle, into vertices.
    std::vector<int> indices;
    // One per triangle.
    std::vector<std::uint8_t> walkable;

    int triangleCount() const { return static_cast<int>(walkable.size()); }
    bool empty() const { return walkable.empty(); }

    void AddTriangle(const glm::vec3& a, const glm::vec3& b, const glm::vec3& c, bool isWalkable);
    // A flat or sloping quad, its corners in order around it (either way round); it is
    // taken as facing up.
    void AddQuad(const std::array<glm::vec3, 4>& corners, bool isWalkable);
    // A solid box: its faces are not walkable, so nothing walks on it or through it.
    void AddBox(const Bounds& bounds);

    // The box around every vertex (empty at the origin when there are none).
    Bounds bounds() const;
};

} // namespace engine
