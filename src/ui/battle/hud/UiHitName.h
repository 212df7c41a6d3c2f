#pragma once
#include <glm/vec3.hpp>

#include <string>

namespace KV {

// The name of the topmost UI object that takes pointer hits at a screen position
// (x, y), empty when there is none. The input controller asks it where a dragged
// troop or component is dropped (the call/sell troop button sells it).
std::string FirstUiHitName(const glm::vec3& screenPosition);

} // namespace KV
