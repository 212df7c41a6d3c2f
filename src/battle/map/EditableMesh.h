#pragma once
#include <cstdint>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

namespace KV {

// A triangle mesh as data: vertices, texture coordinates, colours, triangles (three
// vertex indices each) and the normals and tangents worked out from them.
struct EditableMesh {
    std::vector<glm::vec3> vertices;
    std::vector<glm::vec2> uv;
    std::vector<glm::vec4> colors;
    std::vector<std::int32_t> triangles;
    std::vector<glm::vec3> normals;
    std::vector<glm::vec4> tangents;

    // Each vertex normal: the normalised sum of the face normals (by area) of its triangles.
    void RecalculateNormals();
    // Each vertex tangent from the texture coordinates of its triangles, w the handedness.
    void RecalculateTangents();
};

} // namespace KV
