/*
 * Computes smooth normals and tangents by summing each triangle's contribution into its three
 * corners and normalising the sums at the end. Both passes skip triangles that name a vertex out
 * of range, and ignore leftover indices that do not fill a triple. Tangents depend on normals:
 * they are computed on demand when their count differs from the vertices, but a matching count is
 * taken as current, so after moving vertices recalculate the normals first.
 */
#include "battle/map/EditableMesh.h"

#include <cmath>
#include <cstddef>

#include <glm/geometric.hpp>

namespace KV {
namespace {

// Compares in signed 64 bits, so a negative index cannot wrap into a valid one. On false the
// outputs are left unset.
bool Triangle(const EditableMesh& m, std::size_t t, std::size_t& a, std::size_t& b, std::size_t& c) {
    const auto n = static_cast<std::int64_t>(m.vertices.size());
    const std::int64_t i = m.triangles[t], j = m.triangles[t + 1], k = m.triangles[t + 2];
    if (i < 0 || j < 0 || k < 0 || i >= n || j >= n || k >= n) return false;
    a = static_cast<std::size_t>(i), b = static_cast<std::size_t>(j), c = static_cast<std::size_t>(k);
    return true;
}

// A sum that cancels out has no direction, and dividing by its length could give NaN; the fallback
// keeps the result usable.
glm::vec3 NormalOr(const glm::vec3& v, const glm::vec3& fallback) {
    const float length = glm::length(v);
    return length > 1e-12f ? v / length : fallback;
}

} // namespace

void EditableMesh::RecalculateNormals() {
    normals.assign(vertices.size(), glm::vec3(0.f));
    for (std::size_t t = 0; t + 2 < triangles.size(); t += 3) {
        std::size_t a, b, c;
        if (!Triangle(*this, t, a, b, c)) continue;
        // Left unnormalised on purpose of weighting: its length is twice the triangle's area, so
        // legs of 2 and 3 at a right angle add a vector of length 6.
        const glm::vec3 face = glm::cross(vertices[b] - vertices[a], vertices[c] - vertices[a]);
        normals[a] += face;
        normals[b] += face;
        normals[c] += face;
    }
    for (glm::vec3& n : normals) n = NormalOr(n, glm::vec3(0.f, 1.f, 0.f));
}

void EditableMesh::RecalculateTangents() {
    std::vector<glm::vec3> tan(vertices.size(), glm::vec3(0.f)), bitan(vertices.size(), glm::vec3(0.f));
    // Without one uv per vertex the sums stay zero, and each tangent ends as the fallback with w =
    // 1.
    if (uv.size() == vertices.size()) {
        for (std::size_t t = 0; t + 2 < triangles.size(); t += 3) {
            std::size_t a, b, c;
            if (!Triangle(*this, t, a, b, c)) continue;
            const glm::vec3 e1 = vertices[b] - vertices[a], e2 = vertices[c] - vertices[a];
            const glm::vec2 d1 = uv[b] - uv[a], d2 = uv[c] - uv[a];
            const float det = d1.x * d2.y - d2.x * d1.y;
            // A triangle with almost no area in uv space gives no tangent direction, and 1 / det
            // would explode.
            if (std::abs(det) < 1e-12f) continue;
            const float r = 1.f / det;
            const glm::vec3 sdir = (e1 * d2.y - e2 * d1.y) * r, tdir = (e2 * d1.x - e1 * d2.x) * r;
            for (std::size_t v : {a, b, c}) {
                tan[v] += sdir;
                bitan[v] += tdir;
            }
        }
    }
    if (normals.size() != vertices.size()) RecalculateNormals();
    tangents.assign(vertices.size(), glm::vec4(1.f, 0.f, 0.f, 1.f));
    for (std::size_t v = 0; v < vertices.size(); ++v) {
        const glm::vec3& n = normals[v];
        // Removes the part along the normal, so the tangent lies in the surface.
        const glm::vec3 ortho = tan[v] - n * glm::dot(n, tan[v]);
        const glm::vec3 t = NormalOr(ortho, glm::vec3(1.f, 0.f, 0.f));
        // The sign tells mirrored uv apart: cross(n, t) * w points to the side of the summed
        // bitangent.
        const float w = glm::dot(glm::cross(n, t), bitan[v]) < 0.f ? -1.f : 1.f;
        tangents[v] = glm::vec4(t, w);
    }
}

} // namespace KV
