#pragma once
#include <functional>
#include <vector>

#include "engine/render/Painter.h"

namespace engine {

// The ordered passes that draw one frame: the world view first, the UI over it.
// A backend (the SDL window, a screenshot) calls Draw once per presented frame.
class RenderPipeline {
public:
    using Pass = std::function<void(IPainter&)>;
    using PassId = int;

    static constexpr int WorldOrder = 0;
    static constexpr int EffectsOrder = 50;
    static constexpr int UiOrder = 100;
    static constexpr int OverlayOrder = 200;

    static RenderPipeline& Instance();

    PassId AddPass(int order, Pass pass);
    void RemovePass(PassId id);
    void Draw(IPainter& painter);
    void Reset();

private:
    struct Entry {
        PassId id;
        int order;
        Pass pass;
    };
    std::vector<Entry> passes_;
    PassId next_ = 1;
};

} // namespace engine
