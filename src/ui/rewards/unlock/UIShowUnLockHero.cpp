/*
 * Walks a queue of unlocked heroes by background taps and ends on a button that closes the popup.
 * InitUnLockUnits filters the ids and schedules the first hero; a background tap then reaches
 * Execute, which unlocks the grey hero or brings the next one, depending on curUnLockState. Once
 * the queue is empty the Enter button grows in, and a tap on it runs Return.
 */
#include "ui/rewards/unlock/UIShowUnLockHero.h"

#include "core/hub/TypeName.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tweens.h"
#include "uikit/trigger/UIBaseTrigger.h"

namespace KV {

UIShowUnLockHero::UIShowUnLockHero() : UnlockPopup(TypeNameOf<UIShowUnLockHero>(), UISType::Last) {}

void UIShowUnLockHero::Awake(engine::GameObject* go) {
    UnlockPopup::Awake(go);
    engine::Transform* root = transform();
    // The handler holds only a weak pointer, so a tap that arrives after the page is gone does
    // nothing. A missing node leaves the field null, which Active and GrowEnter check for.
    auto bind = [this, root](const char* path, engine::Ref<engine::GameObject>& field) {
        engine::Transform* t = root ? root->Find(path) : nullptr;
        field = t ? &t->gameObject() : nullptr;
        if (!t) return;
        UIBaseTrigger::Get(&t->gameObject())->onClick.Set([self = weak_from_this()](engine::GameObject* tapped) {
            if (auto page = self.lock()) static_cast<UIShowUnLockHero&>(*page).Return(tapped);
        });
    };
    bind("Enter", EnterGo);
    bind("return", ReturnGO);
}

void UIShowUnLockHero::Active() {
    UnlockPopup::Active();
    if (ReturnGO) ReturnGO->SetActive(false);
    if (EnterGo) EnterGo->SetActive(false);
}

void UIShowUnLockHero::InitUnLockUnits(const std::vector<std::int32_t>& unlocks) {
    unLockUnits = Presentable(unlocks);
    if (unLockUnits.empty()) {
        WQUIPage::ClosePage(this);
        return;
    }
    // The first id leaves the queue here, so with a single hero the queue is already empty when
    // the tap unlocks it, and UnLockCurUnit goes straight to Finished.
    const std::int32_t first = unLockUnits.front();
    unLockUnits.pop_front();
    Later(0.f, [first](UnlockPopup& page) { page.SetUnitToUnlock(first); });
}

void UIShowUnLockHero::UnLockCurUnit() {
    UnlockPopup::UnLockCurUnit();
    if (!unLockUnits.empty()) {
        curUnLockState = unlockState::UnLocked;
        return;
    }
    curUnLockState = unlockState::Finished;
    Later(EnterDelay, [](UnlockPopup& page) {
        auto& hero = static_cast<UIShowUnLockHero&>(page);
        hero.GrowEnter(EnterGrowAfterUnlock);
        hero.ShowTitle(false);
    });
}

void UIShowUnLockHero::Execute(engine::GameObject*) {
    switch (curUnLockState) {
    case unlockState::toUnLock: UnLockCurUnit(); break;
    case unlockState::NoneStart:
    case unlockState::UnLocked:
        if (ShowNextUnit()) {
            // An empty queue after a successful call means the last hero is now on screen: for ids
            // 7 and 9, the second tap shows 9 and grows the button at once.
            if (unLockUnits.empty()) GrowEnter(EnterGrowAfterTap);
        } else {
            GrowEnter(EnterGrowAfterTap);
            ShowTitle(false);
            curUnLockState = unlockState::Finished;
        }
        break;
    case unlockState::Finished: break;
    }
}

void UIShowUnLockHero::Return(engine::GameObject*) { PlayOutAndClose(); }

void UIShowUnLockHero::GrowEnter(float duration) {
    engine::GameObject* enter = EnterGo.get();
    if (!enter) return;
    enter->SetActive(true);
    enter->transform().SetLocalScale(engine::Vector3(0.f));
    Keep(engine::Tweens::Scale(enter->transform(), 1.f, duration));
}

} // namespace KV
