#pragma once
#include <cstdint>
#include <vector>

#include "ui/rewards/unlock/UnlockPopup.h"

namespace KV {

// The popup that announces a hero the player has just unlocked: the hero shows greyed
// on the next tick, a tap unlocks it, and an "Enter" button grows in a second later;
// "Enter" plays the way out and closes the popup.
class UIShowUnLockHero : public UnlockPopup {
public:
    static constexpr float EnterDelay = 1.f;
    static constexpr float EnterGrowAfterUnlock = 0.5f;
    static constexpr float EnterGrowAfterTap = 0.2f;

    UIShowUnLockHero();

    void Awake(engine::GameObject* go) override;
    void Active() override;
    void InitUnLockUnits(const std::vector<std::int32_t>& unlocks) override;
    void UnLockCurUnit() override;
    void Execute(engine::GameObject* go) override;
    // A tap on "Enter" (or "return"): plays "out" and closes 0.5 s later.
    void Return(engine::GameObject* go);

    engine::Ref<engine::GameObject> ReturnGO;
    engine::Ref<engine::GameObject> EnterGo;

private:
    void GrowEnter(float duration);
};

} // namespace KV
