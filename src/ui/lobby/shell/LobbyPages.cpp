#include "ui/lobby/shell/LobbyPages.h"

#include <set>
#include <utility>

#include "core/hub/ASingleton.h"
#include "core/hub/SingletonHub.h"
#include "engine/core/Log.h"
#include "uikit/page/WQUIPageRegistry.h"

namespace KV {
namespace {

// What the lobby has said it skips, for the life of the service hub.
class LobbySkips : public TSingleton<LobbySkips> {
public:
    std::set<std::string> said;
};

} // namespace

bool LobbyPages::Show(const std::string& className, PageCallback onStart) {
    if (!WQUIPageRegistry::Find(className)) {
        SkipOnce("the page " + className);
        return false;
    }
    return WQUIPage::ShowPageByName(className, std::move(onStart)) != nullptr;
}

void LobbyPages::SkipOnce(const std::string& what) {
    if (!Singleton<LobbySkips>::Dock().said.insert(what).second) return;
    engine::log::Info("[UI] UILobby: {}: not built yet, skipped", what);
}

} // namespace KV
