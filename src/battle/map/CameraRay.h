#pragma once
#include "engine/physics/Collision.h"
#include "engine/physics/Ray.h"
#include "engine/scene/Component.h"

namespace KV {

// Turns a tap on a map piece tagged "SingleMap" into that piece's OnBeClick: in the
// frame the primary pointer button goes down, a ray from the main camera through the
// pointer is cast into the physics scene.
class CameraRay : public engine::ComponentOf<CameraRay> {
public:
    CameraRay();

    engine::Ray ray;
    engine::RaycastHit hit;

protected:
    void Update() override;
};

} // namespace KV
