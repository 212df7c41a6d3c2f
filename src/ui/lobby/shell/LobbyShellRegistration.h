#pragma once

namespace KV {

// Registers the lobby shell's pages (the lobby page, the bottom tab bar, the main page).
void RegisterLobbyShellPages();

} // namespace KV
