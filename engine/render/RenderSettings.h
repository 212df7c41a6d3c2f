#pragma once
#include "engine/scene/Math.h"

namespace engine {

// The scene's lighting settings: the ambient light from the sky and from the horizon
// (gradient ambient). Backends that light their meshes read them; the flat views
// keep them only.
class RenderSettings {
public:
    static Vector4 ambientSkyColor();
    static void SetAmbientSkyColor(const Vector4& color);
    static Vector4 ambientEquatorColor();
    static void SetAmbientEquatorColor(const Vector4& color);
    // Back to the start values (tests, fresh boots).
    static void Reset();

    static constexpr Vector4 DefaultSkyColor{0.212f, 0.227f, 0.259f, 1.f};
    static constexpr Vector4 DefaultEquatorColor{0.114f, 0.125f, 0.133f, 1.f};
};

} // namespace engine
