#pragma once
#include <memory>

#include "core/hub/qo_Timer.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"

namespace engine {
class ShakeTween;
} // namespace engine

namespace KV {

// The lobby's reward-box button in the world map container: while the next
// stage-reach reward is reached and not claimed its marker shows and the button
// shakes every 2 s. Assigned like a flag (`lobby.RewardBoxShake = reached;`), read
// like one. The shake keeps running while the lobby is hidden; only false stops it.
class RewardBox {
public:
    static constexpr const char* ButtonPath = "Name/Reward";
    static constexpr const char* MarkerPath = "Name/Reward/HaveReword";
    static constexpr float ShakeInterval = 2.f;
    static constexpr float ShakeTime = 1.f;
    static constexpr float ShakeStrength = 10.f;
    static constexpr int ShakeVibrato = 10;
    static constexpr float ShakeRandomness = 90.f;
    static constexpr int MaxShakes = 1000000;

    RewardBox() = default;
    ~RewardBox();
    RewardBox(const RewardBox&) = delete;
    RewardBox& operator=(const RewardBox&) = delete;

    // The map container holding the button, and the timer handle of the shake repeat
    // (kept by the owner, which cancels it when it goes).
    void Bind(engine::Transform* mapContainer, qo_Timer::Handle* shakeHandle);
    // Shows the marker exactly when `on`; true (re)schedules the repeat on the handle,
    // false cancels it.
    RewardBox& operator=(bool on);
    operator bool() const { return on_; }

    // Whether the next stage-reach reward after the save's last claimed one is reached.
    static bool NextRewardReached();

private:
    void Shake();

    bool on_ = false;
    engine::Ref<engine::Transform> container_;
    qo_Timer::Handle* handle_ = nullptr;
    std::shared_ptr<engine::ShakeTween> shake_;
};

} // namespace KV
