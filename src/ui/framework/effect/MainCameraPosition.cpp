/*
 * Copies the main camera's transform position into the caller's vector, which stays untouched when
 * there is no camera.
 */
#include "ui/framework/effect/MainCameraPosition.h"

#include "engine/render/Camera.h"
#include "engine/scene/Transform.h"

namespace KV {

bool MainCameraPosition(engine::Vector3& position) {
    auto* camera = engine::Camera::main();
    if (!camera) return false;
    position = camera->transform().position();
    return true;
}

} // namespace KV
