#pragma once
#include <cstdint>
#include <vector>

#include "ui/rewards/unlock/UnlockPopup.h"

namespace KV {

// The popup that presents the units unlocked on reaching a world, one at a time: a tap
// unlocks the shown unit, the next tap brings the next one, and the popup closes by
// itself after the last. Shown without a list (or with a list of unit ids as page
// data), it presents the level system's list of units unlocked in the current world.
class UIShowUnLockUnit : public UnlockPopup {
public:
    UIShowUnLockUnit();

    void Active() override;
    void InitUnLockUnits(const std::vector<std::int32_t>& unlocks) override;
    void UnLockCurUnit() override;
    void Execute(engine::GameObject* go) override;
};

} // namespace KV
