/*
 * Hands the hero the registered pages, or one shared do-nothing object, so a caller needs no null
 * check.
 */
#include "contracts/HeroPages.h"

#include "core/hub/SingletonHub.h"

namespace KV {
namespace {

class NoHeroPages final : public IHeroPages {
public:
    void InvokeGuideAction(const std::string&) override {}
    void AutoFreedSkill() override {}
};

} // namespace

IHeroPages& HeroPages::Get() {
    static NoHeroPages none;
    HeroPages* link = SingletonHub::Instance().Find<HeroPages>();
    // The service can exist before Register fills it, so both are tested.
    if (link && link->registered) return *link->registered;
    return none;
}

} // namespace KV
