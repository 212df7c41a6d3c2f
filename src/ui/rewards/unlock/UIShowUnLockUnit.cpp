/*
 * Presents unlocked units one by one and closes itself after the last. Active picks the id list
 * and passes it to InitUnLockUnits, which fills the queue and shows the first unit; from then on
 * background taps drive Execute through the states in curUnLockState.
 */
#include "ui/rewards/unlock/UIShowUnLockUnit.h"

#include <any>

#include "core/hub/SingletonHub.h"
#include "core/hub/TypeName.h"
#include "progression/levels/LevelSystem.h"

namespace KV {

UIShowUnLockUnit::UIShowUnLockUnit() : UnlockPopup(TypeNameOf<UIShowUnLockUnit>(), UISType::Normal) {}

void UIShowUnLockUnit::Active() {
    UnlockPopup::Active();
    // The pointer form of any_cast yields null instead of throwing when the page data is absent or
    // of another type, which selects the level system's list.
    const auto* given = std::any_cast<std::vector<std::int32_t>>(&data());
    const std::vector<std::int32_t> unlocks = given ? *given : Singleton<LevelSystem>::Dock().CurWorldUnlockUnits();
    if (unlocks.empty()) return;
    unLockUnits = Presentable(unlocks);
    if (unLockUnits.empty()) {
        // Still inside the show: the opener's start callback (which sets the close
        // callback) runs first, then the popup closes.
        Later(0.f, [](UnlockPopup& page) { WQUIPage::ClosePage(&page); });
        return;
    }
    InitUnLockUnits(unlocks);
}

void UIShowUnLockUnit::InitUnLockUnits(const std::vector<std::int32_t>& unlocks) {
    unLockUnits = Presentable(unlocks);
    if (!ShowNextUnit()) WQUIPage::ClosePage(this);
}

void UIShowUnLockUnit::UnLockCurUnit() {
    UnlockPopup::UnLockCurUnit();
    curUnLockState = unlockState::UnLocked;
}

void UIShowUnLockUnit::Execute(engine::GameObject*) {
    switch (curUnLockState) {
    case unlockState::toUnLock: UnLockCurUnit(); break;
    case unlockState::NoneStart:
    case unlockState::UnLocked:
        // For units 12 and 15 the taps unlock 12, show 15, unlock 15, then play the way out;
        // Finished makes further taps do nothing while the close is pending.
        if (!ShowNextUnit()) {
            ShowTitle(false);
            curUnLockState = unlockState::Finished;
            PlayOutAndClose();
        }
        break;
    case unlockState::Finished: break;
    }
}

} // namespace KV
