/*
 * Turns a vertex's position into its share of the gradient's height and width, measuring the
 * bounds when a run starts and reusing them for the vertices that follow.
 */
#include "uikit/effect/VertexGradient.h"

#include <algorithm>

namespace KV {

void VertexGradient::At(std::size_t i, float offsetVertical, float offsetHorizontal, float& tV, float& tH) {
    if (i == 0 || (split_ && i % ONE_TEXT_VERTEX == 0)) {
        const auto& first = stream_[i].position;
        xMin_ = xMax_ = first.x;
        yMin_ = yMax_ = first.y;
        // A short last run ends with the stream.
        std::size_t end = split_ ? std::min(i + ONE_TEXT_VERTEX, stream_.size()) : stream_.size();
        for (std::size_t k = i; k < end; ++k) {
            const auto& p = stream_[k].position;
            xMin_ = std::min(xMin_, p.x);
            xMax_ = std::max(xMax_, p.x);
            yMin_ = std::min(yMin_, p.y);
            yMax_ = std::max(yMax_, p.y);
        }
    }
    const auto& p = stream_[i].position;
    float width = xMax_ - xMin_;
    float height = yMax_ - yMin_;
    // A y of 15 between 10 and 30 gives 0.25.
    tV = (height > 0.f ? (p.y - yMin_) / height : 0.f) + offsetVertical;
    tH = (width > 0.f ? (p.x - xMin_) / width : 0.f) + offsetHorizontal;
}

} // namespace KV
