#pragma once
#include <string>

#include "contracts/IHeroPages.h"
#include "tutorial/GuideHeroPages.h"

namespace KV {

// The hero's pages (the start installs them): the tutorial's named actions as the
// tutorial runs them, and the automatic hero skill on the battle HUD page when it is
// open (without it, as the tutorial's pages do).
class HudHeroPages final : public IHeroPages {
public:
    void InvokeGuideAction(const std::string& actionName) override;
    void AutoFreedSkill() override;

private:
    GuideHeroPages guide_;
};

} // namespace KV
