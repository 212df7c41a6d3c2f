#pragma once
#include <string>

#include "contracts/HeroPages.h"
#include "tutorial/GuideHeroPages.h"

namespace KV {

// The hero's pages once the battle HUD exists: the tutorial's named actions as the
// tutorial runs them, and the automatic hero skill on the battle HUD page.
class HudHeroPages final : public IHeroPages {
public:
    void InvokeGuideAction(const std::string& actionName) override;
    void AutoFreedSkill() override;

    // Puts these pages in the hero's link.
    static void Register();

private:
    GuideHeroPages guide_;
};

} // namespace KV
