#pragma once

namespace KV {

// Registers the farm barn page, which the lobby's farm button opens by name.
void RegisterBarnPages();

} // namespace KV
