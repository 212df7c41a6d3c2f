/*
 * Plays a unit's animations by setting an integer on the bound animator and setting it back to 0
 * shortly after. PlayAnim only stores the request and schedules the change for the next tick, so
 * the current animation lags behind the requested one until then. Three timer handles keep the
 * pending event, play and reset apart, so each can be cancelled alone.
 */
#include "battle/units/base/parts/UnitAnimation.h"

#include "engine/core/Log.h"
#include "engine/render/Animator.h"
#include "engine/scene/GameObject.h"

namespace KV {

namespace {
constexpr const char* TriggerParameter = "trigger";
constexpr float TriggerHold = 0.1f;
} // namespace

void UnitAnimation::Bind(engine::GameObject& go) {
    animator_ = go.GetComponentInChildren<engine::Animator>(true);
    animClipTimes_.clear();
    if (animator_)
        for (const engine::AnimatorState& state : animator_->states) animClipTimes_.emplace(state.name, state.length);
}

void UnitAnimation::Unbind() {
    curAnimation_ = AnimationType::None;
    // The reset is cancelled here, so the trigger has to be put back to 0 by hand below, while the
    // animator is still known.
    AnimResetHandle_.Cancel();
    if (animator_) {
        animator_->SetInteger(TriggerParameter, 0);
        animator_->speed = 1.f;
        animator_ = nullptr;
    }
    animClipTimes_.clear();
}

void UnitAnimation::Release() {
    AnimEventHandle_.Cancel();
    AnimPlayHandle_.Cancel();
    AnimResetHandle_.Cancel();
}

void UnitAnimation::PlayAnim(AnimationType anim, float speed, std::function<void()> playEvent, float playEventTime) {
    // Compares with the animation that is playing, not with a request still waiting for its tick.
    if (anim == AnimationType::Move && curAnimation_ == AnimationType::Move && curAnimationSpeed_ == speed) return;
    toSetAnimation_ = anim;
    toSetAnimationSpeed_ = speed;
    if (!animator_) return;
    AnimEventHandle_.Execute();
    if (playEvent) {
        auto clip = animClipTimes_.find(AnimationClipName(anim));
        if (clip != animClipTimes_.end()) {
            const float length = clip->second;
            // For a clip of 0.8 seconds, -1 becomes 0.8, while 1.2 is refused with a warning. The
            // delay counts from this call and is not scaled by `speed`. An animation without a
            // known clip drops its event.
            if (playEventTime < 0.f) playEventTime = length;
            if (playEventTime <= length)
                qo_Timer::In(playEventTime, std::move(playEvent), &AnimEventHandle_);
            else
                engine::log::Warning("An animation event lies beyond the animation's length");
        }
    }
    AnimPlayHandle_.Cancel();
    qo_Timer::NextFrameExecute(
        [this] {
            // The animator may have been unbound between the request and this tick.
            if (!animator_) return;
            curAnimation_ = toSetAnimation_;
            curAnimationSpeed_ = toSetAnimationSpeed_;
            // An older reset still waiting would otherwise clear the new trigger before its hold
            // time is over.
            AnimResetHandle_.Cancel();
            animator_->SetInteger(TriggerParameter, AnimationCondition(curAnimation_));
            animator_->speed = curAnimationSpeed_;
            qo_Timer::In(
                TriggerHold,
                [this] {
                    if (animator_) animator_->SetInteger(TriggerParameter, 0);
                },
                &AnimResetHandle_);
        },
        &AnimPlayHandle_);
}

} // namespace KV
