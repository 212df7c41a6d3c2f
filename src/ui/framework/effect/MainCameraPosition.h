#pragma once
#include "engine/scene/Math.h"

namespace KV {

// The world position of the scene's main camera; false when there is none. (Kept in a
// file of its own: the camera's and the UI's headers cannot share one source file.)
bool MainCameraPosition(engine::Vector3& position);

} // namespace KV
