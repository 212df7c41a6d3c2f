#pragma once

namespace KV {

// The chest page's class for the page front, and the lobby mall's, the shortcut
// popup's and the settlement page's links to it.
void RegisterTreasurePages();

} // namespace KV
