#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/tween/Tween.h"

namespace engine {

// Runs every tween once per frame on the application loop (at UpdateOrder), on scaled
// game time or, for tweens set to, unscaled time. Made tweens join it at once.
class TweenManager {
public:
    static constexpr int UpdateOrder = 50;

    static TweenManager& Instance();
    // Kills every tween without callbacks and leaves the loop (tests, fresh boots).
    static void Reset();

    template <typename T, typename... Args>
    std::shared_ptr<T> Make(Args&&... args) {
        auto made = std::make_shared<T>(std::forward<Args>(args)...);
        Add(made);
        return made;
    }
    void Add(const TweenPtr& tween);

    // One frame of the given scaled and unscaled seconds (the loop hook calls it).
    void Update(float deltaTime, float unscaledDeltaTime);

    // Each returns the number of tweens it acted on. A null target acts on none.
    int KillAll(bool complete = false);
    int Kill(const Object* target, bool complete = false);
    int Complete(const Object* target);
    int Pause(const Object* target);
    int Play(const Object* target);
    int Rewind(const Object* target);
    std::vector<TweenPtr> TweensOf(const Object* target) const;
    bool IsTweening(const Object* target) const;
    // Tweens that are alive (playing or paused), not counting those inside sequences.
    int ActiveCount() const;
    int PlayingCount() const;

    // Seeds for the shake patterns, the same sequence in every run.
    std::uint32_t NextSeed() { return 0x9E3779B9u * ++seeds_; }

    ~TweenManager();
    TweenManager(const TweenManager&) = delete;
    TweenManager& operator=(const TweenManager&) = delete;

private:
    TweenManager();
    template <typename F>
    int ForTarget(const Object* target, F f);
    void Prune();

    std::vector<TweenPtr> tweens_;
    int hook_ = 0;
    std::uint32_t seeds_ = 0;
};

} // namespace engine
