#pragma once

namespace KV {

// Registers the tutorial's components (guide listeners, masks and their pointer
// filter) with the component registry, and the overlay page with the page registry.
void RegisterTutorialComponents();
void RegisterTutorialPages();

} // namespace KV
