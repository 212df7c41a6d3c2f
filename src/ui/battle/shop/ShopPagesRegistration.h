#pragma once

namespace KV {

// Registers the in-run shop page and answers the run pages' link to it.
void RegisterShopPages();

} // namespace KV
