#pragma once
#include "engine/routine/RoutineHost.h"
#include "engine/scene/GameObject.h"

namespace KV {

// The hub's scene object "SingletonHub": kept across scene loads, it hosts the
// framework's multi-frame routines. Made on first use, and again after it was destroyed.
struct HubSceneObject {
    static engine::GameObject& Get();
    static engine::RoutineHost& Routines();
};

} // namespace KV
