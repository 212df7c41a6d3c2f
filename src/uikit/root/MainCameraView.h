#pragma once
#include <optional>

#include "engine/scene/Math.h"

namespace KV {

// What the UI reads of the scene's main camera (the battle camera), without the
// render layer's headers.
struct MainCameraView {
    // The UI-space point (screen pixels of the UI, y up; z the distance in front of
    // the camera) at which the camera sees a world point; none without a main camera.
    static std::optional<engine::Vector3> WorldToUIScreenPoint(const engine::Vector3& world);
    // The camera's world position; none without a main camera.
    static std::optional<engine::Vector3> Position();
};

} // namespace KV
