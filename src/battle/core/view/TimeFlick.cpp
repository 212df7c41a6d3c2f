/*
 * Moves the global time scale down to a target and back, with the vignette following, one step per
 * Update. The sign of timeFlixOffsetSpeed_ tells the phase: negative while falling, positive while
 * recovering.
 */
#include "battle/core/view/TimeFlick.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/render/PostEffects.h"

namespace KV {

void TimeFlick::SetUp(engine::VignetteEffect* vignette) {
    vignette_ = vignette;
    intensity_ = vignette ? vignette->intensity : 0.f;
    vignetteOrigin_ = intensity_;
    isSetTimeFix_ = false;
    SetVignette(vignetteOrigin_);
}

float TimeFlick::VignetteIntensity() const {
    if (engine::VignetteEffect* v = vignette_.get()) return v->intensity;
    return intensity_;
}

void TimeFlick::SetVignette(float intensity) {
    intensity_ = intensity;
    engine::VignetteEffect* v = vignette_.get();
    if (!v) return;
    v->intensity = intensity;
    const float span = PeakVignette - vignetteOrigin_;
    // The share of the way from rest to peak: resting at 1.5, an intensity of 3.5 gives 2 / 4 =
    // 0.5. A span of zero or less is not divided by.
    v->pulse = span > 0.f ? std::clamp((intensity - vignetteOrigin_) / span, 0.f, 1.f) : 0.f;
}

void TimeFlick::SetTimeFlix(float target, const Delegate<>& endFlixAction) {
    if (isSetTimeFix_) {
        // Saving again here would take the slowed scale for the one to return to.
        engine::Time::setTimeScale(timeScaleBeforeFlix_);
    } else {
        timeScaleBeforeFlix_ = engine::Time::timeScale();
    }
    if (endFlixAction) endFlixAction_.Add(endFlixAction);
    timeScaleTarget_ = target;
    isSetTimeFix_ = true;
    timeFlixOffsetSpeed_ = SlowSpeed;
    vignetteFlixOffset_ = (PeakVignette - vignetteOrigin_) * 3.f;
}

void TimeFlick::ReleaseTimeFlixCallback(const Delegate<>& endFlixAction) { endFlixAction_.Remove(endFlixAction); }

void TimeFlick::Finish() {
    isSetTimeFix_ = false;
    auto callbacks = endFlixAction_.Current();
    // Emptied before the callbacks run, so one that starts a new flick keeps its own callback.
    endFlixAction_.Clear();
    MulticastDelegate<>::Invoke(callbacks);
}

void TimeFlick::ReleaseTimeFlix() {
    if (!isSetTimeFix_) {
        endFlixAction_.Clear();
        return;
    }
    engine::Time::setTimeScale(timeScaleBeforeFlix_);
    SetVignette(vignetteOrigin_);
    Finish();
}

void TimeFlick::Update(float dt, bool paused) {
    if (!isSetTimeFix_ || paused) return;
    float next = engine::Time::timeScale() + timeFlixOffsetSpeed_ * dt;
    // Read before the turn below, so the turning frame still uses the rising rate.
    const float offset = vignetteFlixOffset_;
    if (timeFlixOffsetSpeed_ > 0.f && next >= timeScaleBeforeFlix_) {
        engine::Time::setTimeScale(timeScaleBeforeFlix_);
        SetVignette(vignetteOrigin_);
        Finish();
        return;
    }
    if (timeFlixOffsetSpeed_ < 0.f && next <= timeScaleTarget_) {
        // A rise of 12 per second becomes a fall of 36.
        vignetteFlixOffset_ = -3.f * vignetteFlixOffset_;
        timeFlixOffsetSpeed_ = RecoverSpeed;
        next = timeScaleTarget_;
    }
    engine::Time::setTimeScale(next);
    SetVignette(std::max(vignetteOrigin_, std::min(PeakVignette, VignetteIntensity() + offset * dt)));
}

} // namespace KV
