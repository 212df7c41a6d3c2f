#pragma once
#include "core/collections/Delegate.h"
#include "core/collections/MulticastDelegate.h"
#include "engine/render/PostEffects.h"
#include "engine/scene/Ref.h"

namespace KV {

// The slow-motion flick of a battle: the global time scale falls at 3 per second of
// scaled time to a target while the camera's vignette darkens towards 5.5, then rises
// at 6 per second back to the scale saved at the start while the vignette recovers;
// then the end callbacks run once. Main thread only.
class TimeFlick {
public:
    static constexpr float PeakVignette = 5.5f;
    static constexpr float SlowSpeed = -3.f;
    static constexpr float RecoverSpeed = 6.f;

    // Takes the camera's vignette (may be none) and its intensity as the resting one;
    // no flick runs afterwards.
    void SetUp(engine::VignetteEffect* vignette);
    // Starts the flick, or retargets a running one (its saved scale is kept); a
    // callback is added to the end callbacks.
    void SetTimeFlix(float target, const Delegate<>& endFlixAction);
    void ReleaseTimeFlixCallback(const Delegate<>& endFlixAction);
    // Ends a running flick at once: time scale and vignette restored, the end
    // callbacks run and dropped. Without a flick only the callbacks are dropped.
    void ReleaseTimeFlix();
    // One frame of `dt` scaled seconds; nothing without a flick or while `paused`.
    void Update(float dt, bool paused);

    bool isSetTimeFix() const { return isSetTimeFix_; }
    // The time scale a running flick returns to when it ends.
    void ScaleAfterFlix(float scale) { timeScaleBeforeFlix_ = scale; }
    float timeScaleBeforeFlix() const { return timeScaleBeforeFlix_; }
    float timeScaleTarget() const { return timeScaleTarget_; }
    float timeFlixOffsetSpeed() const { return timeFlixOffsetSpeed_; }
    float vignetteOrigin() const { return vignetteOrigin_; }
    float vignetteFlixOffset() const { return vignetteFlixOffset_; }
    // The vignette intensity now (the camera's, or the flick's own without a vignette).
    float VignetteIntensity() const;
    std::size_t EndCallbackCount() const { return endFlixAction_.Count(); }

private:
    void SetVignette(float intensity);
    void Finish();

    bool isSetTimeFix_ = false;
    float timeScaleBeforeFlix_ = 1.f;
    float timeScaleTarget_ = 1.f;
    float timeFlixOffsetSpeed_ = 1.f;
    float vignetteOrigin_ = 0.f;
    float vignetteFlixOffset_ = 0.f;
    float intensity_ = 0.f;
    engine::Ref<engine::VignetteEffect> vignette_;
    MulticastDelegate<> endFlixAction_;
};

} // namespace KV
