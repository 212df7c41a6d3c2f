#include "Registrations.h"

#include "core/ecs/CoreSystems.h"
#include "core/helpers/CollisionEvent.h"
#include "engine/path/PathComponents.h"
#include "engine/physics/Colliders.h"

namespace app {

void RegisterLibraries() {
    static bool done = false;
    if (done) return;
    done = true;
    engine::RegisterPhysicsComponents();
    engine::RegisterPathComponents();
    KV::RegisterRelayComponents();
    KV::CoreSystems::Register();
}

} // namespace app
