#pragma once
#include <string>

namespace KV {

// What the hero asks of the pages above the battle: the tutorial's named one-shot
// actions and the battle HUD's automatic hero skill. A service of the start
// (KV::Services).
class IHeroPages {
public:
    virtual ~IHeroPages() = default;
    // Runs the tutorial action of that name once (the tutorial page is shown when it is not).
    virtual void InvokeGuideAction(const std::string& actionName) = 0;
    // In a challenge battle with the automatic hero skill on, delivers the hero skill.
    virtual void AutoFreedSkill() = 0;
};

} // namespace KV
