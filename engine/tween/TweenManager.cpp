/*
 * Owns the running tweens and advances them once per application update. Passes that run callbacks
 * work on a copy of the list, because a callback may add, kill or nest tweens; each tween's state
 * is therefore tested again just before it is used. Prune afterwards drops the killed and nested
 * ones. The calls by target share ForTarget, which applies one control method to each match.
 */
#include "engine/tween/TweenManager.h"

#include <algorithm>

#include "engine/core/Application.h"
#include "engine/core/Time.h"

namespace engine {

namespace {
std::unique_ptr<TweenManager>& Slot() {
    // The loop is made first so that it outlives the instance, whose end unhooks it.
    Application::Instance();
    static std::unique_ptr<TweenManager> instance;
    return instance;
}
} // namespace

TweenManager& TweenManager::Instance() {
    auto& slot = Slot();
    if (!slot) slot.reset(new TweenManager());
    return *slot;
}

void TweenManager::Reset() {
    auto& slot = Slot();
    if (!slot) return;
    // Moving the pointer out first empties the slot before the old manager is destroyed, so a
    // later Instance call makes a fresh one.
    std::unique_ptr<TweenManager> old = std::move(slot);
}

TweenManager::TweenManager() {
    hook_ = Application::Instance().AddUpdate(UpdateOrder, [this] { Update(Time::deltaTime(), Time::unscaledDeltaTime()); });
}

TweenManager::~TweenManager() {
    // The hook captures this, so it has to go before the object does.
    Application::Instance().Remove(hook_);
    // Callbacks may hold their own tween: drop them so that nothing is left behind.
    for (auto& t : tweens_) t->KillNow(true);
}

void TweenManager::Add(const TweenPtr& tween) {
    if (tween) tweens_.push_back(tween);
}

void TweenManager::Prune() {
    // A nested tween is kept alive by its sequence and advanced through it; leaving it here would
    // keep a needless second reference.
    tweens_.erase(std::remove_if(tweens_.begin(), tweens_.end(),
                                 [](const TweenPtr& t) { return !t->IsActive() || t->IsNested(); }),
                  tweens_.end());
}

void TweenManager::Update(float deltaTime, float unscaledDeltaTime) {
    Prune();
    // Tweens made during the frame start on the next one.
    std::vector<TweenPtr> now = tweens_;
    for (auto& t : now) {
        // An earlier tween's callback in this same pass may have killed this one or put it into a
        // sequence.
        if (t->IsActive() && !t->IsNested()) t->Update(t->ignoreTimeScale() ? unscaledDeltaTime : deltaTime);
    }
    Prune();
}

int TweenManager::KillAll(bool complete) {
    // Tweens that callbacks create during the pass are not in the copy, so they survive it.
    std::vector<TweenPtr> now = tweens_;
    int n = 0;
    for (auto& t : now) {
        if (!t->IsActive() || t->IsNested()) continue;
        t->Kill(complete);
        ++n;
    }
    Prune();
    return n;
}

template <typename F>
int TweenManager::ForTarget(const Object* target, F f) {
    // target() is null for tweens without a target and for those whose target is gone, so a null
    // argument would match them all.
    if (!target) return 0;
    std::vector<TweenPtr> now = tweens_;
    int n = 0;
    for (auto& t : now) {
        // A sequence is matched by its own target only; tweens inside it are skipped even if they
        // animate this object.
        if (t->IsActive() && !t->IsNested() && t->target() == target) {
            f(*t);
            // Counts the tweens matched, including those the call leaves unchanged, such as one
            // that is already paused.
            ++n;
        }
    }
    Prune();
    return n;
}

int TweenManager::Kill(const Object* target, bool complete) {
    return ForTarget(target, [complete](Tween& t) { t.Kill(complete); });
}
int TweenManager::Complete(const Object* target) {
    // Tweens with autokill on are also killed by this, and endless ones ignore it.
    return ForTarget(target, [](Tween& t) { t.Complete(); });
}
int TweenManager::Pause(const Object* target) {
    return ForTarget(target, [](Tween& t) { t.Pause(); });
}
int TweenManager::Play(const Object* target) {
    return ForTarget(target, [](Tween& t) { t.Play(); });
}
int TweenManager::Rewind(const Object* target) {
    return ForTarget(target, [](Tween& t) { t.Rewind(); });
}

std::vector<TweenPtr> TweenManager::TweensOf(const Object* target) const {
    std::vector<TweenPtr> out;
    if (!target) return out;
    for (auto& t : tweens_) {
        // Killed tweens can stay in the list until the next Prune, so they are filtered out here.
        if (t->IsActive() && !t->IsNested() && t->target() == target) out.push_back(t);
    }
    return out;
}

// Paused tweens count as well.
bool TweenManager::IsTweening(const Object* target) const { return !TweensOf(target).empty(); }

int TweenManager::ActiveCount() const {
    return static_cast<int>(std::count_if(tweens_.begin(), tweens_.end(),
                                          [](const TweenPtr& t) { return t->IsActive() && !t->IsNested(); }));
}

int TweenManager::PlayingCount() const {
    // A tween still waiting out its delay counts as playing.
    return static_cast<int>(std::count_if(tweens_.begin(), tweens_.end(),
                                          [](const TweenPtr& t) { return t->IsPlaying() && !t->IsNested(); }));
}

} // namespace engine
