#include "ui/battle/hud/HudHeroPages.h"

#include <memory>

#include "core/hub/SingletonHub.h"

#include "ui/battle/hud/UIBattleSetter.h"
#include "ui/framework/page/WQUIPage.h"

namespace KV {

void HudHeroPages::InvokeGuideAction(const std::string& actionName) {
    guide_.InvokeGuideAction(actionName);
}

void HudHeroPages::AutoFreedSkill() {
    if (UIBattleSetter* hud = WQUIPage::GetPage<UIBattleSetter>()) hud->AutoFreedSkill();
}

void HudHeroPages::Register() { Singleton<HeroPages>::Dock().Register(std::make_unique<HudHeroPages>()); }

} // namespace KV
