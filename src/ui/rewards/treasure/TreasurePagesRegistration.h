#pragma once

namespace KV {

// The chest page's class for the page front.
void RegisterTreasurePages();

} // namespace KV
