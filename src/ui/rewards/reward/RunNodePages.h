#pragma once
#include <cstdint>

#include "contracts/IRunNodePages.h"

namespace KV {

// The run's node pages of this build: the battle page's panels, the in-run shop and the
// reward page.
class RunNodePages final : public IRunNodePages {
public:
    void OnAssign(std::int32_t mode) override;
    void OnFail(std::int32_t cause) override;
    void ShowShop() override;
    void ShowReward(const RewardOffer& offer) override;
};

} // namespace KV
