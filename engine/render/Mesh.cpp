/*
 * Works out what a mesh needs beyond raw vertices and indices: normals, tangents, sub-mesh ranges,
 * a shared unit cube and merged meshes. Normals come before tangents, which are made perpendicular
 * to them. Nothing here notices moved vertices, so code that moves them must recalculate both,
 * normals first.
 */
#include "engine/render/Mesh.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <utility>

#include <glm/geometric.hpp>

namespace engine {
namespace {

// Fetches the corners of the triangle whose first index is at t; two more entries must follow it.
// Returns false when an index falls outside the vertices, so that callers skip the triangle.
bool Triangle(const Mesh& m, std::size_t t, std::size_t& a, std::size_t& b, std::size_t& c) {
    const auto n = static_cast<std::int64_t>(m.vertices.size());
    const std::int64_t i = m.triangles[t], j = m.triangles[t + 1], k = m.triangles[t + 2];
    if (i < 0 || j < 0 || k < 0 || i >= n || j >= n || k >= n) return false;
    a = static_cast<std::size_t>(i), b = static_cast<std::size_t>(j), c = static_cast<std::size_t>(k);
    return true;
}

// The length check avoids a division by zero, as for a vertex that no triangle uses.
glm::vec3 NormalOr(const glm::vec3& v, const glm::vec3& fallback) {
    const float length = glm::length(v);
    return length > 1e-12f ? v / length : fallback;
}

} // namespace

void Mesh::RecalculateNormals() {
    normals.assign(vertices.size(), glm::vec3(0.f));
    for (std::size_t t = 0; t + 2 < triangles.size(); t += 3) {
        std::size_t a, b, c;
        if (!Triangle(*this, t, a, b, c)) continue;
        // The cross product stays unnormalised: its length is twice the triangle's area, so larger
        // faces weigh more in the sum.
        const glm::vec3 face = glm::cross(vertices[b] - vertices[a], vertices[c] - vertices[a]);
        normals[a] += face;
        normals[b] += face;
        normals[c] += face;
    }
    for (glm::vec3& n : normals) n = NormalOr(n, glm::vec3(0.f, 1.f, 0.f));
}

void Mesh::RecalculateTangents() {
    std::vector<glm::vec3> tan(vertices.size(), glm::vec3(0.f)), bitan(vertices.size(), glm::vec3(0.f));
    if (uv.size() == vertices.size()) {
        for (std::size_t t = 0; t + 2 < triangles.size(); t += 3) {
            std::size_t a, b, c;
            if (!Triangle(*this, t, a, b, c)) continue;
            const glm::vec3 e1 = vertices[b] - vertices[a], e2 = vertices[c] - vertices[a];
            const glm::vec2 d1 = uv[b] - uv[a], d2 = uv[c] - uv[a];
            const float det = d1.x * d2.y - d2.x * d1.y;
            // Texture coordinates that span no area give no direction, and 1 / det would blow up.
            if (std::abs(det) < 1e-12f) continue;
            const float r = 1.f / det;
            const glm::vec3 sdir = (e1 * d2.y - e2 * d1.y) * r, tdir = (e2 * d1.x - e1 * d2.x) * r;
            for (std::size_t v : {a, b, c}) {
                tan[v] += sdir;
                bitan[v] += tdir;
            }
        }
    }
    // Only the count is compared: normals already present are used as they stand.
    if (normals.size() != vertices.size()) RecalculateNormals();
    tangents.assign(vertices.size(), glm::vec4(1.f, 0.f, 0.f, 1.f));
    for (std::size_t v = 0; v < vertices.size(); ++v) {
        const glm::vec3& n = normals[v];
        const glm::vec3 ortho = tan[v] - n * glm::dot(n, tan[v]);
        const glm::vec3 t = NormalOr(ortho, glm::vec3(1.f, 0.f, 0.f));
        // w is -1 where the texture is mirrored, so that cross(n, t) * w points to the bitangent's
        // side.
        const float w = glm::dot(glm::cross(n, t), bitan[v]) < 0.f ? -1.f : 1.f;
        tangents[v] = glm::vec4(t, w);
    }
}

std::vector<std::int32_t> Mesh::GetTriangles(int subMesh) const {
    if (subMesh < 0 || subMesh >= subMeshCount()) return {};
    if (subMeshStarts.empty()) return triangles;
    // With starts {0, 36} and 72 indices, sub-mesh 1 covers entries 36 to 71. Clamping keeps
    // starts beyond a shortened list from reading past its end.
    const std::size_t begin = std::min(subMeshStarts[static_cast<std::size_t>(subMesh)], triangles.size());
    const std::size_t end = static_cast<std::size_t>(subMesh) + 1 < subMeshStarts.size()
                                ? std::min(subMeshStarts[static_cast<std::size_t>(subMesh) + 1], triangles.size())
                                : triangles.size();
    if (end <= begin) return {};
    return std::vector<std::int32_t>(triangles.begin() + static_cast<std::ptrdiff_t>(begin),
                                     triangles.begin() + static_cast<std::ptrdiff_t>(end));
}

const Mesh& Mesh::UnitCube() {
    static const Mesh cube = [] {
        Mesh m;
        // Bits 0, 1 and 2 of i pick the side in x, y and z: vertex 5 is (0.5, -0.5, 0.5).
        for (int i = 0; i < 8; ++i)
            m.vertices.emplace_back((i & 1) ? 0.5f : -0.5f, (i & 2) ? 0.5f : -0.5f, (i & 4) ? 0.5f : -0.5f);
        m.uv.assign(8, glm::vec2(0.f));
        // Two triangles a face, wound outwards.
        m.triangles = {0, 2, 3, 0, 3, 1, 4, 5, 7, 4, 7, 6, 0, 1, 5, 0, 5, 4,
                       2, 6, 7, 2, 7, 3, 0, 4, 6, 0, 6, 2, 1, 3, 7, 1, 7, 5};
        m.RecalculateNormals();
        return m;
    }();
    return cube;
}

Mesh Mesh::Merge(const std::vector<Part>& parts, bool oneSubMesh) {
    Mesh out;
    bool anyColors = false;
    // Colours must match the vertices one to one, so a single coloured part makes all parts
    // contribute them, white where they have none.
    for (const Part& part : parts) anyColors = anyColors || (part.mesh && !part.mesh->colors.empty());
    for (const Part& part : parts) {
        if (!part.mesh) continue;
        const Mesh& m = *part.mesh;
        // Indices count from the part's own first vertex: with 8 vertices already merged, its
        // index 3 becomes 11.
        const auto base = static_cast<std::int32_t>(out.vertices.size());
        // A skipped part gets no start, so sub-mesh numbers count only the parts with a mesh.
        if (!oneSubMesh) out.subMeshStarts.push_back(out.triangles.size());
        for (std::size_t v = 0; v < m.vertices.size(); ++v) {
            out.vertices.push_back(glm::vec3(part.transform * glm::vec4(m.vertices[v], 1.f)));
            out.uv.push_back(v < m.uv.size() ? m.uv[v] : glm::vec2(0.f));
            if (anyColors) out.colors.push_back(v < m.colors.size() ? m.colors[v] : glm::vec4(1.f));
        }
        for (std::int32_t index : m.triangles) out.triangles.push_back(base + index);
    }
    out.RecalculateNormals();
    return out;
}

} // namespace engine
