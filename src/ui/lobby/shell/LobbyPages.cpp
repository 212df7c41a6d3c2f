#include "ui/lobby/shell/LobbyPages.h"

#include <set>
#include <utility>

#include "engine/core/Log.h"
#include "ui/framework/page/WQUIPageRegistry.h"

namespace KV {

bool LobbyPages::Show(const std::string& className, PageCallback onStart) {
    if (!WQUIPageRegistry::Find(className)) {
        SkipOnce("the page " + className);
        return false;
    }
    return WQUIPage::ShowPageByName(className, std::move(onStart)) != nullptr;
}

void LobbyPages::SkipOnce(const std::string& what) {
    static std::set<std::string> said;
    if (!said.insert(what).second) return;
    engine::log::Info("[UI] UILobby: {} is not built yet; skipped.", what);
}

} // namespace KV
