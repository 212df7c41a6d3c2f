#include "tutorial/GuideHeroPages.h"

#include "engine/core/Log.h"
#include "tutorial/UIGuide.h"
#include "uikit/page/WQUIPage.h"

namespace KV {

void GuideHeroPages::InvokeGuideAction(const std::string& actionName) {
    if (UIGuide* guide = WQUIPage::GetOrShow<UIGuide>()) guide->InvokeGuideAction(actionName);
}

void GuideHeroPages::AutoFreedSkill() {
    // The hero asks every frame of its attack: say it once.
    if (toldNoAutoSkill_) return;
    toldNoAutoSkill_ = true;
    engine::log::Info("No battle HUD delivers the automatic hero skill here");
}

} // namespace KV
