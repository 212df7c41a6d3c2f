#include "ui/battle/result/ResultPagesRegistration.h"

#include <cstdint>
#include <utility>

#include "core/hub/SingletonHub.h"
#include "ui/battle/result/UIBattle.h"
#include "ui/battle/run/RunPageLinks.h"
#include "ui/framework/page/WQUIPageRegistry.h"

namespace KV {
namespace {

// The battle page, shown (and built on its first showing) when it is not up yet.
UIBattle* ShownPage() { return WQUIPage::GetOrShow<UIBattle>(); }

} // namespace

void RegisterResultPages() {
    WQUIPageRegistry::Register<UIBattle>();

    RunPageLinks& run = Singleton<RunPageLinks>::Dock();
    run.OnAssign = [](std::int32_t state) {
        if (UIBattle* page = ShownPage()) page->OnAssign(state);
    };
    run.OnFail = [](std::int32_t cause) {
        if (UIBattle* page = ShownPage()) page->OnFail(cause, {});
    };
}

} // namespace KV
