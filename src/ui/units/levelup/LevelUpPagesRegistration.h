#pragma once

namespace KV {

// Registers the unit level-up popup.
void RegisterUnitLevelUpPages();

} // namespace KV
