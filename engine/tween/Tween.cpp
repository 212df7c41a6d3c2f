/*
 * Runs the playback state shared by all kinds of tween. Update turns frame time into a position
 * over all loops, after the delay, and passes it to Advance, which splits the move into loops, has
 * GoCycle apply each position and fires the callbacks. The control methods reach Advance too, but
 * with firing off, and then fire the few callbacks they owe themselves. Callbacks can call back
 * into the tween at many points, so state is checked again after them. A tween has to be owned by
 * a shared_ptr, because these methods call shared_from_this.
 */
#include "engine/tween/Tween.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <limits>

#include "engine/core/Log.h"
#include "engine/tween/Sequence.h"

namespace engine {

Tween::Tween() = default;

Tween& Tween::SetEase(Ease ease, float overshoot, float period) {
    ease_ = ease;
    overshoot_ = overshoot;
    period_ = period;
    return *this;
}

Tween& Tween::SetLoops(int loops, LoopType type) {
    // Zero becomes one loop and any negative count becomes -1, so the rest of the code can test
    // for endless loops with loops_ < 0.
    loops_ = loops < 0 ? -1 : std::max(1, loops);
    loopType_ = type;
    return *this;
}

Tween& Tween::SetDelay(float seconds) {
    delay_ = std::max(0.f, seconds);
    delayDone_ = delay_ <= 0.f;
    return *this;
}

Tween& Tween::SetAutoKill(bool autoKill) {
    autoKill_ = autoKill;
    return *this;
}

Tween& Tween::SetTarget(const Object* target) {
    target_ = Ref<const Object>(target);
    return *this;
}

Tween& Tween::SetUpdate(bool ignoreTimeScale) {
    ignoreTimeScale_ = ignoreTimeScale;
    return *this;
}

Tween& Tween::SetRelative(bool relative) {
    relative_ = relative;
    return *this;
}

Tween& Tween::SetId(std::string id) {
    id_ = std::move(id);
    return *this;
}

float Tween::Total() const {
    float cyc = CycleDuration();
    // An endless tween of zero length totals 0, not infinity, because repeating it takes no time.
    if (loops_ < 0) return cyc > 0.f ? std::numeric_limits<float>::infinity() : 0.f;
    return cyc * static_cast<float>(loops_);
}

float Tween::Duration(bool includeLoops) const { return includeLoops ? Total() : CycleDuration(); }

int Tween::CompletedLoops() const {
    float cyc = CycleDuration();
    if (cyc <= 0.f) return zeroAtEnd_ ? std::max(1, loops_) : 0;
    // Returning the count directly avoids a rounded division that could come out one loop short.
    if (complete_) return loops_;
    return static_cast<int>(std::floor(full_ / cyc));
}

float Tween::Elapsed(bool includeLoops) const {
    if (includeLoops) return full_;
    float cyc = CycleDuration();
    if (cyc <= 0.f) return 0.f;
    // At the end the subtraction below would give 0, as if a new loop had begun, so the full loop
    // length is returned.
    if (complete_) return cyc;
    return full_ - static_cast<float>(CompletedLoops()) * cyc;
}

float Tween::ElapsedPercentage(bool includeLoops) const {
    float d = Duration(includeLoops);
    // Neither a zero nor an infinite length gives a usable quotient, so only the end state counts;
    // an endless tween of normal length stays at 0.
    if (!(d > 0.f) || std::isinf(d)) return zeroAtEnd_ || complete_ ? 1.f : 0.f;
    return Elapsed(includeLoops) / d;
}

float Tween::EasedProgress(float position) const {
    float cyc = CycleDuration();
    float p = cyc > 0.f ? position / cyc : (zeroAtEnd_ ? 1.f : 0.f);
    // Only the input is clamped. The back and elastic curves can return values outside 0..1, so
    // callers must cope with that.
    return Evaluate(ease_, std::clamp(p, 0.f, 1.f), overshoot_, period_);
}

bool Tween::TargetsAlive() const { return target_.IsEmpty() || target_.get() != nullptr; }

void Tween::Fire(const Callback& cb) {
    if (!cb) return;
    // The callback may drop the last outside reference to this tween, and id_ is still needed if
    // it throws.
    auto keep = shared_from_this();
    Callback copy = cb;  // the callback may replace itself
    try {
        copy();
    } catch (const std::exception& e) {
        log::Error("Tween {}: a callback failed: {}", id_.empty() ? "(no id)" : id_, e.what());
    }
}

// The return value reports an arrival only on the step that reaches an end, so moving again while
// already there gives None. State is updated before the closing callbacks run, so they see the new
// position.
Tween::Arrival Tween::Advance(float full, bool forward, bool fire) {
    const float cyc = CycleDuration();
    if (forward && !started_) {
        // Set even when nothing fires, so after a jump off the start OnStart does not run late.
        started_ = true;
        if (fire) Fire(onStart_);
    }
    if (cyc <= 0.f) {
        bool wasEnd = zeroAtEnd_;
        // Both ends of a zero-length tween lie at position 0, so this flag tells them apart. It is
        // set before GoCycle because EasedProgress reads it.
        zeroAtEnd_ = forward;
        complete_ = forward && loops_ > 0;
        full_ = 0.f;
        GoCycle(0.f, fire, 0);
        if (!forward) started_ = false;
        if (fire) Fire(onUpdate_);
        if (forward && !wasEnd) {
            if (fire) {
                Fire(onStepComplete_);
                Fire(onComplete_);
            }
            return Arrival::End;
        }
        if (!forward && wasEnd) {
            if (fire) Fire(onRewind_);
            return Arrival::Start;
        }
        return Arrival::None;
    }

    const float total = Total();
    full = std::clamp(full, 0.f, total);
    const float from = full_;
    const bool yoyo = loopType_ == LoopType::Yoyo;
    auto loopOf = [&](float f, bool fwd) {
        if (loops_ == 1) return 0;
        float q = f / cyc;
        // A loop boundary belongs to the loop being entered. With loops of 1 second, position 2 is
        // the start of loop 2 going forwards but the end of loop 1 going backwards.
        int k = fwd ? static_cast<int>(std::floor(q)) : (f <= 0.f ? 0 : static_cast<int>(std::ceil(q)) - 1);
        if (loops_ > 0) k = std::min(k, loops_ - 1);
        return std::max(k, 0);
    };
    auto eff = [&](int k, float local) { return yoyo && k % 2 == 1 ? cyc - local : local; };

    if (forward) {
        int k = loopOf(from, true);
        const int kEnd = loopOf(full, true);
        // Each loop passed is brought to its exact end, however long the step. Going from 0.4 to
        // 2.3 with 1-second loops applies the end of loop 0, the start and end of loop 1, the
        // start of loop 2 and finally 0.3 in loop 2.
        while (k < kEnd) {
            GoCycle(eff(k, cyc), fire, k);
            if (fire) Fire(onStepComplete_);
            ++k;
            // A yoyo loop begins where the last one ended, so it needs no jump; the other types
            // are moved to the new start silently.
            if (!yoyo) {
                GoCycle(eff(k, 0.f), false, k);
                OnLoopRestart();
            }
        }
        GoCycle(eff(k, full - static_cast<float>(k) * cyc), fire, k);
    } else {
        int k = loopOf(from, false);
        const int kEnd = loopOf(full, false);
        while (k > kEnd) {
            GoCycle(eff(k, 0.f), fire, k);
            --k;
            if (!yoyo) {
                GoCycle(eff(k, cyc), false, k);
                OnLoopRestart();
            }
        }
        GoCycle(eff(k, full - static_cast<float>(k) * cyc), fire, k);
    }

    full_ = full;
    const bool atEnd = loops_ > 0 && full >= total;
    complete_ = atEnd;
    if (!forward && full <= 0.f) started_ = false;
    if (fire) Fire(onUpdate_);
    if (forward && atEnd && from < total) {
        if (fire) {
            // The loop above stops before the last loop, so that loop's OnStepComplete is fired
            // here.
            Fire(onStepComplete_);
            Fire(onComplete_);
        }
        return Arrival::End;
    }
    if (!forward && full <= 0.f && from > 0.f) {
        if (fire) Fire(onRewind_);
        return Arrival::Start;
    }
    return Arrival::None;
}

void Tween::Update(float dt) {
    if (!active_ || !playing_ || parent_) return;
    dt *= timeScale_;
    auto keep = shared_from_this();
    if (!TargetsAlive()) {
        KillNow(true);
        return;
    }
    if (!delayDone_) {
        // The delay lies before the start, so backwards playback does not wait for it.
        if (backwards_) {
            delayDone_ = true;
        } else {
            elapsedDelay_ += dt;
            if (elapsedDelay_ < delay_) return;
            // Time beyond the delay is played at once: with a delay of 0.5, 0.45 elapsed and a
            // step of 0.1, the tween advances by 0.05.
            dt = elapsedDelay_ - delay_;
            elapsedDelay_ = delay_;
            delayDone_ = true;
        }
    }
    if (playPending_) {
        playPending_ = false;
        playedOnce_ = true;
        // OnPlay waits until here so that callbacks attached after creation are in place and the
        // delay is over. It may pause or kill the tween, hence the check after it.
        Fire(onPlay_);
        if (!active_ || !playing_) return;
    }
    Arrival arrival = Advance(full_ + (backwards_ ? -dt : dt), !backwards_, true);
    if (!active_) return;
    if (!TargetsAlive()) {
        KillNow(true);
        return;
    }
    // A callback may have rewound, reversed or paused the tween: act only on what still holds.
    if (arrival == Arrival::End && playing_ && !backwards_ && complete_) {
        if (autoKill_)
            KillNow(false);
        else
            StopPlaying();
    } else if (arrival == Arrival::Start && playing_ && backwards_ && full_ <= 0.f && !zeroAtEnd_) {
        // Autokill applies to the forward end only; a tween played back to its start is paused and
        // kept.
        StopPlaying();
    }
}

void Tween::StartPlaying() {
    if (playing_) return;
    playing_ = true;
    // Before the first play, or during a delay, OnPlay is left for Update to fire.
    if (playedOnce_ && delayDone_) {
        Fire(onPlay_);
    } else {
        playPending_ = true;
    }
}

void Tween::StopPlaying() {
    if (!playing_) return;
    playing_ = false;
    Fire(onPause_);
}

void Tween::Play() {
    if (!active_ || parent_) return;
    // Nothing is left to play in the current direction. zeroAtEnd_ is needed because a zero-length
    // tween has full_ at 0 at both ends.
    if (backwards_ ? (full_ <= 0.f && !zeroAtEnd_) : complete_) return;
    StartPlaying();
}

void Tween::Pause() {
    if (!active_ || parent_) return;
    StopPlaying();
}

void Tween::TogglePause() {
    if (playing_)
        Pause();
    else
        Play();
}

void Tween::PlayForward() {
    if (!active_ || parent_) return;
    backwards_ = false;
    if (complete_) return;
    StartPlaying();
}

void Tween::PlayBackwards() {
    if (!active_ || parent_) return;
    backwards_ = true;
    if (full_ <= 0.f && !zeroAtEnd_) return;
    StartPlaying();
}

void Tween::Rewind(bool includeDelay) {
    if (!active_ || parent_) return;
    auto keep = shared_from_this();
    // Read before Advance clears these values; a tween still at its start gets no OnRewind.
    const bool moved = full_ > 0.f || complete_ || zeroAtEnd_;
    const bool wasPlaying = playing_;
    playing_ = false;
    backwards_ = false;
    if (includeDelay) {
        elapsedDelay_ = 0.f;
        delayDone_ = delay_ <= 0.f;
    }
    if (moved) {
        // With firing off, the move skips inner callbacks and OnUpdate, so OnRewind is fired by
        // hand.
        Advance(0.f, false, false);
        Fire(onRewind_);
    }
    started_ = false;
    if (wasPlaying) Fire(onPause_);
}

void Tween::Restart(bool includeDelay) {
    if (!active_ || parent_) return;
    auto keep = shared_from_this();
    const bool moved = full_ > 0.f || complete_ || zeroAtEnd_;
    backwards_ = false;
    if (includeDelay) {
        elapsedDelay_ = 0.f;
        delayDone_ = delay_ <= 0.f;
    }
    if (moved) {
        Advance(0.f, false, false);
        Fire(onRewind_);
    }
    started_ = false;
    // Does nothing if the tween was already playing, so restarting it mid-play does not fire
    // OnPlay again.
    StartPlaying();
}

void Tween::Complete() {
    // Endless loops have no end to jump to, so the call is ignored.
    if (!active_ || parent_ || loops_ < 0) return;
    auto keep = shared_from_this();
    delayDone_ = true;
    if (!complete_) {
        Advance(Total(), true, false);
        Fire(onComplete_);
    }
    // OnComplete may have killed the tween already.
    if (!active_) return;
    if (autoKill_)
        KillNow(false);
    else
        StopPlaying();
}

void Tween::Kill(bool complete) {
    if (!active_ || parent_) return;
    auto keep = shared_from_this();
    if (complete && loops_ >= 0 && !complete_) {
        Advance(Total(), true, false);
        Fire(onComplete_);
        if (!active_) return;
    }
    KillNow(false);
}

void Tween::Goto(float position, bool andPlay) {
    if (!active_ || parent_) return;
    auto keep = shared_from_this();
    delayDone_ = true;
    float to = std::clamp(position, 0.f, Total());
    // The direction follows the target position and leaves backwards_ alone. The arrival is not
    // used: landing on the end marks the tween complete, but neither fires OnComplete nor kills
    // it.
    Advance(to, to >= full_, false);
    if (andPlay)
        StartPlaying();
    else
        StopPlaying();
}

void Tween::KillNow(bool quietly) {
    if (!active_) return;
    // Cleared before OnKill runs, so a Kill from inside that callback returns at once.
    active_ = false;
    playing_ = false;
    if (!quietly) Fire(onKill_);
    // Comes after OnKill, which it would otherwise erase, and for a sequence also ends the tweens
    // inside.
    ReleaseCallbacks();
}

void Tween::ReleaseCallbacks() {
    onStart_ = onPlay_ = onPause_ = onRewind_ = onUpdate_ = onStepComplete_ = onComplete_ = onKill_ = nullptr;
}

} // namespace engine
