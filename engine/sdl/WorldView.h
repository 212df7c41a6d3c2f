#pragma once
#include <optional>

#include "engine/render/Painter.h"
#include "engine/scene/Math.h"

namespace engine {

class Camera;

// The world seen from above: the ground plane (x, z) through the main camera (or,
// without one, straight down over the origin showing 24 units top to bottom), with a
// faint one-unit grid, then every visible renderer: sprites as their pictures (or,
// without one, as squares or discs with their label), lying on the ground or, when
// upright, standing on their place facing the camera; meshes by their triangles (or,
// without a mesh, as boxes of their object's scale) in their material colour, lines,
// and particles as small see-through dots. Renderers draw in sorting order; within
// one, the flat ones from low to high, then the upright sprites from far to near,
// each in enabling order where that is all that tells them apart.
// Meshes that cast shadows first leave a darkened footprint on the ground, and a
// darkening pulse of the main camera's vignette tints the world.
class WorldView {
public:
    static constexpr float FallbackHalfHeight = 12.f;
    // Ground outside a set field, and the field's own colour.
    static constexpr glm::vec4 Surround{0.12f, 0.15f, 0.12f, 1.f};
    static constexpr glm::vec4 FieldGround{0.20f, 0.27f, 0.20f, 1.f};
    static constexpr glm::vec4 ShadowColor{0.f, 0.f, 0.f, 0.3f};
    // The tint of a full vignette pulse.
    static constexpr glm::vec4 FlickTint{0.05f, 0.02f, 0.10f, 0.45f};
    // A particle's dot is at most this wide (world units, a third of a cell) and this
    // opaque, so that effects never hide the units they play on.
    static constexpr float ParticleMaxRadius = 0.17f;
    static constexpr float ParticleMaxAlpha = 0.4f;

    // A field of cells on the ground: drawn in its own colour with its cell lines in
    // place of the one-unit grid.
    struct Field {
        Vector3 origin;  // the corner of cell (0, 0)
        float cellWidth = 1.f;
        float cellDepth = 1.f;
        int columns = 0;
        int rows = 0;
    };
    static void SetField(std::optional<Field> field);

    // The world pass of the render pipeline.
    static void Draw(IPainter& painter);

    // Where a world point lands on the painter (pixels from the top left); false when
    // it lies behind the camera.
    static bool ToPixels(const Camera* camera, glm::vec2 painterSize, const Vector3& world, glm::vec2& out);
};

} // namespace engine
