#pragma once
#include <functional>
#include <map>
#include <string>

#include "battle/units/base/AnimationType.h"
#include "core/hub/qo_Timer.h"

namespace engine {
class Animator;
class GameObject;
} // namespace engine

namespace KV {

// The animations of a unit's scene object, played through its animator's "trigger"
// parameter on the timer's ticks. Without an animator nothing plays.
class UnitAnimation {
public:
    UnitAnimation() = default;
    UnitAnimation(const UnitAnimation&) = delete;
    UnitAnimation& operator=(const UnitAnimation&) = delete;

    // Takes the animator under the scene object and the lengths of its clips.
    void Bind(engine::GameObject& go);
    // Lets go of the animator, back at rest: trigger 0, speed 1.
    void Unbind();
    // Stops every pending play and event.
    void Release();

    // Plays the animation on the next timer tick (the last request of a frame wins);
    // `playEvent` runs `playEventTime` seconds in (a negative time: at the clip's end).
    // A move already playing at that speed is left alone.
    void PlayAnim(AnimationType anim, float speed, std::function<void()> playEvent, float playEventTime);
    AnimationType CurAnimation() const { return curAnimation_; }
    float CurAnimationSpeed() const { return curAnimationSpeed_; }
    engine::Animator* UnitAnimator() const { return animator_; }
    const std::map<std::string, float>& AnimClipTimes() const { return animClipTimes_; }

private:
    engine::Animator* animator_ = nullptr;
    std::map<std::string, float> animClipTimes_;
    AnimationType curAnimation_ = AnimationType::None;
    float curAnimationSpeed_ = 1.f;
    AnimationType toSetAnimation_ = AnimationType::None;
    float toSetAnimationSpeed_ = 1.f;
    qo_Timer::Handle AnimEventHandle_;
    qo_Timer::Handle AnimPlayHandle_;
    qo_Timer::Handle AnimResetHandle_;
};

} // namespace KV
