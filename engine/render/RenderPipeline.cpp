/*
 * Holds the drawing passes sorted by order as they are added, so that drawing a frame is a plain
 * walk through the list.
 */
#include "engine/render/RenderPipeline.h"

#include <algorithm>

namespace engine {

RenderPipeline& RenderPipeline::Instance() {
    static RenderPipeline pipeline;
    return pipeline;
}

RenderPipeline::PassId RenderPipeline::AddPass(int order, Pass pass) {
    PassId id = next_++;
    // Inserts behind passes of equal order, so they draw in the order they were added.
    auto at = std::upper_bound(passes_.begin(), passes_.end(), order,
                               [](int o, const Entry& e) { return o < e.order; });
    passes_.insert(at, Entry{id, order, std::move(pass)});
    return id;
}

void RenderPipeline::RemovePass(PassId id) {
    std::erase_if(passes_, [id](const Entry& e) { return e.id == id; });
}

void RenderPipeline::Draw(IPainter& painter) {
    // Works on a copy, so a pass may add or remove passes while drawing; the change shows from the
    // next Draw.
    std::vector<Entry> snapshot = passes_;
    for (auto& e : snapshot) {
        if (e.pass) e.pass(painter);
    }
}

void RenderPipeline::Reset() { passes_.clear(); }

} // namespace engine
