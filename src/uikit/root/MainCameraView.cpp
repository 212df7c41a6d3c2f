/*
 * Reads the scene's main camera for the UI, looking it up anew on each call and returning nothing
 * when there is none.
 */
#include "uikit/root/MainCameraView.h"

#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/scene/Transform.h"
#include "engine/ui/UiSystem.h"

namespace KV {

std::optional<engine::Vector3> MainCameraView::WorldToUIScreenPoint(const engine::Vector3& world) {
    engine::Camera* camera = engine::Camera::main();
    if (!camera) return std::nullopt;
    engine::Vector3 p = camera->WorldToScreenPoint(world);
    // The camera's pixels are the device screen's; the UI may be laid out on another size.
    const engine::Vector2 ui = engine::UiSystem::Instance().screenSize();
    const float sw = static_cast<float>(engine::Screen::Width()), sh = static_cast<float>(engine::Screen::Height());
    // Rescales device pixels to UI pixels: x 600 on a 1920-wide screen becomes 300 on a 960-wide
    // UI. An unknown screen size skips this and avoids dividing by zero; z is untouched.
    if (sw > 0.f && sh > 0.f) {
        p.x *= ui.x / sw;
        p.y *= ui.y / sh;
    }
    return p;
}

std::optional<engine::Vector3> MainCameraView::Position() {
    engine::Camera* camera = engine::Camera::main();
    if (!camera) return std::nullopt;
    return camera->transform().position();
}

} // namespace KV
