#pragma once
#include <functional>

#include "core/hub/ASingleton.h"

namespace KV {

// What the shortcut popup asks of the chest page (UITreasure), which lives in a library
// above the lobby's: the reward library fills it in at start. While it is empty there is
// no chest page to mind.
class ShortcutLinks : public TSingleton<ShortcutLinks> {
public:
    // When the chest page is active, shows (true) or hides (false) its chest light, so
    // that the light does not shine through the popup (UITreasure.HideEffect).
    std::function<void(bool show)> ShowChestLight;
};

} // namespace KV
