#pragma once

namespace KV {

// Registers the battle HUD and the drag card as page classes (the input controller
// reaches them through the start's ControllerHud service).
void RegisterHudPages();

} // namespace KV
