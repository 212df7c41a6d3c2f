#pragma once
#include <functional>
#include <memory>
#include <string>

#include "engine/scene/Ref.h"
#include "engine/tween/Ease.h"

namespace engine {

class Sequence;
class TweenManager;

enum class LoopType {
    Restart,      // each loop starts again from the start value
    Yoyo,         // every other loop runs backwards
    Incremental,  // each loop goes on from where the last one ended
};

// One animation on the tween manager's clock: a value tween, a shake or a sequence.
// Tweens play at once when made, run on scaled game time (or unscaled with
// SetUpdate(true)) and are killed when they complete unless SetAutoKill(false) keeps
// them for replaying. A tween whose target object was destroyed ends quietly, with no
// callbacks.
//
// Callbacks: OnStart when playback leaves the start going forwards; OnPlay each time
// the tween goes from paused to playing (the first time on its first update); OnPause
// each time it stops playing, also when a kept tween reaches its end or a backwards
// play reaches the start; OnRewind when it arrives at the start (Rewind, or playing
// backwards); OnStepComplete at the end of each loop; OnComplete when the last loop
// ends going forwards; OnKill when it is killed; OnUpdate after every move.
class Tween : public std::enable_shared_from_this<Tween> {
public:
    using Callback = std::function<void()>;
    virtual ~Tween() = default;
    Tween(const Tween&) = delete;
    Tween& operator=(const Tween&) = delete;

    // Settings.
    Tween& SetEase(Ease ease, float overshoot = DefaultOvershoot, float period = 0.f);
    // -1 loops for ever.
    Tween& SetLoops(int loops, LoopType type = LoopType::Restart);
    Tween& SetDelay(float seconds);
    Tween& SetAutoKill(bool autoKill);
    // The object whose destruction ends the tween (the shortcuts set it).
    Tween& SetTarget(const Object* target);
    Tween& SetUpdate(bool ignoreTimeScale);
    // The tween's own speed factor on the time it is given (1: as given).
    Tween& SetTimeScale(float timeScale) {
        timeScale_ = timeScale;
        return *this;
    }
    // The end value is taken as an offset from the start value.
    Tween& SetRelative(bool relative = true);
    Tween& SetId(std::string id);

    Tween& OnStart(Callback cb) { onStart_ = std::move(cb); return *this; }
    Tween& OnPlay(Callback cb) { onPlay_ = std::move(cb); return *this; }
    Tween& OnPause(Callback cb) { onPause_ = std::move(cb); return *this; }
    Tween& OnRewind(Callback cb) { onRewind_ = std::move(cb); return *this; }
    Tween& OnUpdate(Callback cb) { onUpdate_ = std::move(cb); return *this; }
    Tween& OnStepComplete(Callback cb) { onStepComplete_ = std::move(cb); return *this; }
    Tween& OnComplete(Callback cb) { onComplete_ = std::move(cb); return *this; }
    Tween& OnKill(Callback cb) { onKill_ = std::move(cb); return *this; }

    // Control. Tweens inside a sequence are driven by it and ignore these.
    void Play();
    void Pause();
    void TogglePause();
    // Plays towards the end / towards the start (nothing when already there).
    void PlayForward();
    void PlayBackwards();
    // Back to the start, paused; with `includeDelay` the start delay runs again.
    void Rewind(bool includeDelay = true);
    void Restart(bool includeDelay = true);
    // Jumps to the end (the last loop's end) and completes.
    void Complete();
    // Stops for good; with `complete` it first jumps to the end and completes.
    void Kill(bool complete = false);
    // Jumps to a position in seconds over all loops (paused unless `andPlay`).
    void Goto(float position, bool andPlay = false);

    // State.
    bool IsActive() const { return active_; }
    bool IsPlaying() const { return active_ && playing_; }
    bool IsBackwards() const { return backwards_; }
    bool IsComplete() const { return complete_; }
    bool IsNested() const { return parent_ != nullptr; }
    float Delay() const { return delay_; }
    // One loop's length, or all loops' (infinite for endless loops).
    float Duration(bool includeLoops = true) const;
    // Seconds played within the current loop, or over all loops.
    float Elapsed(bool includeLoops = true) const;
    float ElapsedPercentage(bool includeLoops = true) const;
    int CompletedLoops() const;
    int Loops() const { return loops_; }
    LoopType loopType() const { return loopType_; }
    Ease ease() const { return ease_; }
    const std::string& id() const { return id_; }
    const Object* target() const { return target_.get(); }
    bool ignoreTimeScale() const { return ignoreTimeScale_; }
    float timeScale() const { return timeScale_; }

protected:
    Tween();

    // Length of one loop.
    virtual float CycleDuration() const = 0;
    // Puts the animated values at `position` seconds into loop `loop` (already turned
    // round for backwards yoyo loops). `fire` is false for jumps (no inner callbacks).
    virtual void GoCycle(float position, bool fire, int loop) = 0;
    // False once an animated object is gone.
    virtual bool TargetsAlive() const;
    // Called when a loop of a restarting tween begins again.
    virtual void OnLoopRestart() {}
    // Drops every callback (a killed tween holds nothing that could keep objects alive).
    virtual void ReleaseCallbacks();

    float EasedProgress(float position) const;
    bool relative() const { return relative_; }
    // A zero-length tween is at its end once reached going forwards.
    bool zeroAtEnd() const { return zeroAtEnd_; }
    bool hasTarget() const { return !target_.IsEmpty(); }

private:
    friend class Sequence;
    friend class TweenManager;
    enum class Arrival { None, End, Start };

    // Moves the playhead to `full` seconds over all loops.
    Arrival Advance(float full, bool forward, bool fire);
    void Update(float dt);
    void Fire(const Callback& cb);
    void StartPlaying();
    void StopPlaying();
    void KillNow(bool quietly);
    float Total() const;

    Ease ease_ = Ease::OutQuad;
    float overshoot_ = DefaultOvershoot;
    float period_ = 0.f;
    int loops_ = 1;
    LoopType loopType_ = LoopType::Restart;
    float delay_ = 0.f;
    float elapsedDelay_ = 0.f;
    bool delayDone_ = false;
    bool autoKill_ = true;
    bool ignoreTimeScale_ = false;
    float timeScale_ = 1.f;
    bool relative_ = false;
    std::string id_;
    Ref<const Object> target_;

    bool active_ = true;
    bool playing_ = true;
    bool playedOnce_ = false;
    bool playPending_ = true;
    bool backwards_ = false;
    bool complete_ = false;
    bool zeroAtEnd_ = false;
    bool started_ = false;
    float full_ = 0.f;
    Sequence* parent_ = nullptr;

    Callback onStart_, onPlay_, onPause_, onRewind_, onUpdate_, onStepComplete_, onComplete_, onKill_;
};

using TweenPtr = std::shared_ptr<Tween>;

} // namespace engine
