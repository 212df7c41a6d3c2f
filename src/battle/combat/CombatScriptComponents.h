#pragma once

namespace KV {

// Registers combat's scene scripts with the component registry under their class
// names, so that effect and unit templates can name them.
void RegisterCombatScriptComponents();

} // namespace KV
