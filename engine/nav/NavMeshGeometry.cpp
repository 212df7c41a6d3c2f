/*
 * Collects triangles for the mesh build. Quads and boxes are split up and go through AddTriangle,
 * which keeps the three arrays in step: three vertices, three indices and one flag for each
 * triangle.
 */
#include "engine/nav/NavMeshGeometry.h"

namespace engine {

void NavMeshGeometry::AddTriangle(const glm::vec3& a, const glm::vec3& b, const glm::vec3& c, bool isWalkable) {
    // Taken before the pushes, so it is the index of a. Vertices are not shared between triangles.
    const int base = static_cast<int>(vertices.size());
    vertices.push_back(a);
    vertices.push_back(b);
    vertices.push_back(c);
    indices.push_back(base);
    indices.push_back(base + 1);
    indices.push_back(base + 2);
    walkable.push_back(isWalkable ? 1 : 0);
}

void NavMeshGeometry::AddQuad(const std::array<glm::vec3, 4>& corners, bool isWalkable) {
    // Recast takes a triangle's up side from its winding: (b - a) x (c - a) points up.
    const glm::vec3 normal = glm::cross(corners[2] - corners[0], corners[1] - corners[0]);
    // For corners (0,0,0), (1,0,0), (1,0,1), (0,0,1) normal.y is 1 and the order stays. Listed the
    // other way round it is -1, and swapping the second and fourth corners restores the same
    // winding.
    const bool flip = normal.y < 0.f;
    const glm::vec3& a = corners[0];
    const glm::vec3& b = flip ? corners[3] : corners[1];
    const glm::vec3& c = corners[2];
    const glm::vec3& d = flip ? corners[1] : corners[3];
    AddTriangle(a, c, b, isWalkable);
    AddTriangle(a, d, c, isWalkable);
}

void NavMeshGeometry::AddBox(const Bounds& box) {
    const glm::vec3 lo = box.min();
    const glm::vec3 hi = box.max();
    // Corners 0 to 3 go round the bottom and 4 to 7 round the top, each i + 4 directly above i;
    // the face table relies on this.
    const std::array<glm::vec3, 8> v{glm::vec3(lo.x, lo.y, lo.z), glm::vec3(hi.x, lo.y, lo.z),
                                     glm::vec3(hi.x, lo.y, hi.z), glm::vec3(lo.x, lo.y, hi.z),
                                     glm::vec3(lo.x, hi.y, lo.z), glm::vec3(hi.x, hi.y, lo.z),
                                     glm::vec3(hi.x, hi.y, hi.z), glm::vec3(lo.x, hi.y, hi.z)};
    constexpr int faces[6][4] = {{0, 1, 2, 3}, {4, 5, 6, 7}, {0, 1, 5, 4}, {1, 2, 6, 5}, {2, 3, 7, 6}, {3, 0, 4, 7}};
    for (const auto& f : faces) {
        AddTriangle(v[f[0]], v[f[1]], v[f[2]], false);
        AddTriangle(v[f[0]], v[f[2]], v[f[3]], false);
    }
}

Bounds NavMeshGeometry::bounds() const {
    // front() on an empty vector is undefined.
    if (vertices.empty()) return Bounds();
    glm::vec3 lo = vertices.front();
    glm::vec3 hi = vertices.front();
    for (const auto& v : vertices) {
        lo = glm::min(lo, v);
        hi = glm::max(hi, v);
    }
    return Bounds::FromMinMax(lo, hi);
}

} // namespace engine
