#include "Registrations.h"

#include "battle/map/MapComponents.h"
#include "core/ecs/AControler.h"
#include "core/ecs/CoreSystems.h"
#include "core/helpers/CollisionEvent.h"
#include "core/helpers/DiagnosticsComponents.h"
#include "engine/audio/AudioSource.h"
#include "engine/path/PathComponents.h"
#include "engine/physics/Colliders.h"
#include "engine/render/RenderComponents.h"
#include "engine/ui/UiComponents.h"
#include "ui/framework/UiFrameworkRegistration.h"

namespace app {

void RegisterLibraries() {
    static bool done = false;
    if (done) return;
    done = true;
    engine::RegisterPhysicsComponents();
    engine::RegisterPathComponents();
    KV::RegisterRelayComponents();
    KV::RegisterMapComponents();
    engine::RegisterRenderComponents();
    engine::RegisterAudioComponents();
    engine::RegisterUiComponents();
    KV::RegisterDiagnosticsComponents();
    KV::RegisterUiFrameworkComponents();
    KV::RegisterUiFrameworkPages();
    KV::CoreSystems::Register();
    KV::AControler::RegisterSystems();
}

} // namespace app
