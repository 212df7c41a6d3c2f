#pragma once
#include <string>

#include "uikit/page/WQUIPage.h"

namespace KV {

// Pages the lobby opens by class name: some come with later screens. A page no
// library registers yet is skipped, said once at info level.
struct LobbyPages {
    // Shows the page (its start callback runs once it is shown); false when skipped.
    static bool Show(const std::string& className, PageCallback onStart = {});
    // Says once, at info level, that `what` is skipped.
    static void SkipOnce(const std::string& what);
};

} // namespace KV
