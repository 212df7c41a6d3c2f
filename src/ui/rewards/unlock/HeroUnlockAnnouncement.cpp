/*
 * Opens the hero popup and hands it the unlocked ids; does nothing when ShowPage returns no page.
 */
#include "ui/rewards/unlock/HeroUnlockAnnouncement.h"

#include "ui/rewards/unlock/UIShowUnLockHero.h"

namespace KV {

void HeroUnlockAnnouncement::ShowUnlockHero(const std::vector<std::int32_t>& unitIds) {
    if (UIShowUnLockHero* page = WQUIPage::ShowPage<UIShowUnLockHero>()) page->InitUnLockUnits(unitIds);
}

} // namespace KV
