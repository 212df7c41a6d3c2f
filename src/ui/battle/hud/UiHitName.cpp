/*
 * Raycasts at the screen point's x and y, ignoring z, and returns the first name in the hit list.
 */
#include "ui/battle/hud/UiHitName.h"

#include <vector>

#include "engine/ui/EventSystem.h"

namespace KV {

std::string FirstUiHitName(const glm::vec3& screenPosition) {
    const std::vector<std::string> names =
        engine::EventSystem::Instance().RaycastNames({screenPosition.x, screenPosition.y});
    return names.empty() ? std::string() : names.front();
}

} // namespace KV
