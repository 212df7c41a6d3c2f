#pragma once

namespace KV {

// Registers the effect templates' scripts with the component registry by class name.
void RegisterEffectComponents();

} // namespace KV
