#pragma once
#include <memory>
#include <string>

#include "core/hub/ASingleton.h"

namespace KV {

// What the hero asks of the pages above the battle: the tutorial's named one-shot
// actions and the battle HUD's automatic hero skill.
class IHeroPages {
public:
    virtual ~IHeroPages() = default;
    // Runs the tutorial action of that name once (the tutorial page is shown when it is not).
    virtual void InvokeGuideAction(const std::string& actionName) = 0;
    // In a challenge battle with the automatic hero skill on, delivers the hero skill.
    virtual void AutoFreedSkill() = 0;
};

// Where the hero finds those pages: the start-up registers them here.
class HeroPages : public TSingleton<HeroPages> {
public:
    void Register(std::unique_ptr<IHeroPages> pages) { registered = std::move(pages); }
    // The registered pages, or ones that do nothing (looking does not register the service).
    static IHeroPages& Get();

private:
    std::unique_ptr<IHeroPages> registered;
};

} // namespace KV
