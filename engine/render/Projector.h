#pragma once
#include <cstdint>
#include <memory>

#include "engine/resources/Material.h"
#include "engine/scene/Component.h"

namespace engine {

// Casts its material onto what lies in its frustum (along its object's forward), like
// a slide projector: decals, blob shadows. The backends keep its settings and do not
// draw it.
class Projector : public ComponentOf<Projector> {
public:
    void Load(const nlohmann::json& properties) override;

    std::shared_ptr<Material> material;
    bool orthographic = false;
    // Half the height of the box, for an orthographic projector.
    float orthographicSize = 2.f;
    // Vertical field of view in degrees, for a perspective projector.
    float fieldOfView = 60.f;
    float aspectRatio = 1.f;
    float nearClipPlane = 0.1f;
    float farClipPlane = 100.f;
    // Layers the projector does not cast onto.
    std::uint32_t ignoreLayers = 0;
};

} // namespace engine
