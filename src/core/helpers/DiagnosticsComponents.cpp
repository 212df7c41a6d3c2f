/*
 * Binds the diagnostics components to the names templates use for them, so it has to run before
 * such a template is instantiated.
 */
#include "core/helpers/DiagnosticsComponents.h"

#include "core/helpers/CamFilter.h"
#include "core/helpers/CameraFit.h"
#include "core/helpers/Fps_Display.h"
#include "core/helpers/Ram_Display.h"
#include "engine/scene/ComponentRegistry.h"

namespace KV {

void RegisterDiagnosticsComponents() {
    auto& r = engine::ComponentRegistry::Instance();
    r.Register<Fps_Display>("Fps_Display");
    r.Register<Ram_Display>("Ram_Display");
    r.Register<CamFilter>("CamFilter");
    r.Register<CameraFit>("CameraFit");
}

} // namespace KV
