#pragma once
#include <cstdint>
#include <vector>

#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

namespace engine {

// A triangle mesh as data: vertices, texture coordinates, colours, triangles (three
// vertex indices each) and the normals and tangents worked out from them. The
// triangles may be split into sub-meshes (one per material): sub-mesh i runs from
// subMeshStarts[i] to the next start (or the end); without starts the whole list is
// one sub-mesh.
struct Mesh {
    std::vector<glm::vec3> vertices;
    std::vector<glm::vec2> uv;
    std::vector<glm::vec4> colors;
    std::vector<std::int32_t> triangles;
    std::vector<glm::vec3> normals;
    std::vector<glm::vec4> tangents;
    std::vector<std::size_t> subMeshStarts;

    // Each vertex normal: the normalised sum of the face normals (by area) of its triangles.
    void RecalculateNormals();
    // Each vertex tangent from the texture coordinates of its triangles, w the handedness.
    void RecalculateTangents();

    int subMeshCount() const { return subMeshStarts.empty() ? 1 : static_cast<int>(subMeshStarts.size()); }
    // The triangle indices of one sub-mesh; empty for an index out of range.
    std::vector<std::int32_t> GetTriangles(int subMesh) const;

    // The placeholder shape of a mesh renderer without a mesh: the unit cube around
    // the origin (the box the views draw).
    static const Mesh& UnitCube();

    // One part of a merge: a mesh and the matrix its vertices are put through.
    struct Part {
        const Mesh* mesh = nullptr;
        glm::mat4 transform{1.f};
    };
    // The parts' vertices (through their matrices), texture coordinates, colours and
    // triangles in one mesh, in part order; parts without a mesh are skipped. With
    // `oneSubMesh` all triangles form one sub-mesh, else each part is a sub-mesh.
    // Normals are worked out again.
    static Mesh Merge(const std::vector<Part>& parts, bool oneSubMesh = true);
};

} // namespace engine
