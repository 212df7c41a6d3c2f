#pragma once

namespace KV {

// Registers combat's scene scripts with the component registry under their class
// names, so that effect and unit templates can name them, and its animator state
// behaviours ("ResetAnimationSpeed") with the state behaviour registry.
void RegisterCombatScriptComponents();

} // namespace KV
