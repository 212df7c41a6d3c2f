#pragma once
#include <cstdint>
#include <vector>

#include "contracts/IHeroUnlockAnnouncement.h"

namespace KV {

// The hero unlock announcement on the popup UIShowUnLockHero.
class HeroUnlockAnnouncement final : public IHeroUnlockAnnouncement {
public:
    void ShowUnlockHero(const std::vector<std::int32_t>& unitIds) override;
};

} // namespace KV
