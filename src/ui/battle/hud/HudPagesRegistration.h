#pragma once

namespace KV {

// Registers the battle HUD and the drag card as page classes and fills the links
// through which the battle manager and the input controller reach them.
void RegisterHudPages();

} // namespace KV
