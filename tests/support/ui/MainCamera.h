#pragma once
#include "engine/scene/GameObject.h"
#include "engine/scene/Math.h"

namespace testing_support {

// A main camera (tagged "MainCamera") at `position` looking along +z, orthographic
// with the given half height; made here so that tests of UI code need not see the
// render layer's headers.
engine::GameObject* MakeMainCamera(const engine::Vector3& position, float orthographicSize);

} // namespace testing_support
