#pragma once

namespace KV {

// Registers "Fps_Display", "Ram_Display", "CamFilter" and "CameraFit" with the
// component registry so that templates can place them.
void RegisterDiagnosticsComponents();

} // namespace KV
