#pragma once

namespace engine {
class Camera;
} // namespace engine

namespace KV {

// What the player model's display set-up asks of the UI root: the camera the pages
// draw with.
class IUiCamera {
public:
    virtual ~IUiCamera() = default;
    // The UI root's camera (the root is made on the first call), or none.
    virtual engine::Camera* UICamera() = 0;
};

} // namespace KV
