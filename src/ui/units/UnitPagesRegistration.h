#pragma once

namespace KV {

// Files the unit screens' page classes (the pages below open them through the start's
// UnitSheets service).
void RegisterUnitPages();

} // namespace KV
