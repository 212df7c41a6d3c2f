#pragma once
#include <cstdint>
#include <vector>

namespace KV {

// The announcement the hero screens show once heroes were unlocked; the reward screens
// above them own the page.
class IHeroUnlockAnnouncement {
public:
    virtual ~IHeroUnlockAnnouncement() = default;
    // Announces the listed heroes (their unit ids).
    virtual void ShowUnlockHero(const std::vector<std::int32_t>& unitIds) = 0;
};

} // namespace KV
