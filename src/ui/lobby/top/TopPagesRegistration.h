#pragma once

namespace KV {

// Registers the wealth bar and the resource shortcut popup with the page registry.
void RegisterTopPages();

} // namespace KV
