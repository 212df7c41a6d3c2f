#include "ui/rewards/unlock/UnlockPagesRegistration.h"

#include "core/hub/SingletonHub.h"
#include "ui/framework/page/WQUIPageRegistry.h"
#include "ui/rewards/unlock/UIShowUnLockHero.h"
#include "ui/rewards/unlock/UIShowUnLockUnit.h"
#include "ui/units/hero/HeroScreenLinks.h"

namespace KV {

void RegisterUnlockPages() {
    WQUIPageRegistry::Register<UIShowUnLockUnit>();
    WQUIPageRegistry::Register<UIShowUnLockHero>();
    Singleton<HeroScreenLinks>::Dock().ShowUnlockHero = [](const std::vector<std::int32_t>& unitIds) {
        if (UIShowUnLockHero* page = WQUIPage::ShowPage<UIShowUnLockHero>()) page->InitUnLockUnits(unitIds);
    };
}

} // namespace KV
