#include "ui/lobby/shell/LobbyShellRegistration.h"

#include "ui/framework/page/WQUIPageRegistry.h"
#include "ui/lobby/shell/UILobby.h"

namespace KV {

void RegisterLobbyShellPages() { WQUIPageRegistry::Register<UILobby>(); }

} // namespace KV
