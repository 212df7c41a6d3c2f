#pragma once

namespace KV {

// Files the unit screens' page classes and fills the links through which the battle
// and lobby pages below open them.
void RegisterUnitPages();

} // namespace KV
