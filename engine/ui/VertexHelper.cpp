/*
 * Builds a UI mesh as a vertex list plus an index list, and converts it to and from a flat
 * triangle stream.
 */
#include "engine/ui/VertexHelper.h"

#include <algorithm>

namespace engine {

Color32 Color32::From(const Vector4& c) {
    // Clamps, then rounds to nearest: 0.5 gives 127.5 + 0.5 = 128, and 1.2 gives 255.
    auto b = [](float v) { return static_cast<std::uint8_t>(std::clamp(v, 0.f, 1.f) * 255.f + 0.5f); };
    return {b(c.r), b(c.g), b(c.b), b(c.a)};
}

void VertexHelper::Clear() {
    verts_.clear();
    indices_.clear();
}

void VertexHelper::AddVert(const Vector3& position, Color32 color, Vector2 uv) { verts_.push_back({position, color, uv}); }

void VertexHelper::AddTriangle(int a, int b, int c) {
    indices_.push_back(a);
    indices_.push_back(b);
    indices_.push_back(c);
}

void VertexHelper::AddUIVertexQuad(const UIVertex (&quad)[4]) {
    // Indices count from the vertices already present: with 4 in place, the triangles are 4, 5, 6
    // and 6, 7, 4.
    int start = currentVertCount();
    for (const auto& v : quad) verts_.push_back(v);
    AddTriangle(start, start + 1, start + 2);
    AddTriangle(start + 2, start + 3, start);
}

void VertexHelper::AddUIVertexTriangleStream(const std::vector<UIVertex>& stream) {
    int start = currentVertCount();
    for (const auto& v : stream) verts_.push_back(v);
    // Leftover vertices stay in the list without a triangle: a stream of 7 makes two.
    for (std::size_t i = 0; i + 2 < stream.size(); i += 3) {
        int at = start + static_cast<int>(i);
        AddTriangle(at, at + 1, at + 2);
    }
}

void VertexHelper::GetUIVertexStream(std::vector<UIVertex>& out) const {
    out.clear();
    out.reserve(indices_.size());
    // A quad's 4 vertices come out as 6. An index outside the list makes at() throw.
    for (int i : indices_) out.push_back(verts_.at(static_cast<std::size_t>(i)));
}

} // namespace engine
