/*
 * Enters the battle HUD page and the drag card in the page registry, which HasPage searches by
 * name.
 */
#include "ui/battle/hud/HudPagesRegistration.h"

#include "ui/battle/drag/UIDrag.h"
#include "ui/battle/hud/UIBattleSetter.h"
#include "uikit/page/WQUIPageRegistry.h"

namespace KV {

void RegisterHudPages() {
    WQUIPageRegistry::Register<UIBattleSetter>();
    WQUIPageRegistry::Register<UIDrag>();
}

} // namespace KV
