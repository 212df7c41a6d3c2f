#pragma once
#include <cstdint>

#include "ui/rewards/reward/UIReward.h"

namespace KV {

// The roulette of the reward page: a challenge node's wealth offers are multiplied by
// the wheel's stop (1 to 4), then collected once, or `adMul` times over after a
// rewarded video. The result is kept in the page's `multiple` and in the mode's save,
// so that a resumed run shows it again instead of spinning twice. Owned by the page
// and working on its roulette fields; main thread only.
class RewardRoulette {
public:
    using Action = UIReward::Action;
    using MainOption = UIReward::MainOption;

    explicit RewardRoulette(UIReward& page) : page_(page) {}
    RewardRoulette(const RewardRoulette&) = delete;
    RewardRoulette& operator=(const RewardRoulette&) = delete;

    void ShowChallengeReward();
    // Shows a result spun before.
    void SetBtn();
    // The multiplier of a wheel stop angle: 1 for 45, 135, 225 and 315, 2 for 0 and
    // 180, 3 for 270, 4 for 90.
    static std::int32_t MultipleOfAngle(std::int32_t angle);

    // The wheel's tap, the spin and the two collect buttons.
    void OnRouletteTap();
    void Spin();
    void OnCollectOnce();
    void OnCollectByVideo();
    // Grants every challenge wealth offer `m` times its multiplied value.
    void CollectChallengeWealth(std::int32_t m);

private:
    void ShowCollectButtons();
    void CountUpWealth();

    UIReward& page_;
};

} // namespace KV
