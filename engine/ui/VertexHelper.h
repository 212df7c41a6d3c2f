#pragma once
#include <cstdint>
#include <vector>

#include "engine/scene/Math.h"

namespace engine {

// A colour of four 8-bit channels, as mesh vertices carry it.
struct Color32 {
    std::uint8_t r = 255, g = 255, b = 255, a = 255;
    static Color32 From(const Vector4& c);
    Vector4 ToVector() const { return {r / 255.f, g / 255.f, b / 255.f, a / 255.f}; }
    bool operator==(const Color32&) const = default;
};

// One vertex of a UI mesh, in the element's own space.
struct UIVertex {
    Vector3 position{0.f};
    Color32 color;
    Vector2 uv0{0.f};
};

// The mesh an element is building: vertices and triangles (three indices each). Mesh
// effects read it as a triangle stream and write it back.
class VertexHelper {
public:
    void Clear();
    int currentVertCount() const { return static_cast<int>(verts_.size()); }
    int currentIndexCount() const { return static_cast<int>(indices_.size()); }
    void AddVert(const UIVertex& v) { verts_.push_back(v); }
    void AddVert(const Vector3& position, Color32 color, Vector2 uv);
    void AddTriangle(int a, int b, int c);
    // Four corners in order (lower left, upper left, upper right, lower right).
    void AddUIVertexQuad(const UIVertex (&quad)[4]);
    // Vertices taken three by three as triangles.
    void AddUIVertexTriangleStream(const std::vector<UIVertex>& stream);
    void PopulateUIVertex(UIVertex& v, int index) const { v = verts_.at(static_cast<std::size_t>(index)); }
    void SetUIVertex(const UIVertex& v, int index) { verts_.at(static_cast<std::size_t>(index)) = v; }
    // Every triangle's three vertices in order (shared vertices repeated).
    void GetUIVertexStream(std::vector<UIVertex>& out) const;

    const std::vector<UIVertex>& vertices() const { return verts_; }
    const std::vector<int>& indices() const { return indices_; }

private:
    std::vector<UIVertex> verts_;
    std::vector<int> indices_;
};

} // namespace engine
