#pragma once
#include <memory>
#include <vector>

#include "engine/tween/Tween.h"

namespace engine {

// Tweens and callbacks laid out on one timeline. A tween put into a sequence is driven
// by it (its own controls are ignored, its delay shifts its start, endless loops count
// as one) and takes its start value when the playhead first reaches it. Inner
// callbacks run when the playhead passes their time while playing, forwards or
// backwards; jumps (Rewind, Complete, Goto) skip them.
class Sequence final : public Tween {
public:
    // A new empty sequence on the tween manager, playing.
    static std::shared_ptr<Sequence> Create();

    // At the current end of the timeline.
    Sequence& Append(const TweenPtr& tween);
    // At the start of the last tween appended or inserted.
    Sequence& Join(const TweenPtr& tween);
    // At the start, shifting everything else later.
    Sequence& Prepend(const TweenPtr& tween);
    Sequence& Insert(float at, const TweenPtr& tween);
    Sequence& AppendInterval(float seconds);
    Sequence& PrependInterval(float seconds);
    Sequence& AppendCallback(Callback callback);
    Sequence& PrependCallback(Callback callback);
    Sequence& InsertCallback(float at, Callback callback);

    std::size_t size() const { return items_.size(); }

    Sequence() = default;

protected:
    float CycleDuration() const override { return duration_; }
    void GoCycle(float position, bool fire, int loop) override;
    bool TargetsAlive() const override;
    void OnLoopRestart() override;
    void ReleaseCallbacks() override;

private:
    struct Item {
        float start = 0.f;  // where the tween's own time 0 lies (after its delay)
        float length = 0.f;
        TweenPtr tween;
        Callback callback;
    };
    bool Adopt(const TweenPtr& tween, float& length);
    void Place(float at, const TweenPtr& tween, float length);
    void Sort();

    std::vector<Item> items_;
    float duration_ = 0.f;
    float lastInsert_ = 0.f;
    float last_ = -1.f;  // last applied position; -1 before the first
};

} // namespace engine
