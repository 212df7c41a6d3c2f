/*
 * Drives the reward button's marker and its repeated shake from a flag. Bind has to come before
 * the assignment, which needs the container for the marker and the handle for the repeat; each
 * timer tick then runs Shake.
 */
#include "ui/lobby/reach/RewardBox.h"

#include "core/hub/SingletonHub.h"
#include "data/tables/stage/StageReachRewardVODictionary.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/ShakeTween.h"
#include "engine/tween/Tweens.h"

namespace KV {

RewardBox::~RewardBox() {
    if (shake_) shake_->Kill(true);
}

void RewardBox::Bind(engine::Transform* mapContainer, qo_Timer::Handle* shakeHandle) {
    container_ = mapContainer;
    handle_ = shakeHandle;
}

// Before Bind only the flag is stored. Assigning true again restarts the 2 s wait.
RewardBox& RewardBox::operator=(bool on) {
    on_ = on;
    engine::Transform* container = container_.get();
    if (engine::Transform* marker = container ? container->Find(MarkerPath) : nullptr)
        marker->gameObject().SetActive(on);
    if (!handle_) return *this;
    if (!on) {
        qo_Timer::Cancel(handle_);
        return *this;
    }
    // A new schedule replaces the running one.
    qo_Timer::Cancel(handle_);
    // A million repeats at 2 s last about 23 days, so in practice the shake ends by being
    // cancelled.
    qo_Timer::In(ShakeInterval, qo_Timer::Callback([this] { Shake(); }, "RewardBox.Shake"), MaxShakes, handle_);
    return *this;
}

void RewardBox::Shake() {
    engine::Transform* container = container_.get();
    engine::Transform* button = container ? container->Find(ButtonPath) : nullptr;
    if (!button) return;
    // The previous swing ends where it started before the next one begins.
    if (shake_) shake_->Kill(true);
    shake_ = engine::Tweens::ShakePosition(*button, ShakeTime, engine::Vector3(ShakeStrength), ShakeVibrato,
                                           ShakeRandomness, true);
}

// Only the yes or no is used; the record handed back through next is dropped.
bool RewardBox::NextRewardReached() {
    const StageReachVO* next = nullptr;
    return Singleton<StageReachRewardVODictionary>::Dock().GetNextStageReachReward(next);
}

} // namespace KV
