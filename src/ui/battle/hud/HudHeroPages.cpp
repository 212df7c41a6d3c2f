/*
 * Passes named guide actions on to the tutorial's pages, and gives the automatic hero skill to the
 * battle HUD page when the lookup finds one.
 */
#include "ui/battle/hud/HudHeroPages.h"

#include "ui/battle/hud/UIBattleSetter.h"
#include "uikit/page/WQUIPage.h"

namespace KV {

void HudHeroPages::InvokeGuideAction(const std::string& actionName) {
    guide_.InvokeGuideAction(actionName);
}

void HudHeroPages::AutoFreedSkill() {
    if (UIBattleSetter* hud = WQUIPage::GetPage<UIBattleSetter>())
        hud->Fight().AutoFreedSkill();
    else
        guide_.AutoFreedSkill();
}

} // namespace KV
