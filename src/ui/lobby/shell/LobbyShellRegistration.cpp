/*
 * Adds the lobby shell's page classes to the page registry, which LobbyPages::Show searches by
 * class name before opening a page.
 */
#include "ui/lobby/shell/LobbyShellRegistration.h"

#include "uikit/page/WQUIPageRegistry.h"
#include "ui/lobby/shell/UIBottom.h"
#include "ui/lobby/shell/UILobby.h"
#include "ui/lobby/shell/UIMain.h"

namespace KV {

void RegisterLobbyShellPages() {
    WQUIPageRegistry::Register<UILobby>();
    WQUIPageRegistry::Register<UIBottom>();
    WQUIPageRegistry::Register<UIMain>();
}

} // namespace KV
