#pragma once

namespace KV {

// Registers the wealth bar and the resource shortcut popup with the page registry
// and fills the battle pages' lobby links with them.
void RegisterTopPages();

} // namespace KV
