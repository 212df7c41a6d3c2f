#pragma once
#include "engine/render/Painter.h"
#include "engine/scene/Math.h"

namespace engine {

class Camera;

// The world seen from above: the ground plane (x, z) through the main camera (or,
// without one, straight down over the origin showing 24 units top to bottom), with a
// faint one-unit grid, then every visible renderer as a placeholder shape: sprites as
// squares or discs with their label, meshes as boxes of their object's scale in their
// material colour, lines, and particles as dots. Renderers draw in sorting order, then
// from low to high, then in enabling order.
class WorldView {
public:
    static constexpr float FallbackHalfHeight = 12.f;

    // The world pass of the render pipeline.
    static void Draw(IPainter& painter);

    // Where a world point lands on the painter (pixels from the top left); false when
    // it lies behind the camera.
    static bool ToPixels(const Camera* camera, glm::vec2 painterSize, const Vector3& world, glm::vec2& out);
};

} // namespace engine
