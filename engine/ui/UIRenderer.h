#pragma once

namespace engine {

class IPainter;

// Draws every live canvas through a painter, over the world view: canvases by sorting
// order, each tree parents before children, clipped by its masks.
class UIRenderer {
public:
    // Brings the canvases up to date (screen size, layout, meshes) and draws them.
    static void Draw(IPainter& painter);
    // Adds the drawing as a pass of the render pipeline at its UI order; answers the pass.
    static int AddToPipeline();
};

} // namespace engine
