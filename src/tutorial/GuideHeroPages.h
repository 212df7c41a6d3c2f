#pragma once
#include <string>

#include "contracts/IHeroPages.h"

namespace KV {

// The hero's pages as the tutorial offers them: the guide actions run on the tutorial
// overlay (shown when it is not). The battle HUD's automatic hero skill lives in the
// battle screens; here asking for it is logged once and does nothing.
class GuideHeroPages final : public IHeroPages {
public:
    void InvokeGuideAction(const std::string& actionName) override;
    void AutoFreedSkill() override;

private:
    bool toldNoAutoSkill_ = false;
};

} // namespace KV
