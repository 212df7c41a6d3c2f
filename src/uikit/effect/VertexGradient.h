#pragma once
#include <cstddef>
#include <utility>
#include <vector>

#include "engine/ui/VertexHelper.h"
#include "uikit/effect/UiEffectListPool.h"

namespace KV {

// Where each vertex of a triangle stream lies in its gradient: 0 at the lowest (or
// leftmost) point and 1 at the highest (or rightmost), over the whole stream or, with
// `perCharacter`, over each run of six vertices (one character of a text). A span of no
// height (or width) puts every vertex at 0. The offsets are added afterwards.
class VertexGradient {
public:
    static constexpr std::size_t ONE_TEXT_VERTEX = 6;

    VertexGradient(const std::vector<engine::UIVertex>& stream, bool perCharacter) : stream_(stream), split_(perCharacter) {}

    // Call for i = 0, 1, ... in order: the vertical and horizontal places of vertex i.
    void At(std::size_t i, float offsetVertical, float offsetHorizontal, float& tV, float& tH);

private:
    const std::vector<engine::UIVertex>& stream_;
    bool split_;
    float xMin_ = 0.f, xMax_ = 0.f, yMin_ = 0.f, yMax_ = 0.f;
};

// Runs `modify` over the mesh's vertex stream (taken from the shared list pool) and
// puts the changed stream back as the mesh.
template <typename Modify>
void ModifyVertexStream(engine::VertexHelper& vh, Modify&& modify) {
    auto list = UiEffectListPool<engine::UIVertex>::Get();
    vh.GetUIVertexStream(*list);
    modify(*list);
    vh.Clear();
    vh.AddUIVertexTriangleStream(*list);
    UiEffectListPool<engine::UIVertex>::Release(std::move(list));
}

} // namespace KV
