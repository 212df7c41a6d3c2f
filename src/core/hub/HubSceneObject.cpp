/*
 * Holds one reference to the routine host and builds a new scene object when the old one is gone.
 * Get goes through Routines, so both lead to the same object.
 */
#include "core/hub/HubSceneObject.h"

#include "engine/scene/Object.h"
#include "engine/scene/Ref.h"

namespace KV {
namespace {
engine::Ref<engine::RoutineHost>& Cached() {
    static engine::Ref<engine::RoutineHost> host;
    return host;
}
} // namespace

engine::RoutineHost& HubSceneObject::Routines() {
    engine::Ref<engine::RoutineHost>& host = Cached();
    if (!host.Exists()) {
        engine::GameObject* go = engine::GameObject::Create("SingletonHub");
        // Without this a scene change would destroy the object and its host.
        engine::Object::DontDestroyOnLoad(go);
        host = engine::Ref<engine::RoutineHost>(go->AddComponent<engine::RoutineHost>());
    }
    return *host;
}

engine::GameObject& HubSceneObject::Get() { return Routines().gameObject(); }

} // namespace KV
