#pragma once

namespace KV {

// Registers the deploy page.
void RegisterDeployPages();

} // namespace KV
