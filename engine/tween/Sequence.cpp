/*
 * Lays tweens and callbacks out on one timeline and drives them from a single playhead. The
 * building calls adopt a tween, which disables its own controls, and keep it in items_, sorted by
 * start time. Tween::Advance then calls GoCycle, which compares the last applied position with the
 * new one and moves the items touched in between. Killing the sequence also ends the tweens inside
 * it.
 */
#include "engine/tween/Sequence.h"

#include <algorithm>
#include <limits>

#include "engine/core/Log.h"
#include "engine/tween/TweenManager.h"

namespace engine {

std::shared_ptr<Sequence> Sequence::Create() { return TweenManager::Instance().Make<Sequence>(); }

bool Sequence::Adopt(const TweenPtr& tween, float& length) {
    if (!tween) return false;
    if (tween.get() == this || tween->parent_ || !tween->active_) {
        log::Error("Sequence: a tween that is nested, killed or the sequence itself cannot be added");
        return false;
    }
    if (tween->loops_ < 0) {
        log::Warning("Sequence: a tween with endless loops plays one loop inside a sequence");
        tween->loops_ = 1;
    }
    tween->parent_ = this;
    tween->playing_ = false;
    tween->playPending_ = false;
    // The length covers all loops and is read once, here, so loops have to be set before the tween
    // is added.
    length = tween->Total();
    return true;
}

void Sequence::Sort() {
    // The stable sort keeps items with equal start times in the order they were added, which is
    // also the order they run in.
    std::stable_sort(items_.begin(), items_.end(), [](const Item& a, const Item& b) { return a.start < b.start; });
}

void Sequence::Place(float at, const TweenPtr& tween, float length) {
    Item item;
    item.start = at + tween->delay_;
    item.length = length;
    item.tween = tween;
    items_.push_back(std::move(item));
    // The delay is left out on purpose: after a tween placed at 2 with a delay of 1, a joined
    // tween starts at 2 plus its own delay, not at 3.
    lastInsert_ = at;
    duration_ = std::max(duration_, at + tween->delay_ + length);
    Sort();
}

Sequence& Sequence::Append(const TweenPtr& tween) {
    float length = 0.f;
    if (Adopt(tween, length)) Place(duration_, tween, length);
    return *this;
}

Sequence& Sequence::Join(const TweenPtr& tween) {
    float length = 0.f;
    if (Adopt(tween, length)) Place(lastInsert_, tween, length);
    return *this;
}

Sequence& Sequence::Insert(float at, const TweenPtr& tween) {
    float length = 0.f;
    if (Adopt(tween, length)) Place(std::max(0.f, at), tween, length);
    return *this;
}

Sequence& Sequence::Prepend(const TweenPtr& tween) {
    float length = 0.f;
    if (!Adopt(tween, length)) return *this;
    // With a duration of 2, prepending a tween of length 1 and delay 0.5 moves every item by 1.5,
    // makes the duration 3.5 and starts the new tween at 0.5.
    float shift = tween->delay_ + length;
    for (auto& item : items_) item.start += shift;
    duration_ += shift;
    Place(0.f, tween, length);
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
    duration_ += std::max(0.f, seconds);
    return *this;
}

Sequence& Sequence::PrependInterval(float seconds) {
    float shift = std::max(0.f, seconds);
    for (auto& item : items_) item.start += shift;
    duration_ += shift;
    return *this;
}

Sequence& Sequence::AppendCallback(Callback callback) { return InsertCallback(duration_, std::move(callback)); }

Sequence& Sequence::PrependCallback(Callback callback) { return InsertCallback(0.f, std::move(callback)); }

Sequence& Sequence::InsertCallback(float at, Callback callback) {
    Item item;
    item.start = std::max(0.f, at);
    item.callback = std::move(callback);
    // lastInsert_ is not touched, so a later Join still lines up with the last tween and not with
    // this callback.
    duration_ = std::max(duration_, item.start);
    items_.push_back(std::move(item));
    Sort();
    return *this;
}

void Sequence::GoCycle(float to, bool fire, int) {
    const float from = last_;
    last_ = to;
    // Work on a copy: an inner callback may add to or kill the sequence.
    std::vector<Item> items = items_;
    auto step = [&](const Item& item, bool forward) {
        if (!IsActive()) return;
        if (!item.tween) {
            // The old position is excluded and the new one included, so a callback at 1.0 runs on
            // the step from 0.9 to 1.0 and not again on the step from 1.0 to 1.1.
            bool passed = forward ? (from < item.start && item.start <= to) : (to <= item.start && item.start < from);
            if (fire && passed && item.callback) Fire(item.callback);
            return;
        }
        const float s = item.start;
        const float e = s + item.length;
        bool touched = forward ? (e >= from && s <= to) : (s <= from && e >= to);
        if (!touched) return;
        // A step that jumps past a tween still lands it on its end: for a tween from 1 to 2 and a
        // step from 0.5 to 3, local is 1.
        float local = std::clamp(to - s, 0.f, item.length);
        if (item.length <= 0.f) {
            // Without a length there is no position to apply, so the side of the start time the
            // playhead is on decides between end and start.
            item.tween->Advance(0.f, to >= s, fire);
        } else {
            item.tween->Advance(local, forward, fire);
        }
    };
    // The direction comes from the positions, not from the caller: in a returning yoyo loop they
    // fall although the sequence plays forwards.
    if (to >= from) {
        for (const auto& item : items) step(item, true);
    } else {
        // Going backwards, later items are undone first, so where two tweens drive the same value
        // the earlier one has the last word.
        for (auto it = items.rbegin(); it != items.rend(); ++it) step(*it, false);
        // Back at the start: callbacks at time 0 run again on the next forward play.
        if (to <= 0.f) last_ = -1.f;
    }
}

bool Sequence::TargetsAlive() const {
    if (!Tween::TargetsAlive()) return false;
    for (const auto& item : items_) {
        if (item.tween && !item.tween->TargetsAlive()) return false;
    }
    return true;
}

// Puts last_ just outside the end the new loop begins from, so callbacks at exactly 0, or at the
// very end when playing backwards, count as passed.
void Sequence::OnLoopRestart() { last_ = last_ <= 0.f ? -1.f : std::numeric_limits<float>::infinity(); }

void Sequence::ReleaseCallbacks() {
    Tween::ReleaseCallbacks();
    for (auto& item : items_) {
        item.callback = nullptr;
        if (item.tween) {
            // A nested tween ignores Kill, so it is switched off here directly, and its OnKill
            // does not run.
            item.tween->active_ = false;
            item.tween->ReleaseCallbacks();
        }
    }
}

} // namespace engine
