/*
 * Adds shifted, single-coloured copies of a graphic's triangles behind it. Both effects flatten
 * the mesh to a triangle stream, append copies through AddCopy, rotate the originals to the end
 * and rebuild the mesh.
 */
#include "engine/ui/Shadow.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/scene/JsonValues.h"
#include "engine/ui/Outline.h"

namespace engine {

void Shadow::Load(const nlohmann::json& p) {
    effectColor = json::Get(p, "effectColor", effectColor, json::ToColor);
    effectDistance = json::Get(p, "effectDistance", effectDistance, json::ToVector2);
    useGraphicAlpha = p.value("useGraphicAlpha", useGraphicAlpha);
}

// `count` is fixed by the caller, so later copies repeat the original vertices and not earlier
// copies. The vertex is copied by value because push_back may reallocate the stream.
void Shadow::AddCopy(std::vector<UIVertex>& stream, std::size_t count, Vector2 offset) const {
    Color32 c = Color32::From(effectColor);
    for (std::size_t i = 0; i < count; ++i) {
        UIVertex v = stream[i];
        v.position += Vector3(offset, 0.f);
        Color32 k = c;
        // Integer product of two 0..255 alphas: 128 and 128 give 64.
        if (useGraphicAlpha) k.a = static_cast<std::uint8_t>(c.a * v.color.a / 255);
        v.color = k;
        stream.push_back(v);
    }
}

void Shadow::ModifyMesh(VertexHelper& vh) {
    if (!isActiveAndEnabled()) return;
    std::vector<UIVertex> stream;
    vh.GetUIVertexStream(stream);
    std::size_t n = stream.size();
    AddCopy(stream, n, effectDistance);
    // The shadow goes first so that the graphic draws over it.
    std::rotate(stream.begin(), stream.begin() + static_cast<std::ptrdiff_t>(n), stream.end());
    vh.Clear();
    vh.AddUIVertexTriangleStream(stream);
}

void Outline::ModifyMesh(VertexHelper& vh) {
    if (!isActiveAndEnabled()) return;
    std::vector<UIVertex> stream;
    vh.GetUIVertexStream(stream);
    std::size_t n = stream.size();
    Vector2 d = effectDistance;
    // One copy per diagonal, so n vertices become 5n, with the originals last after the rotation.
    for (Vector2 o : {Vector2(d.x, d.y), Vector2(d.x, -d.y), Vector2(-d.x, d.y), Vector2(-d.x, -d.y)}) AddCopy(stream, n, o);
    std::rotate(stream.begin(), stream.begin() + static_cast<std::ptrdiff_t>(n), stream.end());
    vh.Clear();
    vh.AddUIVertexTriangleStream(stream);
}

} // namespace engine
